/*
 * Shuffles the numbers 1 to Count by drawing from a shrinking pool.
 */
#include "shell/mechanics/random_order.h"

#include "engine/runtime.h"

#include <cstdlib>
#include <numeric>

namespace tindrel {

std::vector<int> generateRandom(int Count)
{
    std::vector<int> Pool(Count);
    std::iota(Pool.begin(), Pool.end(), 1);
    std::vector<int> Order;
    while (!Pool.empty()) {
        std::srand(static_cast<unsigned>(wall_clock()));
        // The picked number goes to the back, where pop_back removes it, so none is drawn twice.
        std::swap(Pool[std::rand() % Pool.size()], Pool.back());
        Order.push_back(Pool.back());
        Pool.pop_back();
    }
    return Order;
}

} // namespace tindrel
