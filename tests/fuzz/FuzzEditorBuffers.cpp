// The editor's operations that hand the engine a buffer, driven through its
// message channel to an engine that answers as the real one does, for a
// document and positions taken from the input: negative, reversed and huge
// values too. Each gives the document's bytes where they lie, the engine
// writes into no byte it was not given, and nothing throws.

#include "FakeEngine.h"
#include "FuzzCheck.h"

#include "editor/CodeEditor.h"
#include "editor/EditorTexts.h"
#include "platform/Win32Qt.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the input says, read from its front; bytes past its end read as 0.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    // Past the end m_at still advances, so every later read is also 0 and rest() stays empty. An
    // input shorter than the header therefore reads as all zeros and an empty document.
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : (m_at++, 0); }
    // Reads eight bytes with the most significant first. For example, 01 00 00 00 00 00 00 00
    // gives 1 << 56, and eight 0xFF bytes give -1 after the cast.
    std::int64_t word()
    {
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value = value << 8 | byte();
        return static_cast<std::int64_t>(value);
    }
    std::string rest() const
    {
        // Whatever follows the header becomes the document, zero bytes included.
        return m_at < m_size ? std::string(reinterpret_cast<const char*>(m_data) + m_at, m_size - m_at) : std::string();
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// A value as a tag byte and eight bytes: the kinds of position that matter
// are each one tag away.
struct RawValue {
    // Only tag % 8 is used (in valueFor), so every byte value picks one of the eight kinds.
    std::uint8_t tag;
    std::int64_t word;
};

// The tag is read before the word, so each value takes nine bytes of the input.
RawValue readValue(InputReader& input)
{
    std::uint8_t tag = input.byte();
    return { tag, input.word() };
}

// Turns a raw value into a position or length of one of eight kinds. These are the word as it is,
// a small signed value near 0 or near the document's end, -1, near the largest or the smallest
// intptr_t, a value from 0 to the size, or 0. For example, tag 11 (3 after % 8) with low byte 0xFE
// on a 10-byte document gives 10 + (-2) = 8.
std::intptr_t valueFor(RawValue raw, std::size_t documentSize)
{
    constexpr std::intptr_t Largest = std::numeric_limits<std::intptr_t>::max();
    constexpr std::intptr_t Smallest = std::numeric_limits<std::intptr_t>::min();
    auto size = static_cast<std::intptr_t>(documentSize);
    // The low byte read as signed, so it runs from -128 to 127.
    auto small = static_cast<std::int8_t>(raw.word & 0xFF);
    switch (raw.tag % 8) {
    case 0:
        return static_cast<std::intptr_t>(raw.word);
    case 1:
        return small;
    case 2:
        return -1;
    case 3:
        return size + small;
    case 4:
        // Subtracting at most 255 from the largest value cannot overflow, and the same holds for
        // adding to the smallest below.
        return Largest - (raw.word & 0xFF);
    case 5:
        return Smallest + (raw.word & 0xFF);
    case 6:
        // The modulus is size + 1, so the result runs from 0 to the size inclusive. For example,
        // word 25 on a 10-byte document gives 25 % 11 = 3.
        return static_cast<std::intptr_t>(static_cast<std::uint64_t>(raw.word) % (documentSize + 1));
    default:
        return 0;
    }
}

// Clamped to 0..size, so the anchor and caret always lie in the document. A -1 becomes 0, and a
// value near the largest becomes the size.
std::size_t positionFor(RawValue raw, std::size_t documentSize)
{
    return static_cast<std::size_t>(
        std::clamp<std::intptr_t>(valueFor(raw, documentSize), 0, static_cast<std::intptr_t>(documentSize)));
}

// Each expected text ends at the document's first zero byte, because the editor's text is checked
// to stop there.
std::string upToZero(std::string_view bytes)
{
    return std::string(bytes.substr(0, bytes.find('\0')));
}

// Every caller passes a start from 0 to the size. A length past the end is cut by substr.
std::string_view documentPart(std::size_t start, std::size_t length)
{
    return std::string_view(FakeEngine::document).substr(start, length);
}

std::size_t clampedToDocument(std::intptr_t position)
{
    return static_cast<std::size_t>(
        std::clamp<std::intptr_t>(position, 0, static_cast<std::intptr_t>(FakeEngine::document.size())));
}

std::string_view lineText(const FakeEngine::Line& line)
{
    return documentPart(line.start, line.length);
}

// A reversed range must give no text and set the range error. Any other range must leave the error
// text as it was and give the bytes where it overlaps the document. On "abcdef", -5 to 3 gives
// "abc", and 4 to 99 gives "ef".
void checkTextRange(std::intptr_t start, std::intptr_t end)
{
    std::string errorBefore = TheEditor->errorText();
    std::string text = TheEditor->getTextRange(start, end);
    // This test runs on the unclamped values. So 100 to 50 on a 10-byte document counts as
    // reversed, even though both ends would clamp to 10.
    if (end < start) {
        FUZZ_CHECK(text.empty());
        FUZZ_CHECK(TheEditor->errorText() == editor_texts::RangeEndsBeforeItStarts);
        return;
    }
    // Only where the range lies in the document is there text.
    std::size_t from = clampedToDocument(start);
    // Clamping keeps the order of start and end, so to - from cannot wrap.
    std::size_t to = clampedToDocument(end);
    FUZZ_CHECK(text == upToZero(documentPart(from, to - from)));
    FUZZ_CHECK(TheEditor->errorText() == errorBefore);
}

void checkText(std::intptr_t length)
{
    // Starting from "?" shows that getText empties the string even when it copies nothing.
    std::string text = "?";
    LRESULT result = TheEditor->getText(length, text);
    std::size_t size = FakeEngine::document.size();
    if (length <= 0) {
        FUZZ_CHECK(text.empty());
        // With no room, the result is the document's size plus one for the terminator.
        FUZZ_CHECK(result == static_cast<LRESULT>(size) + 1);
        return;
    }
    // The length counts the terminator. On "abcdefg", length 5 holds "abcd" and returns 4, and
    // length 1 holds nothing.
    std::size_t held = std::min(static_cast<std::size_t>(length) - 1, size);
    FUZZ_CHECK(text == upToZero(documentPart(0, held)));
    // The result is the count held even when a zero byte cuts the text shorter.
    FUZZ_CHECK(result == static_cast<LRESULT>(held));
}

void checkCurLine(std::intptr_t length, std::size_t textSize)
{
    // The caret's line, found with FakeEngine::lineOf, gives both the expected text and the
    // caret's offset within it.
    FakeEngine::Line caretLine = FakeEngine::lines()[FakeEngine::lineOf(FakeEngine::caret)];
    std::string_view line = lineText(caretLine);
    std::string before(textSize, 'x');
    std::string text = before;
    LRESULT result = TheEditor->getCurLine(length, text);
    // A negative length passes this test. Below, the cast to size_t makes it bound nothing, so the
    // whole line is expected.
    if (textSize == 0 || length == 0) {
        // Nothing to write into: the engine only says how long the line is.
        FUZZ_CHECK(text == before);
        FUZZ_CHECK(result == static_cast<LRESULT>(line.size()) + 1);
        return;
    }
    std::size_t copied = std::min(line.size(), static_cast<std::size_t>(length) - 1);
    FUZZ_CHECK(text == upToZero(line.substr(0, copied)));
    // The result is the caret's offset in its line, not the count copied. A line starting at 4
    // with the caret at 6 gives 2.
    FUZZ_CHECK(result == static_cast<LRESULT>(FakeEngine::caret - caretLine.start));
}

void checkSelText(std::size_t textSize)
{
    // The selection runs from the lower of anchor and caret to the higher, whichever order they
    // are in.
    std::size_t start = std::min(FakeEngine::anchor, FakeEngine::caret);
    std::string_view selection = documentPart(start, std::max(FakeEngine::anchor, FakeEngine::caret) - start);
    std::string before(textSize, 'x');
    std::string text = before;
    LRESULT result = TheEditor->getSelText(text);
    if (textSize == 0) {
        FUZZ_CHECK(text == before);
        FUZZ_CHECK(result == static_cast<LRESULT>(selection.size()) + 1);
        return;
    }
    FUZZ_CHECK(text == upToZero(selection));
    // An empty selection returns 0, while a non-empty one returns its size plus one.
    FUZZ_CHECK(result == (selection.empty() ? 0 : static_cast<LRESULT>(selection.size()) + 1));
}

void checkLine(std::intptr_t number, std::size_t textSize)
{
    std::vector<FakeEngine::Line> lines = FakeEngine::lines();
    // The sign is tested before the cast, so a negative line number cannot wrap into a valid
    // index.
    bool exists = number >= 0 && static_cast<std::size_t>(number) < lines.size();
    std::string_view line = exists ? lineText(lines[static_cast<std::size_t>(number)]) : std::string_view();
    std::string before(textSize, 'x');
    std::string text = before;
    // getLine must return 0 for every line number, whether the line exists or not.
    FUZZ_CHECK(TheEditor->getLine(number, text) == 0);
    if (!exists || line.empty())
        FUZZ_CHECK(text == before);
    else
        FUZZ_CHECK(text == upToZero(line));
}

} // namespace

