#include "tests/support/play.h"

namespace tindrel {
namespace {

// The hand goes from the wanted thing to the trolley, and shows nothing else.
const Enrolled Fruit({.Scene = "Fruit_Collection_View", .Level = 1, .Move = Copy_The_Hand});
const Enrolled Food({.Scene = "Food_Collection_View", .Level = 1, .Move = Copy_The_Hand});
const Enrolled Toys({.Scene = "Toy_Collection_View", .Level = 1, .Move = Copy_The_Hand});

} // namespace
} // namespace tindrel
