// The ad rules, the host's answers and the remote configuration. The calls' names and signatures are tried on a
// real JVM in tests/jni.
#include "engine/runtime.h"
#include "engine/sdl/offscreen.h"
#include "host/desktop_java.h"
#include "shell/globals.h"
#include "shell/platform/BridgeClass.h"
#include "shell/platform/FIR_CONFIG.h"
#include "shell/platform/Vorpex.h"
#include "tests/host/programs.h"
#include "tests/host/screenshot.h"

#include <utility>

namespace tindrel {
namespace {

using Numbers = std::vector<int>;
using Texts = std::vector<std::string>;

// The tests share the shell's globals and the host pointer, so the fixture resets the first and
// installs Phone for each test. Calls told to the host land in Told, log lines in Log.
class Platform : public testing::Test, private Observer
{
protected:
    Platform()
    {
        Reset_Globals();
        director().set_design_size(Design_Size);
        Phone.On_Tell = [this](const JavaCall& Call) { Told.push_back(Call.method); };
        set_java(&Phone);
    }
    // Phone is a member and dies after this body, so the pointer to it is withdrawn first.
    ~Platform() override { set_java(nullptr); }

    Texts Calls_Of(void (*Operation)())
    {
        Operation();
        return std::exchange(Told, {});
    }

    Numbers Levels_Shown(const std::string& Order, const std::string& Visibility)
    {
        Phone.Given["Show_Level_call:0"] = Order;
        Phone.Given["Show_Level_call:2"] = Visibility;
        FIR_CONFIG().Firebase_Init();
        // The list begins at index 1, and Total_Show_Lvl says how many entries from there on
        // count.
        return {Show_Lvl_Thumb.begin() + 1, Show_Lvl_Thumb.begin() + 1 + Total_Show_Lvl};
    }

    Desktop_Java Phone;
    Texts Log;
    Scratch_Folder Writable;

private:
    void on_log(const std::string& Line) override { Log.push_back(Line); }

