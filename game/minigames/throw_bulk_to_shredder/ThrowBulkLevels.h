#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace ThrowBulk {

// One authored level: the floor spots (x, z from the throwing hand) the
// shredder visits in turn, one move after each bundle it swallows.
struct ThrowBulkLevel {
    std::vector<Engine::Vec2> Stations;
};

class ThrowBulkLevels {
public:
    // Inside what the camera shows and what a pull can reach.
    static constexpr float MaxStationX = 1.6f;
    static constexpr float MinStationZ = 2.6f;
    static constexpr float MaxStationZ = 7.0f;
    static constexpr int MaxStations = 6;

    ThrowBulkLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"stations": [[x, z], ...]}, ...]}; the message names
    // the source and the entry at fault.
    static Engine::Result<std::vector<ThrowBulkLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<ThrowBulkLevel>> Load(const std::filesystem::path& file);
    // Used when the file cannot be read, so the level still plays.
    static ThrowBulkLevel Fallback();
};

} // namespace ThrowBulk
