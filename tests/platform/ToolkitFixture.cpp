/*
 * Provides the helpers the toolkit tests share. These are GBK text from UTF-8 literals, a picture
 * list of two solid squares, clicks, typed text, key presses, and a way to answer a modal window
 * or popup menu. WhenOpen polls on a zero-interval timer until its find function gives an active
 * window. It then stops the timer and calls the answer once. So a test sets it up before the call
 * that opens the window, and the answer runs inside that call's event loop.
 */
#include "ToolkitFixture.h"

#include "platform/TextConverter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr std::string_view greenSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="15">
<rect width="16" height="15" fill="#00A000"/></svg>)";

constexpr std::string_view redSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="15">
<rect width="16" height="15" fill="#C00000"/></svg>)";

} // namespace

std::string gbk(const char* utf8)
{
    // A failed conversion fails the test but returns an empty string, so the test can go on.
    std::optional<std::string> converted = platform::gbkFromUtf8(utf8);
    EXPECT_TRUE(converted.has_value()) << utf8;
    return converted.value_or(std::string());
}

const platform::ImageList& testPictures()
{
    // Built once: picture 0 is the green square and picture 1 the red one.
    static const platform::ImageList pictures { 16, 15, { greenSquare, redSquare } };
    return pictures;
}

WhenOpen::WhenOpen(std::function<QWidget*()> find, std::function<void(QWidget&)> answer)
{
    // The timer stops before answer runs, so events the answer processes cannot run it a second
    // time. A window that is found but not yet active is passed over until a later tick.
    QObject::connect(&m_timer, &QTimer::timeout, [this, find = std::move(find), answer = std::move(answer)] {
        QWidget* window = find();
        if (window == nullptr || !window->isActiveWindow())
            return;
        m_timer.stop();
        m_answered = true;
        answer(*window);
    });
    m_timer.start(0);
}

std::function<QWidget*()> modalOfClass(const char* className)
{
    return [className]() -> QWidget* {
        QWidget* modal = QApplication::activeModalWidget();
        // inherits() also matches subclasses of the class named.
        return modal != nullptr && modal->inherits(className) ? modal : nullptr;
    };
}

std::function<QWidget*()> popupMenu()
{
    return [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
}

void clickButton(QWidget& window, const QString& text)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Only a visible button with exactly this text is clicked, and only the first one found.
        if (button->text() == text && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

void chooseEntry(QMenu& menu, const QString& text, Qt::MouseButton button)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            // The click lands on the centre of the entry's rectangle in the menu.
            QTest::mouseClick(&menu, button, Qt::NoModifier, menu.actionGeometry(action).center());
            return;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
}

void typeText(QWidget& widget, const QString& text)
{
    // An input method commit inserts the text without key events, so it can type characters no key
    // produces.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&widget, &commit);
}

void pressKey(QWidget& inWindow, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sent to the window's handle, so the key reaches whichever widget has the focus.
    QTest::keyClick(inWindow.window()->windowHandle(), key, modifiers);
}

void showActive(platform::Window& window)
{
    window.show();
    // The test stops here if the window never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
}
