#pragma once

#include "editor/CodeEditor.h"

#include <cstddef>
#include <string>

// Shows a text in the editor as a fresh document, given piece by piece. While
// it is being given, the engine reports its changes only when a handler of
// ours listens: QScintilla's own report converts the inserted text to a
// QString, which doubles the time of a large note's load. Nor does the engine
// keep undo copies of the pieces: when this ends, the document starts an undo
// history of its own, so that undoing never brings back the text shown
// before, which a save would then write over the note.
class FreshDocument {
public:
    // Empties the editor's document.
    explicit FreshDocument(CodeEditor& editor);
    ~FreshDocument();
    FreshDocument(const FreshDocument&) = delete;
    FreshDocument& operator=(const FreshDocument&) = delete;

    // Makes room in one go for a text expected to be about this long, whose
    // length is only estimated.
    void reserve(std::size_t expectedBytes);
    void append(const std::string& piece);
    // Drops what was given so far.
    void clear();

private:
    CodeEditor& m_editor;
    bool m_quiet;
    LRESULT m_reported;
};
