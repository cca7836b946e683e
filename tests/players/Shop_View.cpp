#include "tests/support/play.h"

namespace tindrel {
namespace {

// The hand goes from the wanted thing to the trolley.
void Move(Child& Kid)
{
    if (const auto Way = Kid.Watch_Hand(); Way && Way->first != Way->second)
        Kid.Drag(Way->first, Way->second);
}

const Enrolled Fruit({.Scene = "Fruit_Collection_View", .Level = 1, .Move = Move});
const Enrolled Food({.Scene = "Food_Collection_View", .Level = 1, .Move = Move});
const Enrolled Toys({.Scene = "Toy_Collection_View", .Level = 1, .Move = Move});

} // namespace
} // namespace tindrel
