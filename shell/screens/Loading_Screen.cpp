/*
 * Paces the bar with one repeating timer: it starts after two seconds at a slow beat, and AdLoad,
 * which polls beside it, speeds it up once an interstitial is there.
 */
#include "shell/screens/Loading_Screen.h"

#include "engine/runtime.h"
#include "shell/platform/BridgeClass.h"
#include "shell/platform/Vorpex.h"
#include "shell/screens/MainScreen.h"

namespace tindrel {

bool Loading_Screen::init()
{
    BridgeClass::Hide_Banner_Ad();
    Display.Create(*this);
    schedule(2, &Loading_Screen::Enter_Effect);
    schedule(2, &Loading_Screen::Preload_All_Sound);
    return true;
}

void Loading_Screen::Enter_Effect()
{
    schedule_every(0.6, &Loading_Screen::progress_done);
    schedule_every(1, &Loading_Screen::AdLoad);
}

void Loading_Screen::AdLoad()
{
    if (!Vorpex::isInterstitalADLoaded())
        return;
    Ad_Loaded = true;
    unschedule(&Loading_Screen::AdLoad);
    // Takes the place of the slower timer. The 101 ticks last about 60 seconds at 0.6, but about 5
    // at this interval.
    schedule_every(0.05, &Loading_Screen::progress_done);
}

void Loading_Screen::progress_done()
{
    // The bar stands still while consent is missing, but only when connected; offline it goes on
    // without.
    const bool Awaits_Consent = !BridgeClass::Get_Consent() && BridgeClass::Is_Connected();
    if (Awaits_Consent || !Display.Tick())
        return;
    unschedule(&Loading_Screen::progress_done);
    unschedule(&Loading_Screen::AdLoad);
    BridgeClass::AppOpenMethod();
    Vorpex::setFirebaseEvent(Ad_Loaded ? "Below60" : "Above60");
    director().replace(MainScreen::createScene);
}

} // namespace tindrel
