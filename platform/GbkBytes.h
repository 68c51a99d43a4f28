#pragma once

#include <cstddef>
#include <string>

// GBK's byte rules, each written once: the store, the toolkit and the editor
// read their GBK texts by these. Header-only, as the GBK/UTF-8 bridge scans
// every byte of a note with them.
namespace platform::gbkbytes {

// The bit that every byte outside ASCII has, in GBK as in UTF-8.
inline constexpr unsigned char NonAsciiBit = 0x80;

inline constexpr bool isAscii(char byte)
{
    return (static_cast<unsigned char>(byte) & NonAsciiBit) == 0;
}

// As names and language names are read: any byte from 0x80 begins a
// two-byte character and takes the byte after it along, whatever that is.
inline constexpr bool startsPair(char byte)
{
    return !isAscii(byte);
}

// 0x80 is a character of its own (the euro sign), not a lead byte.
inline constexpr bool isSingleHighByte(char byte)
{
    return static_cast<unsigned char>(byte) == 0x80;
}

// The first and second byte of a real two-byte GBK character: a second byte
// may be ASCII ("\" 0x5C, "@" 0x40), but never DEL.
inline constexpr bool isLeadByte(char byte)
{
    auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

inline constexpr bool isTrailByte(char byte)
{
    auto value = static_cast<unsigned char>(byte);
    return value >= 0x40 && value <= 0xFE && value != 0x7F;
}

inline constexpr char lowerAscii(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

// ASCII letters lowered; both bytes of a pair stay as they are, as the
// second byte of one may look like a capital.
inline constexpr void lowerAsciiInPlace(std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsPair(text[i]))
            ++i;
        else
            text[i] = lowerAscii(text[i]);
    }
}

} // namespace platform::gbkbytes
