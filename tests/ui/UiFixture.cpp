/*
 * Implements the UiTest fixture: each test gets its own temporary folder holding a store and a
 * home, environment variables pointing the program at them, and a fresh editor. Helpers then
 * create note files as GBK, open the main window, find its widgets by object name, and drive it
 * with clicks and key presses, each followed by settle() so queued events run. TearDown checks
 * that every queued modal answer was used, destroys the window, removes the folder and restores
 * the environment variable that nests a child process's folder inside its parent's.
 */
#include "UiFixture.h"

#include "app/Globals.h"
#include "editor/CodeEditor.h"
#include "platform/TextConverter.h"
#include "ui/Store.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <fstream>
#include <optional>

std::string gbk(std::string_view utf8)
{
    // Assumes the text has a GBK form; test texts are chosen so the conversion succeeds.
    return platform::gbkFromUtf8(utf8).value();
}

// googletest uses these overloads to print Qt strings in failure messages instead of raw bytes.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& text : texts) {
        PrintTo(text, out);
        *out << ' ';
    }
    *out << '}';
}

namespace {

// Shared by the static helpers, which have no fixture instance to read it from.
fs::path TestFolder;

// A death test's child runs the test again in a process of its own, which
// ends without a TearDown: it makes its folder inside its parent's, which the
// parent removes.
constexpr const char* OuterFolderVariable = "QUILLERY_WINDOW_TEST_FOLDER";
// The variable's value when SetUp ran, so TearDown can put it back or unset it.
std::optional<std::string> OuterFolder;

} // namespace

fs::path UiTest::folder()
{
    return TestFolder;
}

void UiTest::SetUp()
{
    // A child process finds its parent's folder here and makes its own inside it; otherwise the
    // folder goes under googletest's temp directory.
    const char* outer = std::getenv(OuterFolderVariable);
    OuterFolder = outer == nullptr ? std::nullopt : std::optional<std::string>(outer);
    std::string pattern = (fs::path(OuterFolder.value_or(::testing::TempDir())) / "quillery-window-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, so pattern holds the new folder's name
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
    TestFolder = pattern;
    ::setenv(OuterFolderVariable, TestFolder.c_str(), 1);
    fs::create_directory(storeRoot());
    fs::create_directory(home());
    // The store path is handed over as GBK, the encoding the store works in.
    setStoreFolder(gbk(TestFolder.string()));
    ::setenv("HOME", home().c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home() / ".local" / "share").c_str(), 1);
    // A fresh editor and an empty category list for every test, so nothing carries over from the
    // test before.
    TheEditor = std::make_unique<CodeEditor>();
    CategoryList.clear();
}

void UiTest::TearDown()
{
    // A queued answer that was never asked for means an expected box or menu did not appear.
    EXPECT_TRUE(answers.allUsed()) << "not every answer was asked for";
    // The window is destroyed before settle so its deferred deletions run before the folder goes.
    m_mainWindow.reset();
    settle();
    fs::remove_all(TestFolder);
    if (OuterFolder)
        ::setenv(OuterFolderVariable, OuterFolder->c_str(), 1);
    else
        ::unsetenv(OuterFolderVariable);
}

void UiTest::makeFile(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    // Binary mode writes the bytes as given, so line endings such as CRLF stay unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
}

void UiTest::makeNote(std::string_view category, std::string_view fileName, std::string_view utf8Text)
{
    makeFile(storeRoot() / fs::path(category) / fs::path(fileName), gbk(utf8Text));
}

void UiTest::openMainWindow()
{
    // Each call replaces any window opened before in the same test.
    m_mainWindow = std::make_unique<MainWindow>();
    m_mainWindow->show();
    QWidget* window = mainWindow();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    // Waits until the window is really on screen so later clicks and key presses reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    settle();
}

QWidget* UiTest::mainWindow() const
{
    // Matched by object name and visibility, so a closed window is not found and null is returned.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("MainWindow") && window->isVisible())
            return window;
    }
    return nullptr;
}

