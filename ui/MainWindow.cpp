/*
 * Assembles the main window from a toolbar, a frame holding the category tree on the left and the
 * editor host on the right, and a pop-up operations menu. The constructor only wires pictures,
 * buttons, menu entries and tree handlers. The tree is filled, the editor configured and the skin
 * attached in onMainWindowCreated, which runs once the window exists. Each handler passes
 * m_categoryTree to commands that read its selection when they run.
 */
#include "ui/MainWindow.h"

#include "editing/EditorConfiguration.h"
#include "skin/SkinAttachment.h"
#include "ui/CategoryTree.h"
#include "ui/Commands.h"
#include "ui/Pictures.h"
#include "ui/Toolbar.h"

MainWindow::MainWindow()
    : m_window("MainWindow", "Quillery1.0  By Tamberlo", 1126, 660)
    , m_mainToolbar(m_window, "MainToolbar", 28, toolbarPictures())
    , m_contentFrame(m_window, "ContentFrame", { 0, 30, 1120, 603 })
    , m_categoryTree(m_contentFrame, "CategoryTree", { 3, 8, 192, 590 }, treePictures())
    , m_editorHost(m_contentFrame, "EditorHost", { 196, 8, 920, 590 })
    , m_operationsMenu(m_window, "操作菜单")
{
    m_window.setIcon(programIcon());
    m_window.onCreated([this] { onMainWindowCreated(); });
    fillToolbar();
    fillOperationsMenu();
    connectTree();
}

void MainWindow::show()
{
    m_window.show();
}

void MainWindow::fillToolbar()
{
    for (const ToolbarEntry& entry : toolbarEntries()) {
        if (entry.isSeparator())
            m_mainToolbar.addSeparator();
        else
            m_mainToolbar.addButton(entry.picture, entry.hint);
    }
    // A click reports a position that counts the separator, and onToolbarButtonClicked maps it
    // back to its entry.
    m_mainToolbar.onButtonClicked([this](int position) { onToolbarButtonClicked(m_categoryTree, position); });
}

void MainWindow::fillOperationsMenu()
{
    m_operationsMenu.addEntry("新建分类", [this] { newCategory(m_categoryTree); });
    m_operationsMenu.addEntry("添加笔记", [this] { openAddNoteWindow(m_categoryTree); });
    m_operationsMenu.addEntry("删除选中", [this] { deleteSelected(m_categoryTree); });
}

void MainWindow::connectTree()
{
    // The cause is ignored, so every selection change reloads the editor.
    m_categoryTree.onSelectionChanged([this](platform::SelectionCause) { onTreeSelectionChanged(m_categoryTree); });
    m_categoryTree.onRightButtonDown([this](int x, int y, int keys) { onTreeRightButtonDown(x, y, keys); });
}

void MainWindow::onMainWindowCreated()
{
    refreshCategoryTree(m_categoryTree);
    configureEditor(m_editorHost.handle());
    attachSkin();
}

// The click's position and keys are unused, so any right press over the tree opens the menu.
void MainWindow::onTreeRightButtonDown(int, int, int)
{
    m_operationsMenu.popup();
}
