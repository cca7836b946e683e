/*
 * Draws a starting number as a label on an instrument and keeps its value, so that counting
 * needn't parse the text.
 */
#include "shell/mechanics/Readout.h"

namespace tindrel {

void Readout::Create(Node& Instrument, Vec2 Position, int First, Colour Ink)
{
    Value = First;
    Digits = Instrument.add<Label>(0, std::to_string(Value),
                                   TextStyle{.font = "digital-7 (italic).ttf", .size = 25, .bold = true});
    Digits->set_position(Position);
    Digits->set_colour(Ink);
}

} // namespace tindrel
