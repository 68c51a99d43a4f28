// Both conversions on any bytes: all or nothing, the same as one plain iconv
// call with room to spare, and what converts comes back byte for byte. The
// conversion in pieces comes to the same as the whole.

#include "FuzzCheck.h"

#include "store/TextEncoding.h"

#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// One call into a buffer that cannot run full, then the flush: what the
// converter's growing buffer must come to.
std::optional<std::string> convertedInOneCall(std::string_view input, const char* target, const char* source)
{
    iconv_t descriptor = iconv_open(target, source);
    FUZZ_CHECK(descriptor != reinterpret_cast<iconv_t>(-1));
    std::string output(input.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    bool ok = iconv(descriptor, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)
        && iconv(descriptor, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(descriptor);
    if (!ok)
        return std::nullopt;
    output.resize(output.size() - outLeft);
    return output;
}

void checkConversion(const ConvertedText& converted, std::string_view input, const char* target, const char* source)
{
    std::string_view text = textOfBlock(input);
    std::optional<std::string> expected = convertedInOneCall(text, target, source);
    FUZZ_CHECK(converted.failed == !expected.has_value());
    if (converted.failed)
        FUZZ_CHECK(converted.text.empty());
    else
        FUZZ_CHECK(converted.text == *expected);
    // Neither encoding makes a zero byte of anything but a zero.
    FUZZ_CHECK(converted.text.find('\0') == std::string::npos);
    if (text.empty())
        FUZZ_CHECK(!converted.failed && converted.text.empty());
}

// The same text converted in pieces whose lengths the input's own bytes give,
// so that pieces end inside characters of every kind.
void checkPieces(std::string_view input, const ConvertedText& whole)
{
    std::string_view text = textOfBlock(input);
    EditorTextInPieces converter;
    std::string joined, piece;
    bool converts = true;
    for (std::size_t at = 0, step = 0; converts && at < text.size(); ++step) {
        std::size_t length = 1 + static_cast<unsigned char>(input[step % input.size()]) % 7;
        converts = converter.convert(text.substr(at, length), piece);
        joined += piece;
        at += length;
    }
    converts = converts && converter.isComplete();
    FUZZ_CHECK(converts == !whole.failed);
    if (converts)
        FUZZ_CHECK(joined == whole.text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);

    ConvertedText editorText = toEditorText(input);
    checkConversion(editorText, input, "UTF-8", "GBK");
    checkPieces(input, editorText);
    if (!editorText.failed) {
        ConvertedText back = toStoreText(editorText.text);
        FUZZ_CHECK(!back.failed);
        FUZZ_CHECK(back.text == textOfBlock(input));
    }

    ConvertedText storeText = toStoreText(input);
    checkConversion(storeText, input, "GBK", "UTF-8");
    if (!storeText.failed) {
        ConvertedText back = toEditorText(storeText.text);
        FUZZ_CHECK(!back.failed);
        FUZZ_CHECK(back.text == textOfBlock(input));
    }
    return 0;
}
