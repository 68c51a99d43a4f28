/*
 * Tests the GBK byte helpers and ASCII lowering. A table of bytes at the ends of each range is
 * checked against every predicate and against lowerAscii. Those ends are 0x3F and 0x40, 0x7E and
 * 0x7F, 0x80 by itself, 0x81 and 0xFE, and 0xFF, which no rule but isAscii's opposite accepts.
 * Lowering a string must change only ASCII letters that are not the second byte of a pair. Any
 * byte from 0x80 up takes the next byte along, and a pair cut off by the end is left as it is.
 */
#include "platform/GbkBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::gbkbytes;

// One row of the table: the byte, what each predicate must say of it, and what lowerAscii must
// turn it into.
struct ByteCase {
    unsigned char byte;
    bool ascii;
    bool singleHigh;
    bool lead;
    bool trail;
    char lowered;
};

TEST(GbkBytes, EachRuleAtTheEdgesOfItsRange)
{
    const ByteCase cases[] = {
        { 0x00, true, false, false, false, 0x00 },
        { 0x3F, true, false, false, false, '?' },
        { 0x40, true, false, false, true, '@' },
        { 'A', true, false, false, true, 'a' },
        { 'Z', true, false, false, true, 'z' },
        { '[', true, false, false, true, '[' },
        { '\\', true, false, false, true, '\\' },
        { '`', true, false, false, true, '`' },
        { 'a', true, false, false, true, 'a' },
        { 0x7E, true, false, false, true, 0x7E },
        { 0x7F, true, false, false, false, 0x7F },
        { 0x80, false, true, false, true, '\x80' },
        { 0x81, false, false, true, true, '\x81' },
        { 0xFE, false, false, true, true, '\xfe' },
        { 0xFF, false, false, false, false, '\xff' },
    };
    for (const ByteCase& test : cases) {
        char byte = static_cast<char>(test.byte);
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(test.byte));
        EXPECT_EQ(isAscii(byte), test.ascii);
        // startsPair must be the exact opposite of isAscii for every byte of the table, 0x80 and
        // 0xFF included.
        EXPECT_EQ(startsPair(byte), !test.ascii);
        EXPECT_EQ(isSingleHighByte(byte), test.singleHigh);
        EXPECT_EQ(isLeadByte(byte), test.lead);
        EXPECT_EQ(isTrailByte(byte), test.trail);
        EXPECT_EQ(lowerAscii(byte), test.lowered);
    }
}

TEST(GbkBytes, LoweringKeepsBothBytesOfAPair)
{
    const std::pair<std::string, std::string> cases[] = {
        { "CPP", "cpp" },
        { "\xb0\x41Z", "\xb0\x41z" }, // a pair whose second byte is "A"
        { "\x80ZZ", "\x80Zz" }, // any byte from 0x80 takes the next along
        { "\xff\x5a", "\xff\x5a" },
        { "Z\x81", "z\x81" }, // a pair the end cuts off
        { "", "" },
    };
    // The structured binding copies each pair, so lowering in place leaves the case array as it
    // was.
    for (auto [text, lowered] : cases) {
        // Kept so a failure shows the text before it was lowered.
        std::string original = text;
        lowerAsciiInPlace(text);
        EXPECT_EQ(text, lowered) << original;
    }
}

} // namespace
