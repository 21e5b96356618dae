#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The one source of game randomness. Seeded from --seed, so a headless run
// with a seed plays the same way every time. The draws are computed here from
// the raw generator output, not through the standard distributions, whose
// results differ between standard libraries.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        _seed = seed;
        _engine.seed(seed);
    }
    std::uint64_t CurrentSeed() const { return _seed; }

    // [0, 1)
    double NextDouble() { return static_cast<double>(_engine() >> 11) * (1.0 / 9007199254740992.0); }
    // [0, 1]
    float Value() { return static_cast<float>(static_cast<double>(_engine() >> 40) / 16777215.0); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
    }
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) {
        return minInclusive + (maxInclusive - minInclusive) * Value();
    }
    bool Chance(double probability) { return NextDouble() < probability; }

private:
    // Unbiased integer below span (span > 0).
    std::uint64_t Below(std::uint64_t span) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        std::uint64_t draw = _engine();
        while (draw >= limit) {
            draw = _engine();
        }
        return draw % span;
    }

    std::mt19937_64 _engine;
    std::uint64_t _seed = 0;
};

} // namespace Engine
