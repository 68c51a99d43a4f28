#include "editor/EditorRouting.h"

#include "editor/CodeEditor.h"
#include "editor/EditorState.h"
#include "platform/Scintilla.h"
#include "platform/Win32.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

std::int32_t arg(std::intptr_t field)
{
    return static_cast<std::int32_t>(field);
}

// A registered handler, as the slot keeps it; the call tip's is given as
// its address.
template <typename Handler> Handler handlerFrom(Handler handler)
{
    return handler;
}

template <typename Handler> Handler handlerFrom(std::intptr_t address)
{
    return reinterpret_cast<Handler>(address);
}

// One notification as the handlers see it: the record and its own copy of
// the record's text.
struct Notice {
    SCNotification record;
    std::string text;
};

void callWithNothing(NoArgumentHandler handler, const Notice&)
{
    handler();
}

void callWithPosition(PositionHandler handler, const Notice& n)
{
    handler(arg(n.record.position));
}

void callWithPositionAndModifiers(PositionModifiersHandler handler, const Notice& n)
{
    handler(arg(n.record.position), n.record.modifiers);
}

void callWithPositionAndPoint(DwellHandler handler, const Notice& n)
{
    handler(arg(n.record.position), n.record.x, n.record.y);
}

void callWithCharacter(CharAddedHandler handler, const Notice& n)
{
    handler(n.record.ch);
}

void callWithUpdate(UpdateUIHandler handler, const Notice& n)
{
    handler(n.record.updated, n.record.ch);
}

void callWithModification(ModifiedHandler handler, const Notice& n)
{
    const SCNotification& r = n.record;
    handler(arg(r.position), r.modificationType, n.text, arg(r.length), arg(r.linesAdded), arg(r.line), r.foldLevelNow,
        r.foldLevelPrev, r.token, arg(r.annotationLinesAdded));
}

void callWithRecordedMessage(MacroRecordHandler handler, const Notice& n)
{
    handler(n.record.message, n.record.wParam, n.record.lParam);
}

void callWithMarginClick(MarginClickHandler handler, const Notice& n)
{
    handler(n.record.modifiers, arg(n.record.position), n.record.margin);
}

void callWithUserListChoice(UserListSelectionHandler handler, const Notice& n)
{
    handler(n.record.listType, n.text, arg(n.record.position));
}

void callWithListChoice(AutoCSelectionHandler handler, const Notice& n)
{
    handler(arg(n.record.position), n.text);
}

// The record up to its field `updated`, as much as the engine's senders fill.
constexpr size_t RecordSize = offsetof(SCNotification, updated) + sizeof(SCNotification::updated);

// A modification's text is `length` bytes and need not end in a zero; every
// other text does.
std::string textOf(const SCNotification& record)
{
    if (record.text == nullptr)
        return std::string();
    if (record.code == SCN_MODIFIED)
        return record.length > 0 ? std::string(record.text, static_cast<size_t>(record.length)) : std::string();
    return std::string(record.text);
}

Notice noticeAt(LPARAM address)
{
    Notice notice {};
    static_assert(std::is_trivially_copyable_v<SCNotification>);
    std::memcpy(static_cast<void*>(&notice.record), reinterpret_cast<const void*>(address), RecordSize);
    notice.text = textOf(notice.record);
    return notice;
}

// A notification the editor routes: its code, and the delivery to the
// handler in its slot, if any, with the record's fields as the arguments.
struct Route {
    UINT code;
    void (*deliver)(LPARAM address);
};

// The text is copied only for a handler: a modification carries the whole
// text inserted or deleted, all of a note's text when one is loaded.
#define QUILLERY_ROUTE(position, Event, HandlerType, Parameter, notification, call)                                    \
    { notification, [](LPARAM address) {                                                                               \
         if (HandlerType handler = EditorEventSlots.Event)                                                             \
             call(handler, noticeAt(address));                                                                         \
     } },
constexpr Route Routes[] = { QUILLERY_EDITOR_OPERATIONS(
    QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_ROUTE, QUILLERY_NO_ROW) };
#undef QUILLERY_ROUTE

const Route* routeOf(UINT code)
{
    for (const Route& route : Routes) {
        if (route.code == code)
            return &route;
    }
    return nullptr;
}

HWND editorWindow()
{
    return TheEditor == nullptr ? nullptr : TheEditor->windowHandle();
}

// True when the notification came from the editor and is not passed on.
bool routeNotification(HWND editor, LPARAM address)
{
    if (address == 0 || editor == nullptr)
        return false;
    // Only the header is read before the sender is known.
    NMHDR header;
    std::memcpy(&header, reinterpret_cast<const void*>(address), sizeof header);
    if (header.hwndFrom != editor)
        return false;
    const Route* route = routeOf(header.code);
    if (route == nullptr)
        return false;
    route->deliver(address);
    return route->code != SCN_PAINTED;
}

class PaintScope {
public:
    explicit PaintScope(HWND window)
        : m_window(window)
    {
        BeginPaint(m_window, &m_paint);
    }
    ~PaintScope() { EndPaint(m_window, &m_paint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

private:
    HWND m_window;
    PAINTSTRUCT m_paint {};
};

} // namespace

LRESULT hostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND editor = editorWindow();
    if (message == WM_NOTIFY && routeNotification(editor, lParam))
        return 0;
    if (message == WM_PAINT) {
        PaintScope paint(window);
        return 0;
    }
    return CallWindowProcA(SavedHostWndProc, window, message, wParam, lParam);
}

LRESULT keyboardHookProc(int, WPARAM wParam, LPARAM lParam)
{
    bool wasDown = (lParam & KeyFlagWasDown) != 0;
    // The press goes to the editor as a key going up and the release as one
    // going down.
    if (wParam == VK_TAB)
        SendMessageA(editorWindow(), wasDown ? WM_KEYDOWN : WM_KEYUP, wParam, lParam);
    if (KeyHandler handler = wasDown ? EditorEventSlots.KeyRepeatOrRelease : EditorEventSlots.KeyPress)
        handler(arg(static_cast<std::intptr_t>(wParam)), arg(lParam));
    return 0;
}

#define QUILLERY_REGISTER_NOTIFY(position, Event, HandlerType, Parameter, ...)                                         \
    void CodeEditor::set##Event##Handler(Parameter handler)                                                            \
    {                                                                                                                  \
        EditorEventSlots.Event = handlerFrom<HandlerType>(handler);                                                    \
    }
#define QUILLERY_REGISTER_KEY(position, Event, HandlerType)                                                            \
    void CodeEditor::set##Event##Handler(HandlerType handler)                                                          \
    {                                                                                                                  \
        EditorEventSlots.Event = handler;                                                                              \
    }
QUILLERY_EDITOR_OPERATIONS(
    QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_NO_ROW, QUILLERY_REGISTER_NOTIFY, QUILLERY_REGISTER_KEY)
