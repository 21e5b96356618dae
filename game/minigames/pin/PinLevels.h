#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace PinMiniGame {

// One pull-the-pin level as the template builds it, in the level's upright
// plane (x right, y up; the bales never leave z = 0).
struct PinLevel {
    struct Box {
        Engine::Vec2 Center{0.0f};
        Engine::Vec2 Size{1.0f};
        float Angle = 0.0f; // degrees about z
    };
    struct PinDesc {
        Box Shape;
        Engine::Vec2 Pull{4.0f, 0.0f}; // where the pin goes, relative to its start
        bool Tutorial = false;        // the tutorial hand points at this pin
    };
    struct Bale {
        Engine::Vec2 Position{0.0f};
        bool Grey = false;
    };
    std::vector<Box> Walls;
    // Triggers at narrow necks that let bales slip through.
    std::vector<Box> Bottlenecks;
    std::vector<PinDesc> Pins;
    std::vector<Bale> Bales;
    Box Suitcase;
    Box Shredder;
    // Pins in the order that wins, and in an order that loses (empty when
    // the level cannot be lost). The autoplay bot follows them.
    std::vector<int> WinOrder;
    std::vector<int> FailOrder;
};

// Reads {"levels": [{walls, bottlenecks, pins, bales, suitcase, shredder, win, fail}]}.
// A level must have a green bale, and its orders must name its own pins,
// each at most once.
Engine::Result<std::vector<PinLevel>> ParsePinLevels(std::string_view text, std::string_view sourceName);
Engine::Result<std::vector<PinLevel>> LoadPinLevels(const std::filesystem::path& file);
std::filesystem::path DefaultPinLevelsFile();

} // namespace PinMiniGame