    Texts Told;
    std::unique_ptr<Canvas> View = make_offscreen_canvas({320, 480});
    // Declared last, because it uses Writable, View and, through on_log, Log: they must exist
    // before it and outlive it.
    Runtime Engine{{.writable_folder = Writable / "", .view = View.get(), .observer = this}};
};

TEST_F(Platform, AnInterstitialShowsOnceWhenDue)
{
    Full_Ad_CNT = 31;
    // The count of 31 alone shows nothing; IS_FULL_AD decides, and showing the ad uses up the
    // permission, so the last call stays silent.
    EXPECT_EQ(Calls_Of(BridgeClass::Show_Admob_FullAd), Texts{});
    EXPECT_EQ(Full_Ad_CNT, 31);
    IS_FULL_AD = true;
    EXPECT_EQ(Calls_Of(BridgeClass::Show_Admob_FullAd), Texts{"interstitialAd"});
    EXPECT_EQ(Full_Ad_CNT, 0);
    EXPECT_EQ(Calls_Of(BridgeClass::Show_Admob_FullAd), Texts{});
}

TEST_F(Platform, BannersWaitForTheirDelayAndTheTopOneForALevel)
{
    // Even a refused banner first hides the rectangle one, so this call heads every list below.
    const Texts No_Banner{"rectangleBannerHide"};
    Selected_Level = 4;
    EXPECT_EQ(Calls_Of(BridgeClass::Show_Top_Banner_Ad), No_Banner);
    EXPECT_EQ(Calls_Of(BridgeClass::Show_Bottom_Banner_Ad), No_Banner);

    IS_BANNER_AD = true;
    for (const int Level : {1, 14}) {
        Selected_Level = Level;
        EXPECT_EQ(Calls_Of(BridgeClass::Show_Top_Banner_Ad), (Texts{"rectangleBannerHide", "bannerAdTop"}));
    }
    for (const int Level : {-1, 0, 15}) {
        Selected_Level = Level;
        EXPECT_EQ(Calls_Of(BridgeClass::Show_Top_Banner_Ad), No_Banner) << Level;
    }
    // Selected_Level is still 15 from the loop: the bottom banner needs IS_BANNER_AD but no level.
    EXPECT_EQ(Calls_Of(BridgeClass::Show_Bottom_Banner_Ad), (Texts{"rectangleBannerHide", "bannerAdBottom"}));
    EXPECT_EQ(Calls_Of(BridgeClass::Hide_Banner_Box_Ad), (Texts{"rectangleBannerHide", "hideBanner"}));
}

TEST_F(Platform, ABannerSqueezesTheScene)
{
    // Above a height of 20 the scale is 1 - height / 1136: 21 gives 0.98151 and 100 gives 0.91197.
    // Text after the digits is ignored, and a negative, unreadable or huge height leaves 1.
    const std::pair<const char*, double> Cases[]{
        {"", 1},         {"abc", 1},       {"-50", 1},         {"20", 1},
        {"21", 0.98151}, {"100", 0.91197}, {"100px", 0.91197}, {"99999999999", 1}};
    for (const auto& [Height, Scale] : Cases) {
        Phone.Given["bannerHeight"] = Height;
        EXPECT_NEAR(BridgeClass::scaleMyView(), Scale, 1e-5) << Height;
    }
}

TEST_F(Platform, OnlyYesIsYes)
{
    for (const std::string Answer : {"YES", "yes", "YES ", "NO", ""}) {
        Phone.Given["CheckConsent"] = Phone.Given["isLoadinterstitialAd"] = Answer;
        EXPECT_EQ(BridgeClass::Get_Consent(), Answer == "YES") << Answer;
        EXPECT_EQ(Vorpex::isInterstitalADLoaded(), Answer == "YES") << Answer;
    }
}

TEST_F(Platform, ConnectivityIsLoggedWhenTheHostAnswers)
{
    EXPECT_FALSE(BridgeClass::Is_Connected());
    Phone.Given["isConnectedToInternet"] = "true";
    EXPECT_TRUE(BridgeClass::Is_Connected());
    set_java(nullptr);
    EXPECT_FALSE(BridgeClass::Is_Connected());
    // Three questions leave two lines: a phone with no answer set logs 0, but with no host at all
    // nothing is logged.
    EXPECT_EQ(Log, (Texts{"is connected: 0", "is connected: 1"}));
}

TEST_F(Platform, ACaptureHasTheDesignSizeWhateverTheWindow)
{
    BridgeClass::CaptureScreen();
    const Screenshot Shot(Writable / "ScreenShot.png");
    // The canvas is 320 by 480, so a plain copy of the view would have the wrong size and shape.
    EXPECT_EQ(std::pair(Shot.Width(), Shot.Height()), std::pair(640, 1136));
    EXPECT_EQ(Log, Texts{"File path ::  " + Writable / "ScreenShot.png"});
}

TEST_F(Platform, RemoteStringsOrderAndHideTheLevels)
{
    // Level 1 is missing, so the token that a case appends decides whether the order is complete.
    // 4294967297 is 2^32 + 1 and would pass for 1 if cut to 32 bits.
    const std::string Most = "14,13,12,11,10,9,8,7,6,5,4,3,2";
    const std::string All = Most + ",1";
    const std::string First_Two = "true,true";
    // An order of 49 entries is taken, numbers above 14 included; 50 entries bring back the
    // defaults. The same bound holds for the flags: two of them and 47 commas make 49.
    const auto All_Up_To = [&](int Last) {
        std::string Order = All;
        for (int Level = 15; Level <= Last; ++Level)
            Order += ',' + std::to_string(Level);
        return Order;
    };
    const Numbers Defaults{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const Numbers Reversed(Defaults.rbegin(), Defaults.rend());

    // Flags go by place in the order, and only an exact lower-case true counts: "True,true,false,
    // true,,true" shows places 2 and 6, levels 13 and 9. When no level would be left, all are
    // shown.
    const std::tuple<std::string, std::string, Numbers> Cases[]{
        {"", "", Defaults},
        {All, First_Two, {14, 13}},
        {All, "", Reversed},
        {All, "True,false,TRUE, true,true ,,", Reversed},
        {All, std::string(13, ',') + "false,true", Reversed},
        {All, "True,true,false, true,,true", {13, 9}},
        {All, std::string(13, ',') + "true,true", {1}},
        {All + ',', First_Two, {14, 13}},
        {'0' + All, First_Two, {14, 13}},
        {All_Up_To(49), First_Two + std::string(47, ','), {14, 13}},
        {All_Up_To(50), First_Two, Defaults},
        {All, First_Two + std::string(48, ','), Defaults},
        {"3,1,2", First_Two, Defaults},
        {Most + ',', First_Two, Defaults},
        {Most + ",2", First_Two, Defaults},
        {Most + ",02", First_Two, Defaults},
        {All + ",3", First_Two, Defaults},
        {All + ",,", First_Two, Defaults},
        {Most + ",0", First_Two, Defaults},
        {Most + ",15", First_Two, Defaults},
        {Most + ",4294967297", First_Two, Defaults},
        {All + ",99999999999", First_Two, Defaults},
        {All + ",-1", First_Two, Defaults},
        {Most + ";1", First_Two, Defaults},
        {All + ' ', First_Two, Defaults},
        {All + '_', First_Two, Defaults},
        {All + "\n", First_Two, Defaults},
    };
    for (const auto& [Order, Visibility, Levels] : Cases) {
        EXPECT_EQ(Levels_Shown(Order, Visibility), Levels) << Order << " | " << Visibility;
        // The first entry tells which order was taken, whatever the flags hide: 14 in the accepted
        // orders here, 1 in the defaults.
        EXPECT_EQ(Level_Seq[1], Levels == Defaults ? 1 : 14) << Order;
    }
}

// TINDREL_FUZZ_ROUNDS asks for a longer run.
TEST_F(Platform, HostileRemoteStringsStillGiveAListOfLevels)
{
    // The last scrap is a string of one NUL character; written "\0" it would be empty.
    const Texts Scraps{"",   ",",           ",,",   "0",   "1",  "15",   "-",   ".",
                       "e9", "99999999999", "true", "nan", "%s", "\xff", {'\0'}};
    const std::pair<const char*, const char*> Sound[]{{"Show_Level_call:0", "14,13,12,11,10,9,8,7,6,5,4,3,2,1"},
                                                      {"Show_Level_call:2", "true,false,true,true,true,true,true"},
                                                      {"Show_Level_call:3", "30"},
                                                      {"Show_Level_call:4", "2.5"}};
    const char* const Asked = std::getenv("TINDREL_FUZZ_ROUNDS");
    // A fixed seed makes a failing round come back on the next run.
    Chance Dice(1);
    for (int Left = Asked ? std::atoi(Asked) : 300; Left > 0 && !HasFailure(); --Left) {
        for (const auto& [Question, Answer] : Sound) {
            // Each round starts again from the sound answer, so harms do not pile up from round to
            // round.
            std::string& Text = Phone.Given[Question] = Answer;
            for (int Harms = Dice.between(0, 3); Harms > 0; --Harms)
                Text.replace(Dice.between(0, std::ssize(Text)), Dice.between(0, 3),
                             Scraps[Dice.between(0, std::ssize(Scraps) - 1)]);
        }
        SCOPED_TRACE(testing::PrintToString(Phone.Given));
        const Numbers Shown = Levels_Shown(Phone.Given["Show_Level_call:0"], Phone.Given["Show_Level_call:2"]);
        EXPECT_FALSE(Shown.empty());
        for (const int Level : Shown)
            EXPECT_TRUE(Level >= 1 && Level <= Total_Level && std::ranges::count(Shown, Level) == 1);
        EXPECT_TRUE(std::isfinite(Full_AD_Delay) && std::isfinite(Banner_AD_Delay));
    }
}

TEST_F(Platform, ADelayChangesOnlyForAFiniteNumber)
{
    const std::pair<const char*, float> Cases[]{{"30", 30}, {"2.5", 2.5}, {"0", 0},   {"", 7},     {"soon", 7},
                                                {"30s", 7}, {"nan", 7},   {"inf", 7}, {"1e99", 7}, {"0x10", 7}};
    for (const auto& [Text, Delay] : Cases) {
        // 7 stands for the old value: finding it afterwards means that the text was refused. 1e99
        // is finite as a double but not as a float.
        Full_AD_Delay = Banner_AD_Delay = 7;
        Phone.Given["Show_Level_call:3"] = Text;
        // This delay must be taken even when the other one is refused.
        Phone.Given["Show_Level_call:4"] = "12";
        EXPECT_EQ(Levels_Shown("", "").size(), 14u);
        EXPECT_EQ(Full_AD_Delay, Delay) << Text;
        EXPECT_EQ(Banner_AD_Delay, 12) << Text;
    }
}

} // namespace
} // namespace tindrel
