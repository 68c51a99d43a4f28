#pragma once

#include "editor/EditorOperationTable.h"
#include "platform/Win32Types.h"

#include <cstdint>
#include <string>

// The handlers, by the arguments their events give, named after the fields
// of the notification record. A text argument lasts for the call only.
using NoArgumentHandler = void (*)();
using PositionHandler = void (*)(std::int32_t position);
using CharAddedHandler = void (*)(std::int32_t ch);
using UpdateUIHandler = void (*)(std::int32_t updated, std::int32_t ch);
using ModifiedHandler = void (*)(std::int32_t position, std::int32_t modificationType, const std::string& text,
    std::int32_t length, std::int32_t linesAdded, std::int32_t line, std::int32_t foldLevelNow,
    std::int32_t foldLevelPrev, std::int32_t token, std::int32_t annotationLinesAdded);
// The recorded message's parameters keep their width: lParam may be an address.
using MacroRecordHandler = void (*)(std::int32_t message, WPARAM wParam, LPARAM lParam);
using MarginClickHandler = void (*)(std::int32_t modifiers, std::int32_t position, std::int32_t margin);
using UserListSelectionHandler = void (*)(std::int32_t listType, const std::string& text, std::int32_t position);
using DwellHandler = void (*)(std::int32_t position, std::int32_t x, std::int32_t y);
using PositionModifiersHandler = void (*)(std::int32_t position, std::int32_t modifiers);
using AutoCSelectionHandler = void (*)(std::int32_t position, const std::string& text);
// The hook's virtual-key code and keystroke flags.
using KeyHandler = void (*)(std::int32_t virtualKey, std::int32_t flags);

// The events a handler can be registered for, in the order of the
// registration operations: 24 Scintilla notifications, then the two
// keyboard events.
// clang-format off
enum EditorEvent : int {
#define QUILLERY_EVENT_NAME(position, Name, ...) Name##Event,
    QUILLERY_EDITOR_OPERATIONS(
        QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_EVENT_NAME, QUILLERY_EVENT_NAME)
#undef QUILLERY_EVENT_NAME
    EditorEventCount
};
// clang-format on

// One slot per event, named after it and typed as its handler; an empty slot
// means that no handler is registered.
struct EditorEventSlotTable {
#define QUILLERY_EVENT_SLOT(position, Event, HandlerType, ...) HandlerType Event = nullptr;
    QUILLERY_EDITOR_OPERATIONS(
        QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_EVENT_SLOT, QUILLERY_EVENT_SLOT)
#undef QUILLERY_EVENT_SLOT

    bool isEmpty(EditorEvent event) const
    {
        switch (event) {
#define QUILLERY_EVENT_EMPTY(position, Name, ...)                                                                      \
    case Name##Event:                                                                                                  \
        return Name == nullptr;
            QUILLERY_EDITOR_OPERATIONS(QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW,
                QUILLERY_EVENT_EMPTY, QUILLERY_EVENT_EMPTY)
#undef QUILLERY_EVENT_EMPTY
        case EditorEventCount:
            break;
        }
        return true;
    }
};
