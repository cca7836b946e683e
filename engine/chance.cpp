/*
 * Takes every number from one Mersenne Twister, so each draw shifts what later ones give.
 */
#include "engine/chance.h"

#include <random>

namespace tindrel {

struct Chance::Twister
{
    std::mt19937 next;
};

Chance::Chance(std::uint32_t seed) : twister_(std::make_unique<Twister>(Twister{std::mt19937(seed)})) {}

Chance::~Chance() = default;

int Chance::between(int least, int most)
{
    return std::uniform_int_distribution(least, most)(twister_->next);
}

double Chance::real(double least, double most)
{
    // Dividing by 2^32 keeps the fraction below 1: a draw of 2^31 between 10 and 20 gives 15.
    return least + (most - least) * (static_cast<double>(twister_->next()) / 4294967296.0);
}

} // namespace tindrel
