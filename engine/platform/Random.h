// Random: uniformly random unsigned 32-bit numbers from a seedable generator, so that runs with
// the same seed are the same run.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : generator_(seed) {}

    void seed(std::uint32_t value) { generator_.seed(value); }
    std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }

private:
    std::mt19937 generator_;
};

} // namespace engine
