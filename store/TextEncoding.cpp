#include "store/TextEncoding.h"

#include "platform/GbkBytes.h"
#include "platform/TextConverter.h"

#include <optional>
#include <cstdint>
#include <cstring>

namespace {

using platform::gbkbytes::isAscii;
using platform::gbkbytes::isSingleHighByte;

// GBK and UTF-8 both write ASCII as it is, so only the stretches between
// ASCII runs go through iconv: a note of code is mostly ASCII.
using RunEnd = size_t (*)(std::string_view text, size_t from);

size_t endOfAsciiRun(std::string_view text, size_t from)
{
    constexpr std::uint64_t HighBits = 0x0101010101010101u * platform::gbkbytes::NonAsciiBit;
    while (from + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + from, sizeof word);
        if ((word & HighBits) != 0)
            break;
        from += sizeof word;
    }
    while (from < text.size() && isAscii(text[from]))
        ++from;
    return from;
}

// A byte from 0x81 begins a pair whose second byte may be ASCII; 0x80 is a
// character of its own (the euro sign). Whatever is not GBK, iconv refuses.
// A run that the text's end cuts off ends one past the text.
size_t endOfGbkRun(std::string_view text, size_t from)
{
    while (from < text.size() && !isAscii(text[from]))
        from += isSingleHighByte(text[from]) ? 1 : 2;
    return from;
}

// Every byte of a UTF-8 character of more than one byte is from 0x80.
size_t endOfUtf8Run(std::string_view text, size_t from)
{
    while (from < text.size() && !isAscii(text[from]))
        ++from;
    return from;
}

// The text's characters converted onto `output`, ASCII copied as it stands
// and the runs between through iconv: how many bytes it took, which is all
// but a character that the text's end cuts off, or nothing when a run does
// not convert.
std::optional<size_t> bridge(std::string_view text, platform::TextConverter& converter, RunEnd endOfRun,
                             std::string& output)
{
    for (size_t at = 0; at < text.size();) {
        size_t asciiEnd = endOfAsciiRun(text, at);
        output.append(text.data() + at, asciiEnd - at);
        size_t runEnd = endOfRun(text, asciiEnd);
        size_t whole = runEnd > text.size() ? text.size() - 1 : runEnd;
        if (whole > asciiEnd && !converter.convertOnto(text.substr(asciiEnd, whole - asciiEnd), output))
            return std::nullopt;
        if (whole < runEnd)
            return whole;
        at = runEnd;
    }
    return text.size();
}

ConvertedText convert(std::string_view block, const char* target, const char* source, RunEnd endOfRun,
                      double sizePerByte)
{
    std::string_view text = textOfBlock(block);
    platform::TextConverter converter(target, source);
    if (!converter.isOpen())
        return {std::string(), true};
    std::string output;
    output.reserve(static_cast<size_t>(static_cast<double>(text.size()) * sizePerByte) + 16);
    std::optional<size_t> taken = bridge(text, converter, endOfRun, output);
    if (taken != text.size())
        return {std::string(), true};
    // The input ends at its first zero byte, so the result holds none.
    return {std::move(output), false};
}

}  // namespace

ConvertedText toEditorText(std::string_view gbkText)
{
    // A Chinese character grows from two bytes to three.
    return convert(gbkText, "UTF-8", "GBK", endOfGbkRun, 1.5);
}

ConvertedText toStoreText(std::string_view utf8Text)
{
    return convert(utf8Text, "GBK", "UTF-8", endOfUtf8Run, 1.0);
}

std::string_view textOfBlock(std::string_view block)
{
    return block.substr(0, block.find('\0'));
}

EditorTextInPieces::EditorTextInPieces() : m_converter("UTF-8", "GBK") {}

bool EditorTextInPieces::convert(std::string_view gbkPiece, std::string& utf8)
{
    utf8.clear();
    if (!m_converter.isOpen() || gbkPiece.empty())
        return m_converter.isOpen();
    if (m_cutOff) {
        // The character that the last piece's end cut off, with its second byte.
        const char pair[2] = {*m_cutOff, gbkPiece.front()};
        m_cutOff.reset();
        gbkPiece.remove_prefix(1);
        if (!m_converter.convertOnto(std::string_view(pair, 2), utf8))
            return false;
    }
    std::optional<size_t> taken = bridge(gbkPiece, m_converter, endOfGbkRun, utf8);
    if (!taken)
        return false;
    if (*taken < gbkPiece.size())
        m_cutOff = gbkPiece.back();
    return true;
}

bool EditorTextInPieces::isComplete() const
{
    return !m_cutOff;
}

size_t utf8SizeOfGbk(std::string_view gbkText)
{
    size_t high = 0;
    for (unsigned char byte : gbkText)
        high += byte >> 7;
    // A Chinese character's two bytes, both from 0x80, become three.
    return gbkText.size() + (high + 1) / 2;
}
