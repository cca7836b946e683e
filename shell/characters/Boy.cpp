#include "shell/characters/Boy.h"

#include "shell/effects/praise.h"

namespace tindrel::Boy {

Skeleton* Add(Node& Parent, Vec2 Position, double Scale, int Z)
{
    return Add_Character(Parent, "Boy", Position, Scale, Z);
}

void Animation_Play(Skeleton& Child, int Code)
{
    switch (Code) {
    case Upset:
        Child.set_animation(0, "idle_Sad", false);
        break;
    case Happy:
        Child.set_animation(0, "idle_happy", false);
        Play_One_Of("Boy_Happy_%d.mp3", 3);
        break;
    case Crying:
        Child.set_animation(0, "idle_Sad", true);
        Play_One_Of("Girl_Idle_Sad_%d.mp3", 2);
        return;
    }
    Child.queue_animation(0, "idle_Normal", true);
}

} // namespace tindrel::Boy
