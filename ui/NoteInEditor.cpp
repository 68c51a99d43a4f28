#include "ui/NoteInEditor.h"

#include "app/Globals.h"
#include "editor/CodeEditor.h"
#include "store/NoteForEditor.h"
#include "ui/Store.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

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

} // namespace

NoteShown showNoteInEditor(const SelectedNote& note)
{
    QuietLoad quiet;
    TheEditor->setText(std::string());
    NoteForEditor text(theStore(), note.category, note.note, note.twins);
    // With room for a few characters other than Chinese, which take more.
    if (std::optional<size_t> bytes = text.utf8Size())
        TheEditor->allocate(static_cast<std::intptr_t>(*bytes + *bytes / 64 + 4096));
    std::string utf8;
    while (text.next(utf8))
        TheEditor->appendText(utf8);
    NoteShown shown {text.read(), text.isGbk(), text.isWhole()};
    // A note whose file is not there is an empty note, which a save writes anew.
    if (shown.read.error() == ENOENT)
        return {StoreStatus(), true, true};
    if (!shown.read.ok() || !shown.isGbk)
        TheEditor->setText(std::string());
    return shown;
}
