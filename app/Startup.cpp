#include "app/Startup.h"

#include "app/Globals.h"
#include "app/ProgramDirectory.h"
#include "platform/Process.h"
#include "ui/MainWindow.h"
#include "ui/Store.h"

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
