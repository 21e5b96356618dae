#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::MoneyRun {

// One authored run. The track starts at z 0 and runs along +z to the finish
// line at Length; x runs across it within the track's half width.
struct MoneyRunLevel {
    struct Money {
        float X = 0.0f;
        float Z = 0.0f;
    };
    struct Shredder {
        float X = 0.0f;
        float Z = 0.0f;
        float Width = 1.0f;
    };
    float Length = 40.0f;
    // Running speed, units per second.
    float Speed = 6.0f;
    std::vector<Money> MoneyItems;
    std::vector<Shredder> Shredders;
};

class MoneyRunLevels {
public:
    static constexpr float TrackHalfWidth = 2.5f;
    // The runner's half size across and along the track, as the triggers see it.
    static constexpr float RunnerHalfWidth = 0.35f;
    static constexpr float ShredderDepth = 0.8f;
    static constexpr float MoneyHalfSize = 0.35f;
    // Room left for the runner beside a row of shredders, beyond its own width.
    static constexpr float MinimumGap = 0.3f;
    static constexpr float ShortestTrack = 15.0f;
    static constexpr float LongestTrack = 200.0f;
    static constexpr float SlowestSpeed = 2.0f;
    static constexpr float FastestSpeed = 14.0f;
    // Nothing stands on the first stretch, where the runner waits.
    static constexpr float ClearStart = 3.0f;

    MoneyRunLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"length", "speed", "money": [{"x", "z"}],
    // "shredders": [{"x", "z", "width"}]}]}. A level whose finish cannot be
    // reached (a row of shredders with no gap), or with money inside a
    // shredder, is rejected; the message names the source and the entry.
    static Engine::Result<std::vector<MoneyRunLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<MoneyRunLevel>> Load(const std::filesystem::path& file);

    static MoneyRunLevel Fallback();

    // The shredders whose z band (grown by the runner's depth) overlaps the
    // one of shredder `index`, chained, form a row the runner must pass at
    // once. Returns the x of the centre of the free lane nearest `fromX`
    // in that row, or nothing when the row leaves no lane.
    static std::optional<float> FreeLaneX(const MoneyRunLevel& level, std::size_t index, float fromX);
    // The indexes of the shredders in the row of shredder `index`.
    static std::vector<std::size_t> RowOf(const MoneyRunLevel& level, std::size_t index);
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
