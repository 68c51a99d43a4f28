#pragma once

#include "store/NoteStore.h"
#include "ui/CategoryTree.h"

// What showing a note in the editor came to.
struct NoteShown {
    StoreStatus read;     // failed when the note could not be read: the editor is then empty
    bool isGbk = true;    // false when its text does not convert: the editor is then empty
    bool isWhole = false; // true when the editor shows all the note holds, no zero byte cutting it short
};

// Replaces the editor's text with the note's, up to its first zero byte,
// read and converted a piece at a time: a large note is never held whole
// outside the engine. A note whose file is missing is shown whole and empty.
// The editor starts an undo history of its own.
NoteShown showNoteInEditor(const SelectedNote& note);
