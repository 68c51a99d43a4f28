#include "ui/NoteInEditor.h"

#include "editor/CodeEditor.h"
#include "editor/FreshDocument.h"
#include "store/NoteForEditor.h"
#include "ui/Store.h"

#include <cerrno>
#include <optional>
#include <string>

NoteShown showNoteInEditor(const SelectedNote& note)
{
    FreshDocument document(*TheEditor);
    NoteForEditor text(theStore(), note.category, note.note, note.twins);
    if (std::optional<size_t> bytes = text.utf8Size())
        document.reserve(*bytes);
    std::string utf8;
    while (text.next(utf8))
        document.append(utf8);
    NoteShown shown {text.read(), text.isGbk(), text.isWhole()};
    // A note whose file is not there is an empty note, which a save writes anew.
    if (shown.read.error() == ENOENT)
        return {StoreStatus(), true, true};
    if (!shown.read.ok() || !shown.isGbk)
        document.clear();
    return shown;
}
