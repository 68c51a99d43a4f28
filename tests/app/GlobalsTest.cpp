/*
 * Tests that initializeGlobals and destroyGlobals set up and release the shared globals, and that
 * programDirectory gives the executable's folder.
 */
#include "app/Globals.h"
#include "app/ProgramDirectory.h"
#include "app/Startup.h"
#include "editor/CodeEditor.h"
#include "editor/EditorState.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

void someCharHandler(std::int32_t) {}
void someMarginHandler(std::int32_t, std::int32_t, std::int32_t) {}

TEST(Globals, InitializeCreatesAnEditorWithoutAWindowAndAnEmptyList)
{
    // Slots and a list are filled before initialization, so that the test can show which of them
    // initialization clears.
    EditorEventSlots.CharAdded = someCharHandler;
    EditorEventSlots.MarginClick = someMarginHandler;
    CategoryList = {"left over"};

    initializeGlobals();
    ASSERT_NE(TheEditor, nullptr);
    EXPECT_EQ(TheEditor->windowHandle(), nullptr);
    EXPECT_EQ(TheEditor->errorText(), "");
    EXPECT_TRUE(CategoryList.empty());
    // The editor's construction empties the char-added slot, and only that one.
    EXPECT_EQ(EditorEventSlots.CharAdded, nullptr);
    EXPECT_EQ(EditorEventSlots.MarginClick, someMarginHandler);
    // The slot is global, so the test's handler is cleared before later tests run.
    EditorEventSlots.MarginClick = nullptr;
    destroyGlobals();
}

TEST(Globals, DestroyReleasesWhatTheGlobalsOwnAndLeavesThePlainValues)
{
    initializeGlobals();
    CategoryList = {"A", "B", "C"};
    FoundCategoryName = "C";
    FoundNoteName = "x.txt";
    CategoryIndex = 4;
    CurrentCategoryItem = 17;

    destroyGlobals();
    EXPECT_EQ(TheEditor, nullptr);
    EXPECT_TRUE(CategoryList.empty());
    // A capacity of zero shows that the list's storage is released, not just emptied.
    EXPECT_EQ(CategoryList.capacity(), 0u);
    EXPECT_EQ(FoundCategoryName, "");
    EXPECT_EQ(FoundNoteName, "");
    // The two plain indices keep the values they were given.
    EXPECT_EQ(CategoryIndex, 4);
    EXPECT_EQ(CurrentCategoryItem, 17);

    // A second destroy, with the editor already gone, must leave TheEditor null.
    destroyGlobals();
    EXPECT_EQ(TheEditor, nullptr);
}

TEST(ProgramDirectory, IsTheExecutablesFolderWithoutATrailingSlash)
{
    // Linux only: the link names the running executable.
    const std::string expected = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    std::string directory = programDirectory();
    EXPECT_EQ(directory, expected);
    EXPECT_FALSE(directory.ends_with('/'));
    // The returned text is a copy; changing it must not change the next result.
    directory += "/changed";
    EXPECT_EQ(programDirectory(), expected);
}

}  // namespace
