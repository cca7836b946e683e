/*
 * Ticks the loading bar on a single timer, about six seconds for 101 ticks, then hands over to the
 * selected level.
 */
#include "shell/screens/Middle_Loading.h"

#include "shell/globals.h"
#include "shell/hud/progression.h"
#include "shell/level_table.h"
#include "shell/platform/BridgeClass.h"

namespace tindrel {
namespace {

// Highest level whose head is looked up. Level 11 still gets one, while level 12 passes a null
// pointer on.
constexpr int Last_Level_Opened = 11;

} // namespace

bool Middle_Loading::init()
{
    BridgeClass::Hide_Banner_Box_Ad();
    Display.Create(*this);
    Preload_Sounds(false);
    schedule_every(0.06, &Middle_Loading::progress_done);
    return true;
}

void Middle_Loading::progress_done()
{
    if (!Display.Tick())
        return;
    unschedule(&Middle_Loading::progress_done);
    Change_With_Ad_Check(Selected_Level <= Last_Level_Opened ? Level_Head(Selected_Level) : nullptr);
}

} // namespace tindrel
