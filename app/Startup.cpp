#include "app/Startup.h"

#include "app/Globals.h"
#include "app/ProgramDirectory.h"
#include "editor/CodeEditor.h"
#include "platform/Process.h"
#include "ui/MainWindow.h"
#include "ui/Store.h"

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
    // The store is CodeData beside the executable.
    setStoreFolder(programDirectory());
    {
        MainWindow mainWindow;
        mainWindow.show();
        platform::runMessageLoop();
    }
    return 0;
}
