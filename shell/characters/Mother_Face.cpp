/*
 * Changes the picture of the mother's face, for good or for the length of a smile.
 */
#include "shell/characters/Mother_Face.h"

#include "shell/characters/Mother.h"

namespace tindrel::Mother {

void Make_Face(Sprite& Face, const std::string& Picture)
{
    Face.stop_actions();
    Face.set_picture(Picture);
}

void Smile(Sprite& Face, const std::string& Happy, const std::string& Normal)
{
    Sound_Happy();
    Make_Face(Face, Happy);
    // Must follow Make_Face, which stops all the face's actions.
    Face.run(wait(2), take_picture(Normal));
}

} // namespace tindrel::Mother
