// The mother's expression, in the scenes where she is a picture and her face or her lips are a part of it.
#pragma once

#include "engine/sprite.h"

namespace tindrel::Mother {

// Keeps this expression, even if a smile was about to end.
void Make_Face(Sprite& Face, const std::string& Picture);
// Her happy voice, and a smile that lasts two seconds.
void Smile(Sprite& Face, const std::string& Happy, const std::string& Normal);

} // namespace tindrel::Mother
