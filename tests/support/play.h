// The players, one for each level scene, and the ways through the game that are made of them.
// All of these throw when the child gets stuck.
#pragma once

#include "tests/support/Child.h"

namespace tindrel {

struct Player
{
    const char* Scene;
    int Level;
    // Looks at the screen and makes the next move, or none if there is nothing to do yet. It starts with the finger
    // up and remembers nothing, so it can take over from any state.
    void (*Move)(Child&);
    // Seeds whose random touches once showed a fault.
    std::vector<unsigned> Seeds{};
    // No level leads to it, so it is started directly.
    bool Stands_Apart = false;
};

// A player's file enrols it with one of these.
struct Enrolled
{
    explicit Enrolled(Player Newcomer);
};

const std::vector<Player>& Players();

// For a game that starts in the level's first scene, or in the one named, as if it came from the list.
Headless_Options At_Level(int Level, std::string Scene = {});
// From the launch, through the loading screen and the title.
void Launch_To_List(Child& Kid);
// Scrolls the list to the level's thumbnail, and taps it.
void Choose_Level(Child& Kid, int Level);

// The level-complete popup or the level's last arrow is there, or the list is back.
bool Level_Is_Over(const Child& Kid);
// One move of the running scene's player, or of anybody's: closing the exit popup or the fan, taking an arrow on.
void Make_Move(Child& Kid);
// The move of a scene whose hand shows everything: a tap where it taps, or a drag along its way.
void Copy_The_Hand(Child& Kid);
// Takes what the hand points at, and carries it to where the hand points then.
void Carry_What_The_Hand_Taps(Child& Kid);
// As Copy_The_Hand, but where it taps she takes what is there and carries it on if the hand points on: for scenes
// whose hand leads some things and only points at others.
void Carry_As_The_Hand_Shows(Child& Kid);
// Stops between two moves.
void Play_Until(Child& Kid, const Child::Condition& Done);
// Stops at the very frame, with the finger where it is.
void Play_Until_Frame(Child& Kid, const Child::Condition& Done);
void Play_Until_Seen(Child& Kid, std::string_view File);
// These two lift the finger then.
void Play_To_Picture(Child& Kid, std::string_view File);
void Play_To_Scene(Child& Kid, std::string_view Scene);
void Play_Level(Child& Kid);
// From a level that is over, by the popup's list button or the exit popup.
void Leave_To_List(Child& Kid);
// From the list and back to it, one after the other.
void Play_All_Levels(Child& Kid);

// Random taps, drags, releases and back keys at uneven frame times, mixed with stretches of right play, for a long
// while or until the level is over. The buttons that leave the level are left alone.
void Fiddle(Child& Kid, unsigned Seed);

} // namespace tindrel
