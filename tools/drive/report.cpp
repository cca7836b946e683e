/*
 * Writes what the game does as JSON, one object a line on standard output. Events, dumps, quits
 * and "done" lines all pass through Print, which puts the event's name and its time first and adds
 * the other fields after them. A dump gathers the shared globals and walks the running scene's
 * nodes. Only "done" flushes, so whoever reads the output can wait for that line and then has
 * everything before it.
 */
#include "tools/drive/report.h"

#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/globals.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <span>

namespace tindrel {
namespace {

using Json = nlohmann::ordered_json;

// Drops the noise in the last digits, and the sign of a zero.
double Tidy(double Number)
{
    // Keeps five decimals: 0.1234567 becomes 0.12346. A tiny negative such as -0.000001 rounds to
    // -0.0, and adding 0.0 makes that a plain zero.
    return std::round(Number * 1e5) / 1e5 + 0.0;
}

void Print(const char* Event, Seconds Time, const Json& Fields = Json::object())
{
    // ordered_json keeps the order of insertion, so these two lead each line. A field of the same
    // name in Fields would overwrite them.
    Json Line{{"event", Event}, {"t", Tidy(Time)}};
    Line.update(Fields);
    // An indent of -1 keeps the object on one line. With the replace handler, bytes that are not
    // valid UTF-8 become a replacement character, where the default would throw.
    std::cout << Line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Json Arguments_Of(const Game_Event& Call)
{
    Json List = Json::array();
    // Each argument goes in with the type it holds, so a number stays a number and is not turned
    // into text.
    for (const auto& Argument : Call.Arguments)
        std::visit([&](const auto& Value) { List.push_back(Value); }, Argument);
    return List;
}

Json First_Levels(std::span<const int> Table, int Count)
{
    // Place 0 is left out. A count of 3 gives places 1, 2 and 3, so the table must have at least
    // one more entry than Count.
    return std::vector(Table.begin() + 1, Table.begin() + 1 + Count);
}

Json Globals()
{
    return {{"Selected_Level", Selected_Level},
            {"Sub_Selected_Level", Sub_Selected_Level},
            {"Sub_Lvl", Sub_Lvl},
            {"Click_LVL", Click_LVL},
            {"IS_MAIN", IS_MAIN},
            {"Direction", Direction},
            {"IS_Print", IS_Print},
            {"PopupOpen", PopupOpen},
            {"Review_Cnt", Review_Cnt},
            {"Item_Scale", Item_Scale},
            {"Device_SIZE", {Device_SIZE.width, Device_SIZE.height}},
            {"Max_ScaleX", Tidy(Max_ScaleX)},
            {"Max_ScaleY", Tidy(Max_ScaleY)},
            {"Max_Gap_WIDTH", Tidy(Max_Gap_WIDTH)},
            {"Max_Gap_HEIGHT", Tidy(Max_Gap_HEIGHT)},
            {"Total_Level", Total_Level},
            {"Level_Seq", First_Levels(Level_Seq, Total_Level)},
            {"Show_Lvl_Thumb", First_Levels(Show_Lvl_Thumb, Total_Show_Lvl)},
            {"Total_Show_Lvl", Total_Show_Lvl},
            {"Full_AD_Delay", Tidy(Full_AD_Delay)},
            {"Banner_AD_Delay", Tidy(Banner_AD_Delay)},
            {"Full_Ad_CNT", Tidy(Full_Ad_CNT)},
            {"Banner_Ad_CNT", Tidy(Banner_Ad_CNT)},
            {"IS_FULL_AD", IS_FULL_AD},
            {"IS_BANNER_AD", IS_BANNER_AD}};
}

Json Describe(const Node& Item)
{
    // A position is relative to the parent, so it is the parent's transform that takes it to the
    // screen. Item must therefore have a parent.
    const Vec2 At = Item.parent()->to_screen()(Item.position());
    const Rect Box = Item.screen_box();
    Json Fields{{"at", {Tidy(At.x), Tidy(At.y)}},
                {"box", {Tidy(Box.x), Tidy(Box.y), Tidy(Box.width), Tidy(Box.height)}},
                {"shown", Item.shown()},
                {"opacity", Item.opacity()},
                {"colour", {Item.colour().r, Item.colour().g, Item.colour().b}}};
    // These tests do not exclude each other, so a node that is of several of these types gets the
    // fields of each.
    if (const auto* Picture = dynamic_cast<const Sprite*>(&Item); Picture && !Picture->file().empty())
        Fields["file"] = Picture->file();
    if (const auto* Words = dynamic_cast<const Label*>(&Item))
        Fields["text"] = Words->text();
    if (const auto* Meter = dynamic_cast<const Bar*>(&Item))
        Fields["percent"] = Tidy(Meter->percent());
    if (const auto* Character = dynamic_cast<const Skeleton*>(&Item)) {
        Fields["file"] = Character->file();
        Fields["animation"] = Character->animation();
        Fields["slots"] = Character->shown_slots();
    }
    return Fields;
}

} // namespace

void Report_Event(const Game_Event& Event)
{
    switch (Event.What) {
    case Game_Event::Scene_Shown:
        return Print("scene", Event.Time, {{"name", Event.Name}});
    case Game_Event::Effect:
        return Print("effect", Event.Time, {{"file", Event.Name}, {"loop", Event.Loop}});
    case Game_Event::Music:
        return Print("music", Event.Time, {{"file", Event.Name}, {"loop", Event.Loop}});
    case Game_Event::Java_Call:
        return Print("java", Event.Time, {{"method", Event.Name}, {"args", Arguments_Of(Event)}});
    case Game_Event::Analytics_Screen:
        return Print("analytics", Event.Time, {{"screen", Event.Name}});
    case Game_Event::Analytics_Event:
        return Print("analytics", Event.Time, {{"name", Event.Name}});
    case Game_Event::Missing:
        return Print("missing", Event.Time, {{"file", Event.Name}});
    case Game_Event::Log:
        // Kept off standard output, so that every line there is still JSON.
        std::cerr << Event.Name << '\n';
    }
}

void Report_Dump(Seconds Time)
{
    Scene& Running = *director().running_scene();
    Json Nodes = Json::array();
    Running.visit([&](const Node& Item) {
        // Other nodes are left out of the list, but the visit still covers the whole scene.
        if (dynamic_cast<const Sprite*>(&Item) || dynamic_cast<const Skeleton*>(&Item))
            Nodes.push_back(Describe(Item));
    });
    Print("dump", Time,
          {{"scene", Running.name()}, {"input", director().takes_input()}, {"globals", Globals()}, {"nodes", Nodes}});
}

void Report_Quit(Seconds Time)
{
    Print("quit", Time);
}

void Report_Done(Seconds Time)
{
    Print("done", Time);
    // Output to a pipe is held in a buffer, and a program that waits for "done" before it sends
    // the next command would wait for ever.
    std::cout.flush();
}

} // namespace tindrel