// Runs once before all inputs. The offscreen platform is set before QApplication is built, so no
// display is needed. argc and argv are static because QApplication keeps referring to them. The
// engine, host widget and editor are then reused by every input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_editor_buffers";
    static char* argv[] = { name, nullptr };
    static QApplication application(argc, argv);
    static FakeEngine engine;
    static QWidget host;
    TheEditor = std::make_unique<CodeEditor>();
    // The editor is created once on the host widget's window and must report 1.
    FUZZ_CHECK(TheEditor->create(platform::windowOf(&host)) == 1);
    return 0;
}

// The header is seven values of nine bytes and three size bytes, 66 bytes in all; the rest is the
// document. The anchor and caret are set before the checks, because getCurLine and getSelText read
// them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    InputReader input(data, size);
    RawValue rangeStart = readValue(input);
    RawValue rangeEnd = readValue(input);
    RawValue textLength = readValue(input);
    RawValue curLineLength = readValue(input);
    RawValue lineNumber = readValue(input);
    RawValue anchor = readValue(input);
    RawValue caret = readValue(input);
    // Buffer sizes from 0 to 255 bytes, so an empty buffer is one byte value away.
    std::size_t curLineTextSize = input.byte();
    std::size_t selTextSize = input.byte();
    std::size_t lineTextSize = input.byte();
    FakeEngine::document = input.rest();
    std::size_t documentSize = FakeEngine::document.size();
    FakeEngine::anchor = positionFor(anchor, documentSize);
    FakeEngine::caret = positionFor(caret, documentSize);

    checkTextRange(valueFor(rangeStart, documentSize), valueFor(rangeEnd, documentSize));
    checkText(valueFor(textLength, documentSize));
    checkCurLine(valueFor(curLineLength, documentSize), curLineTextSize);
    checkSelText(selTextSize);
    checkLine(valueFor(lineNumber, documentSize), lineTextSize);
    return 0;
}
