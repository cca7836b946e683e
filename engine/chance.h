// Every random draw comes from here, so that one seed repeats a whole run.
#pragma once

#include <cstdint>
#include <memory>

namespace tindrel {

class Chance final
{
public:
    explicit Chance(std::uint32_t seed);
    ~Chance();

    // A whole number, both ends included.
    int between(int least, int most);
    // From `least` up to, but not including, `most`.
    double real(double least, double most);

private:
    struct Twister;
    std::unique_ptr<Twister> twister_;
};

} // namespace tindrel
