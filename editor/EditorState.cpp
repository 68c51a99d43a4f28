/*
 * Defines the host-procedure slot and the handler table that every editor shares.
 */
#include "editor/EditorState.h"

WNDPROC SavedHostWndProc = nullptr;
EditorEventSlotTable EditorEventSlots;
