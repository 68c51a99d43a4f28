/*
 * Gives each editor test a shown 800 by 600 host window and a fresh CodeEditor, with the editor's
 * shared state reset. The host's window procedure is replaced by one that records every message
 * and answers HostAnswer. The records live in function-local statics that outlast each test, so
 * SetUp clears them. TearDown destroys the editor before its host.
 */
#include "EditorFixture.h"

#include "editor/EditorState.h"
#include "editor/CodeEditor.h"
#include "platform/Win32.h"
#include "platform/Win32Qt.h"

#include <QTest>

namespace {

LRESULT recordingHostProc(HWND, UINT message, WPARAM, LPARAM lParam)
{
    // A notification's code is read from its header only for WM_NOTIFY with a non-null lParam;
    // every other message records 0.
    UINT code = message == WM_NOTIFY && lParam != 0 ? reinterpret_cast<const NMHDR*>(lParam)->code : 0;
    hostMessages().push_back({ message, code });
    return HostAnswer;
}

} // namespace

std::vector<HostMessage>& hostMessages()
{
    static std::vector<HostMessage> messages;
    return messages;
}

std::vector<UINT> notificationsPassedOn()
{
    std::vector<UINT> codes;
    for (const HostMessage& message : hostMessages()) {
        if (message.message == WM_NOTIFY)
            codes.push_back(message.code);
    }
    return codes;
}

std::vector<std::string>& handlerCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

void EditorTest::SetUp()
{
    EditorEventSlots = {};
    SavedHostWndProc = nullptr;
    handlerCalls().clear();
    TheEditor = std::make_unique<CodeEditor>();
    m_host = std::make_unique<QWidget>();
    m_host->resize(800, 600);
    m_host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    m_hostHandle = platform::windowOf(m_host.get());
    SetWindowLongA(m_hostHandle, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(recordingHostProc));
    // Cleared last, so messages recorded while the host was shown and its procedure replaced are
    // not counted in a test.
    hostMessages().clear();
}

void EditorTest::TearDown()
{
    TheEditor.reset();
    m_host.reset();
    EditorEventSlots = {};
}

void EditorTest::createEditor()
{
    // 1 is create's answer on success.
    ASSERT_EQ(TheEditor->create(m_hostHandle), 1);
    ASSERT_NE(editorWidget(), nullptr);
}

QWidget* EditorTest::editorWidget() const
{
    return platform::widgetOf(TheEditor->windowHandle());
}
