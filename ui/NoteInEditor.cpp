#include "ui/NoteInEditor.h"

#include "app/Globals.h"
#include "editor/CodeEditor.h"
#include "store/TextEncoding.h"
#include "ui/Store.h"

#include <cerrno>

namespace {

// While a note is loaded the engine reports its changes only when a handler
// of ours listens: QScintilla's own report converts the inserted text to a
// QString, which doubles the time of a large note's load. Nor does the engine
// keep undo copies of the texts: a shown note starts an undo history of its
// own, so that undoing never brings back the text shown before, which a save
// would then write over this note.
class QuietLoad {
public:
    QuietLoad()
        : m_quiet(EditorEventSlots[ModifiedEvent] == nullptr)
        , m_reported(m_quiet ? TheEditor->sendMessage(SCI_GETMODEVENTMASK) : 0)
    {
        if (m_quiet)
            TheEditor->sendMessage(SCI_SETMODEVENTMASK, 0, 0);
        TheEditor->setUndoCollection(false);
    }
    ~QuietLoad()
    {
        TheEditor->setUndoCollection(true);
        TheEditor->emptyUndoBuffer();
        if (m_quiet)
            TheEditor->sendMessage(SCI_SETMODEVENTMASK, static_cast<WPARAM>(m_reported), 0);
    }
    QuietLoad(const QuietLoad&) = delete;
    QuietLoad& operator=(const QuietLoad&) = delete;

private:
    bool m_quiet;
    LRESULT m_reported;
};

// The room the note's text will take in the engine, read before the text
// itself: the engine's text and its styles would otherwise grow as they fill,
// each time moving all they hold into fresh memory.
StoreStatus makeRoomFor(const NoteStore& store, const SelectedNote& note)
{
    size_t bytes = 0;
    StoreStatus read = store.readNoteInPieces(
        note.category, note.note,
        [&bytes](std::string_view piece) {
            std::string_view text = textOfBlock(piece);
            bytes += utf8SizeOfGbk(text);
            return text.size() == piece.size();
        },
        note.twins);
    // With room for a few characters other than Chinese, which take more.
    if (read.ok())
        TheEditor->allocate(static_cast<std::intptr_t>(bytes + bytes / 64 + 4096));
    return read;
}

} // namespace

NoteShown showNoteInEditor(const SelectedNote& note)
{
    NoteStore store = theStore();
    QuietLoad quiet;
    TheEditor->setText(std::string());
    NoteShown shown;
    shown.read = makeRoomFor(store, note);
    // A note whose file is not there is an empty note, which a save writes anew.
    if (shown.read.error() == ENOENT) {
        shown.read = StoreStatus();
        shown.isWhole = true;
        return shown;
    }
    if (!shown.read.ok())
        return shown;

    EditorTextInPieces converter;
    std::string utf8;
    bool cutShort = false;
    shown.read = store.readNoteInPieces(
        note.category, note.note,
        [&](std::string_view piece) {
            std::string_view text = textOfBlock(piece);
            cutShort = text.size() < piece.size();
            shown.isGbk = converter.convert(text, utf8);
            if (shown.isGbk)
                TheEditor->appendText(utf8);
            return shown.isGbk && !cutShort;
        },
        note.twins);
    shown.isGbk = shown.isGbk && converter.isComplete();
    if (!shown.read.ok() || !shown.isGbk)
        TheEditor->setText(std::string());
    shown.isWhole = shown.read.ok() && shown.isGbk && !cutShort;
    return shown;
}
