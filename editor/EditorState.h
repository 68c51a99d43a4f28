#pragma once

#include "editor/EditorEvents.h"
#include "platform/Win32Types.h"

// The component's module-level state, shared by every CodeEditor; touched on
// the GUI thread only.

// The host window's procedure before create replaced it; what the
// replacement passes every other message on to.
extern WNDPROC SavedHostWndProc;
// Changed only by the registration operations, and by the constructor's
// clearing of the char-added slot.
extern EditorEventSlotTable EditorEventSlots;
