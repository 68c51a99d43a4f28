#include "platform/Win32.h"

#include "platform/VirtualKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <bitset>
#include <vector>

namespace platform {

namespace {

constexpr int HC_ACTION = 0;

// The keystroke flags the original's keyboard gives a hook.
LPARAM keystrokeFlags(const QKeyEvent& key)
{
    LPARAM flags = 1 | (static_cast<LPARAM>(key.nativeScanCode() & 0xFF) << 16);
    if ((key.modifiers() & Qt::AltModifier) != 0)
        flags |= KeyFlagAltDown;
    if (key.type() == QEvent::KeyRelease)
        flags |= KeyFlagWasDown | KeyFlagReleased;
    else if (key.isAutoRepeat())
        flags |= KeyFlagWasDown;
    return flags;
}

// Watches every event of the application. A keystroke from the keyboard
// reaches a window (QWindow) first, and once; what the program sends to a
// widget itself, as the engine module does, never passes here. An input
// method keeps the presses it takes (a composition's letters, the keys that
// choose among its candidates) and lets their releases through: a release
// whose press never came is the input method's, and the hooks never see it.
class KeyboardHooks : public QObject {
public:
    std::vector<HOOKPROC> hooks;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !watched->isWindowType()
            || hooks.empty())
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        WPARAM virtualKey = virtualKeyOf(key.key());
        if (!isKeystroke(key, virtualKey))
            return false;
        HOOKPROC newest = hooks.back();
        return newest(HC_ACTION, virtualKey, keystrokeFlags(key)) != 0;
    }

private:
    bool isKeystroke(const QKeyEvent& key, WPARAM virtualKey)
    {
        size_t slot = std::min(virtualKey, VK_NONE);
        bool pressed = key.type() == QEvent::KeyPress;
        bool wasPressedHere = m_down[slot];
        m_down[slot] = pressed;
        return pressed || wasPressedHere;
    }

    // The keys whose press the hooks saw and whose release has not come yet.
    std::bitset<VK_NONE + 1> m_down;
};

} // namespace

} // namespace platform

HHOOK SetWindowsHookExA(int hookType, HOOKPROC procedure, HINSTANCE, DWORD)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (hookType != WH_KEYBOARD || procedure == nullptr || application == nullptr)
        return nullptr;
    static platform::KeyboardHooks* const keyboard = [application] {
        auto* filter = new platform::KeyboardHooks;
        application->installEventFilter(filter);
        return filter;
    }();
    keyboard->hooks.push_back(procedure);
    return reinterpret_cast<HHOOK>(keyboard->hooks.size());
}
