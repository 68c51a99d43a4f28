/*
 * Wraps a document load: the constructor empties the editor and turns off change reports and undo,
 * and the destructor turns them back on.
 */
#include "editor/FreshDocument.h"

#include "editor/EditorState.h"

// The event mask is read and later restored only when no Modified handler is registered; when one
// is registered, the mask is left untouched.
FreshDocument::FreshDocument(CodeEditor& editor)
    : m_editor(editor)
    , m_quiet(EditorEventSlots.Modified == nullptr)
    , m_reported(m_quiet ? editor.sendMessage(SCI_GETMODEVENTMASK) : 0)
{
    if (m_quiet)
        m_editor.sendMessage(SCI_SETMODEVENTMASK, 0, 0);
    m_editor.setUndoCollection(false);
    m_editor.setText(std::string());
}

FreshDocument::~FreshDocument()
{
    m_editor.setUndoCollection(true);
    m_editor.emptyUndoBuffer();
    if (m_quiet)
        m_editor.sendMessage(SCI_SETMODEVENTMASK, static_cast<WPARAM>(m_reported), 0);
}

// E.g. 64000 expected bytes reserve 64000 + 1000 + 4096 = 69096.
void FreshDocument::reserve(std::size_t expectedBytes)
{
    // With room for a few characters more than expected, which take more bytes.
    m_editor.allocate(static_cast<std::intptr_t>(expectedBytes + expectedBytes / 64 + 4096));
}

void FreshDocument::append(const std::string& piece)
{
    m_editor.appendText(piece);
}

void FreshDocument::clear()
{
    m_editor.setText(std::string());
}
