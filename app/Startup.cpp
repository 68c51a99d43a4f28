#include "app/Startup.h"

#include "app/Globals.h"
#include "editor/CodeEditor.h"
#include "platform/Process.h"
#include "ui/MainWindow.h"

namespace {

template <typename Owned> void release(Owned& value)
{
    Owned().swap(value);
}

} // namespace

void initializeGlobals()
{
    TheEditor = std::make_unique<CodeEditor>();
    CategoryList.clear();
}

void destroyGlobals()
{
    TheEditor.reset();
    release(CategoryList);
    release(FoundCategoryName);
    release(FoundNoteName);
}

std::int32_t runProgram()
{
    initializeGlobals();
    platform::registerAtNormalEnd(destroyGlobals);
    {
        MainWindow mainWindow;
        mainWindow.show();
        platform::runMessageLoop();
    }
    return 0;
}
