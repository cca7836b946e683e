// The order in which things are asked for.
#pragma once

#include <vector>

namespace tindrel {

// Each of 1..Count once, in an order that depends only on the clock's second.
std::vector<int> generateRandom(int Count);

} // namespace tindrel
