/*
 * Maps names and level numbers to the functions that create scenes. Scenes is the one table of
 * makers, while Heads and Sub_Levels hold only names, which say where a level begins. Level_Head
 * turns its numbers into a name with Level_Head_Name and passes that to Scene_Named, so a level's
 * first scene is found by the same search as any other. Everything here is constant, and nothing
 * is created until a caller runs the maker it was given.
 */
#include "shell/level_table.h"

#include "levels/baby/BF_Beans_Juice_Making.h"
#include "levels/baby/BF_Chair_Jigsaw.h"
#include "levels/baby/BF_Milk_View.h"
#include "levels/baby/BabyEating_View.h"
#include "levels/baby/Baby_Bath_View.h"
#include "levels/baby/New_Dressup_View.h"
#include "levels/baby/New_Room_Decoration_View.h"
#include "levels/baby/Tindrel_View.h"
#include "levels/day/Alarm_View.h"
#include "levels/day/Bag_Packing_View.h"
#include "levels/day/Brush_View.h"
#include "levels/day/Cloth_Wash_View.h"
#include "levels/day/Garden_Cleaning_View.h"
#include "levels/day/Iron_View.h"
#include "levels/day/PopIt_Game.h"
#include "levels/day/Prayer_View.h"
#include "levels/day/Room_Cleaning_View.h"
#include "levels/day/School_Bag_Packing_View.h"
#include "levels/day/Shoes_Clean.h"
#include "levels/day/Yoga_View.h"
#include "levels/mother/Dressup_View.h"
#include "levels/mother/Juice_View.h"
#include "levels/mother/Milk_View.h"
#include "levels/mother/Mom_CheckUp_View.h"
#include "levels/mother/Mom_Doctor_View.h"
#include "levels/mother/Mom_Eating_View.h"
#include "levels/mother/Mom_Spa_View.h"
#include "levels/mother/Sandwich_View.h"
#include "levels/mother/Soup_View.h"
#include "levels/mother/shops.h"
#include "shell/screens/LevelScreen.h"
#include "shell/screens/Loading_Screen.h"
#include "shell/screens/MainScreen.h"
#include "shell/screens/Middle_Loading.h"

namespace tindrel {
namespace {

// Each row pairs a name with a plain function pointer, which lets the whole table be constant. A
// new scene needs its header above and a row here. The spelling must match exactly what callers
// ask for, including the entries of Heads and Sub_Levels, as the compiler does not check one
// against the other.
constexpr std::pair<std::string_view, ScenePtr (*)()> Scenes[]{
    {"Loading_Screen", Loading_Screen::createScene},
    {"Middle_Loading", Middle_Loading::createScene},
    {"MainScreen", MainScreen::createScene},
    {"LevelScreen", LevelScreen::createScene},
    {"Mom_Spa_View", Mom_Spa_View::createScene},
    {"New_Room_Decoration_View", New_Room_Decoration_View::createScene},
    {"Garden_Cleaning_View", Garden_Cleaning_View::createScene},
    {"Yoga_View", Yoga_View::createScene},
    {"Room_Cleaning_View", Room_Cleaning_View::createScene},
    {"Cloth_Wash_View", Cloth_Wash_View::createScene},
    {"Iron_View", Iron_View::createScene},
    {"Mom_Doctor_View", Mom_Doctor_View::createScene},
    {"Mom_CheckUp_View", Mom_CheckUp_View::createScene},
    {"Baby_Bath_View", Baby_Bath_View::createScene},
    {"New_Dressup_View", New_Dressup_View::createScene},
    {"Sandwich_View", Sandwich_View::createScene},
    {"Mom_Eating_View", Mom_Eating_View::createScene},
    {"Juice_View", Juice_View::createScene},
    {"Milk_View", Milk_View::createScene},
    {"Soup_View", Soup_View::createScene},
    {"Tindrel_View", Tindrel_View::createScene},
    {"BabyEating_View", BabyEating_View::createScene},
    {"BF_Milk_View", BF_Milk_View::createScene},
    {"BF_Chair_Jigsaw", BF_Chair_Jigsaw::createScene},
    {"BF_Beans_Juice_Making", BF_Beans_Juice_Making::createScene},
    {"Alarm_View", Alarm_View::createScene},
    {"Bag_Packing_View", Bag_Packing_View::createScene},
    {"Brush_View", Brush_View::createScene},
    {"Prayer_View", Prayer_View::createScene},
    {"School_Bag_Packing_View", School_Bag_Packing_View::createScene},
    {"Shoes_Clean", Shoes_Clean::createScene},
    {"Dressup_View", Dressup_View::createScene},
    {"Food_Collection_View", Food_Collection_View::createScene},
    {"Fruit_Collection_View", Fruit_Collection_View::createScene},
    {"Toy_Collection_View", Toy_Collection_View::createScene},
    {"PopIt_Game", PopIt_Game::createScene},
};

// Both count from 1.
constexpr std::array Heads{
    "Dressup_View",    "Bag_Packing_View", "Mom_Eating_View",          "Mom_Spa_View",    "Room_Cleaning_View",
    "Mom_Doctor_View", "Tindrel_View",     "Cloth_Wash_View",          "BabyEating_View", "Alarm_View",
    "PopIt_Game",      "Baby_Bath_View",   "New_Room_Decoration_View", "New_Dressup_View"};
// Level 1 alone is split into parts, and its first part is the same scene that Heads lists for it.
constexpr std::array Sub_Levels{"Dressup_View", "Fruit_Collection_View", "Food_Collection_View", "Toy_Collection_View"};

} // namespace

// The result views a string literal, so it stays valid for the whole run. Level 5 gives Heads[4],
// Room_Cleaning_View, whatever Sub_Level is; level 1 with part 2 gives Fruit_Collection_View.
std::string_view Level_Head_Name(int Level, int Sub_Level)
{
    // The signed size lets a zero or negative part be compared properly. Part 5 is past the four
    // entries and gets the fallback instead of an index outside the array.
    if (Level == 1)
        return Sub_Level >= 1 && Sub_Level <= std::ssize(Sub_Levels) ? Sub_Levels[Sub_Level - 1] : "";
    // Total_Level must not exceed the fourteen entries of Heads, or the upper levels would read
    // past its end.
    return Level > 1 && Level <= Total_Level ? Heads[Level - 1] : "";
}

SceneMaker Level_Head(int Level, int Sub_Level)
{
    // The answer is null when no row bears the name, so the result has to be checked before it is
    // called.
    return Scene_Named(Level_Head_Name(Level, Sub_Level));
}

SceneMaker Scene_Named(std::string_view Name)
{
    // Compares the text and not the pointers, row by row. The first match wins, so a second row
    // with the same name would never be reached.
    for (const auto& [Class, Maker] : Scenes)
        if (Class == Name)
            return Maker;
    return nullptr;
}

} // namespace tindrel