QTreeWidget* UiTest::tree() const
{
    QWidget* window = mainWindow();
    return window == nullptr ? nullptr : window->findChild<QTreeWidget*>(QStringLiteral("CategoryTree"));
}

QWidget* UiTest::editorWidget() const
{
    QWidget* host = mainWindow()->findChild<QWidget*>(QStringLiteral("EditorHost"));
    QList<QWidget*> inside = host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The first direct child of the editor panel, or null when the panel is empty.
    return inside.isEmpty() ? nullptr : inside.front();
}

// Only two levels are searched; "A" finds the first top-level item with that text, "A/x" the first
// child named x under it. With duplicate names the first one wins.
QTreeWidgetItem* UiTest::item(const QString& path) const
{
    QStringList names = path.split('/');
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < tree()->topLevelItemCount() && found == nullptr; ++i) {
        if (tree()->topLevelItem(i)->text(0) == names[0])
            found = tree()->topLevelItem(i);
    }
    if (found == nullptr || names.size() == 1)
        return found;
    for (int i = 0; i < found->childCount(); ++i) {
        if (found->child(i)->text(0) == names[1])
            return found->child(i);
    }
    return nullptr;
}

QString UiTest::treeText() const
{
    QStringList categories;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* category = tree()->topLevelItem(i);
        QStringList notes;
        for (int n = 0; n < category->childCount(); ++n)
            notes << category->child(n)->text(0);
        // An expanded category gets a leading "+", and its notes, if any, follow in brackets;
        // "A(x,y)" is a collapsed A with two notes.
        QString text = (category->isExpanded() ? QStringLiteral("+") : QString()) + category->text(0);
        if (!notes.isEmpty())
            text += '(' + notes.join(',') + ')';
        categories << text;
    }
    return categories.join(' ');
}

QString UiTest::selectedPath() const
{
    QList<QTreeWidgetItem*> selected = tree()->selectedItems();
    if (selected.isEmpty())
        return QString();
    QTreeWidgetItem* chosen = selected.front();
    // Only the first selected item is reported, as "A" for a category or "A/x" for a note.
    return chosen->parent() == nullptr ? chosen->text(0) : chosen->parent()->text(0) + '/' + chosen->text(0);
}

void UiTest::click(QTreeWidgetItem* target, Qt::MouseButton button)
{
    ASSERT_NE(target, nullptr);
    // Scrolled first so the item's rectangle lies inside the viewport before it is clicked.
    tree()->scrollToItem(target);
    QRect place = tree()->visualItemRect(target);
    // 8 px in from the item's left edge at its middle height lands on the item itself rather than
    // the empty space beside it.
    QTest::mouseClick(tree()->viewport(), button, {}, QPoint(place.left() + 8, place.center().y()));
    settle();
}

void UiTest::clickToolbarButton(const QString& hint)
{
    QWidget* toolbar = mainWindow()->findChild<QWidget*>(QStringLiteral("MainToolbar"));
    ASSERT_NE(toolbar, nullptr);
    for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        // The first button whose tooltip matches exactly is clicked; hidden buttons are not
        // skipped.
        if (button->toolTip() == hint) {
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
            return;
        }
    }
    FAIL() << "no toolbar button " << hint.toStdString();
}

void UiTest::pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // At the window, as the keyboard delivers it, so that what watches the
    // window sees it before the focused control does.
    target->setFocus();
    QTest::keyClick(target->window()->windowHandle(), key, modifiers);
    settle();
}

void UiTest::settle()
{
    // Three short waits of 15 ms each, processing events in each, let chains of queued events run
    // to the end.
    for (int round = 0; round < 3; ++round)
        QTest::qWait(15);
}

std::string UiTest::editorText()
{
    std::string text;
    // Reads the whole text, passing the editor's length plus one as the size.
    TheEditor->getText(TheEditor->getTextLength() + 1, text);
    return text;
}

void UiTest::setEditorText(std::string_view utf8)
{
    TheEditor->setText(std::string(utf8));
}
