#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace FillTheSack {

// The pipe's pour states: where the nozzle is (world x) over the pour.
// Notes leave the nozzle for EmitSeconds; the state runs FallSeconds
// longer, so the last notes land before the pour is over and decided.
struct PipePour {
    struct Key {
        float Time = 0.0f;
        float X = 0.0f;
    };
    std::string_view Name;
    float EmitSeconds = 4.0f;
    // Glided between linearly; a quick glide reads as a jump.
    std::vector<Key> Keys;
};

class PipePours {
public:
    // Time for a note to fall from the nozzle into the sack's mouth, with
    // a margin.
    static constexpr float FallSeconds = 1.0f;
    // The nozzle stays within the sack's reach.
    static constexpr float MaxNozzleX = 0.7f;

    PipePours() = delete;

    static std::span<const PipePour> All();
    // nullptr for a name the pipe does not have.
    static const PipePour* Find(std::string_view name);
    static float StateLength(const PipePour& pour) { return pour.EmitSeconds + FallSeconds; }
};

} // namespace FillTheSack
