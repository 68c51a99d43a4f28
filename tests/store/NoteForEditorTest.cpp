/*
 * Checks that NoteForEditor hands a note to the editor piece by piece, with the pieces joined
 * equal to toEditorText of the file's text up to its first zero byte. takeAll drains a source in
 * one fixed order (utf8Size first, then next until it returns false, then read, isGbk and isWhole)
 * and keeps each answer in a Taken. Other cases cover text that is not GBK, a missing file,
 * injected read faults, and a source destroyed before its last piece.
 */
#include "InjectedFaults.h"
#include "LargeNote.h"
#include "StoreFixture.h"
#include "store/NoteForEditor.h"
#include "store/TextEncoding.h"

#include <cerrno>
#include <optional>

namespace {

// What one pass over a NoteForEditor gave: size is utf8Size's answer, which is empty for a missing
// note, and pieces counts the calls to next that returned true.
struct Taken {
    std::optional<size_t> size;
    std::string text;
    size_t pieces = 0;
    StoreStatus read;
    bool isGbk = false;
    bool isWhole = false;
};

Taken takeAll(const NoteStore& store, const char* category, const char* note)
{
    Taken taken;
    NoteForEditor source(store, category, note);
    taken.size = source.utf8Size();
    std::string piece;
    while (source.next(piece)) {
        taken.text += piece;
        ++taken.pieces;
    }
    taken.read = source.read();
    taken.isGbk = source.isGbk();
    taken.isWhole = source.isWhole();
    return taken;
}

// Notes over many pieces, a Chinese character cut by each piece's end at one
// place or another: the pieces joined are the whole text converted at once.
TEST_F(StoreTest, ANoteInPiecesIsItsWholeTextConverted)
{
    struct Case {
        const char* what;
        std::string content;
        std::string shown;  // the text up to the first zero byte
        bool isWhole;
    };
    // 3 << 20 bytes is 3 MB, far more than one piece, so characters are cut at piece ends; odd is
    // 1 MB plus 333 bytes of 乗, so its length is odd.
    const std::string large = largeGbkNote(3 << 20);
    const std::string odd = largeGbkNote((1 << 20) + 333, "乗");
    std::string cut = large;
    // The zero goes just after the first newline past 2 MB, so it falls in a later piece; the
    // expected text stops before it and isWhole must be false.
    const size_t zero = cut.find('\n', 2 << 20) + 1;
    cut[zero] = '\0';
    const Case cases[] = {
        { "3 MB of code with Chinese comments", large, large, true },
        { "second bytes in ASCII's range, an odd length", odd, odd, true },
        { "a zero byte in a later piece", cut, cut.substr(0, zero), false },
        { "empty", "", "", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeFile(root() / "Cat" / "note.txt", c.content);

        Taken taken = takeAll(store(), "Cat", "note");
        const std::string expected = toEditorText(c.shown).text;
        EXPECT_EQ(firstDifference(taken.text, expected), NoDifference);
        EXPECT_EQ(taken.text.size(), expected.size());
        ASSERT_TRUE(taken.size.has_value());
        // utf8Size only has to come near: it plus 1/64 of itself plus 4096 must reach the real
        // length, so an answer of 3,145,728 allows up to 3,145,728 + 49,152 + 4,096 = 3,198,976
        // bytes.
        EXPECT_GE(*taken.size + *taken.size / 64 + 4096, expected.size());
        EXPECT_TRUE(taken.read.ok());
        EXPECT_TRUE(taken.isGbk);
        EXPECT_EQ(taken.isWhole, c.isWhole);
    }
}

TEST_F(StoreTest, ANoteThatIsNotGbkOrCannotBeReadEndsWithoutItsText)
{
    std::string notGbk = largeGbkNote(1 << 20);
    // One byte near the end of the first megabyte is replaced so the text is not GBK; the cut-off
    // note ends with only the first byte of 中.
    notGbk[(1 << 20) - 100] = '\xFF';
    makeFile(root() / "Cat" / "not gbk.txt", notGbk);
    makeFile(root() / "Cat" / "cut off.txt", largeGbkNote(1000) + gbk("中").substr(0, 1));

    for (const char* note : { "not gbk", "cut off" }) {
        SCOPED_TRACE(note);
        Taken taken = takeAll(store(), "Cat", note);
        // Text that is not GBK still reads without error; only isGbk and isWhole report it.
        EXPECT_TRUE(taken.read.ok());
        EXPECT_FALSE(taken.isGbk);
        EXPECT_FALSE(taken.isWhole);
    }

    // A missing note gives no size, no pieces and ENOENT from read.
    Taken missing = takeAll(store(), "Cat", "missing");
    EXPECT_FALSE(missing.size.has_value());
    EXPECT_EQ(missing.pieces, 0u);
    EXPECT_EQ(missing.read.error(), ENOENT);
    EXPECT_FALSE(missing.isWhole);

    makeFile(root() / "Cat" / "note.txt", largeGbkNote(1 << 20));
    for (const faults::InjectedFault& fault : faults::readFaults()) {
        SCOPED_TRACE(fault.what);
        FailingCalls failing(fault.calls);
        Taken taken = takeAll(store(), "Cat", "note");
        EXPECT_EQ(taken.read.error(), fault.error);
        EXPECT_FALSE(taken.isWhole);
    }
}

// A caller that stops early, with the reader waiting to hand it more, ends
// the reader instead of waiting for it for ever.
TEST_F(StoreTest, ACallerMayStopBeforeTheLastPiece)
{
    makeFile(root() / "Cat" / "note.txt", largeGbkNote(8 << 20));
    // The source is destroyed after 0, 1 or 3 pieces of an 8 MB note; the test only needs each
    // destructor to return.
    for (size_t taken : { 0, 1, 3 }) {
        NoteForEditor source(store(), "Cat", "note");
        std::string piece;
        for (size_t i = 0; i < taken; ++i)
            ASSERT_TRUE(source.next(piece));
    }
}

} // namespace
