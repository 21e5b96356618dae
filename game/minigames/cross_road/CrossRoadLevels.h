#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::CrossRoad {

// One shredder car of a level: the row of the road it drives in, where it
// starts, which way it sets off, how long one crossing from end to end takes
// and how long the car is.
struct CrossRoadCar {
    int Row = 1;
    float X = 0.0f;
    bool GoingLeft = true;
    float AnimTime = 4.0f;
    float Length = 1.2f;
};

// One authored level: the banknotes waiting in the queue, the rows to cross
// (the finish line lies after the last one) and the cars.
struct CrossRoadLevel {
    int Moneys = 4;
    int Rows = 4;
    std::vector<CrossRoadCar> Cars;
};

class CrossRoadLevels {
public:
    // One tap moves a banknote this far; row r of the road lies r steps
    // from the start.
    static constexpr float StepLength = 0.6f;
    // Cars turn round at +-RoadEnd.
    static constexpr float RoadEnd = 3.0f;
    // Half the size of a banknote's collider, across and along the road.
    static constexpr float MoneyHalfWidth = 0.25f;
    static constexpr float MoneyHalfDepth = 0.12f;
    static constexpr float JumpTime = 0.25f;
    static constexpr int MinMoneys = 3;
    static constexpr int MaxMoneys = 6;
    static constexpr int MinRows = 3;
    static constexpr int MaxRows = 16;
    static constexpr float ShortestAnimTime = 1.5f;
    static constexpr float LongestAnimTime = 12.0f;
    static constexpr float ShortestCar = 0.8f;
    static constexpr float LongestCar = 2.0f;
    // Each pass of a car must leave its row clear at least this long, so a
    // jump through it fits with room to spare.
    static constexpr float MinimumClearTime = 1.0f;

    CrossRoadLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"moneys", "rows", "cars": [{"row", "x", "goingLeft",
    // "animTime", "length"}, ...]}, ...]}; the message names the source and
    // the entry at fault.
    static Engine::Result<std::vector<CrossRoadLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<CrossRoadLevel>> Load(const std::filesystem::path& file);

    // How long one pass of the car keeps a banknote's place in its row
    // blocked, and how long its row then stays clear until the next pass.
    static float BlockedTime(const CrossRoadCar& car);
    static float ClearTime(const CrossRoadCar& car) { return car.AnimTime - BlockedTime(car); }

    // Used when the file cannot be read, so the level still plays.
    static CrossRoadLevel Fallback();
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
