/*
 * Reads the levels of the cross road game from JSON and refuses values the game could not play.
 * Load hands the file's text to Parse, which has ParseLevel check an entry, and ParseLevel in turn
 * calls ParseCar for its cars. The first problem ends the parsing of that level and is passed up
 * as an error result with the place in its text. BlockedTime and Fallback work without a file.
 */
#include "game/minigames/cross_road/CrossRoadLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <cmath>
#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::CrossRoad {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<CrossRoadLevel>;

Result<float> ReadNumber(const Json& object, const char* key, const std::string& where, float low, float high) {
    auto number = Engine::JsonUtil::GetNumber(object, key, where);
    if (!number) {
        return Result<float>::Error(number.ErrorMessage());
    }
    const auto value = static_cast<float>(number.Value());
    // Written as a negated range check so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(value >= low && value <= high)) {
        return Result<float>::Error(fmt::format("{}: {} {} is outside {}..{}", where, key, value, low, high));
    }
    return Result<float>::Ok(value);
}

// Both limits are allowed values, as in ReadNumber. A wrong value is an error and is not pulled
// into the range.
Result<int> ReadInt(const Json& object, const char* key, const std::string& where, int low, int high) {
    auto number = Engine::JsonUtil::GetInt(object, key, where);
    if (!number) {
        return number;
    }
    if (number.Value() < low || number.Value() > high) {
        return Result<int>::Error(fmt::format("{}: {} {} is outside {}..{}", where, key, number.Value(), low, high));
    }
    return number;
}

// Fills the car field by field and stops at the first bad one. With 4 rows, a car may stand in
// rows 1 to 3.
Result<CrossRoadCar> ParseCar(const Json& entry, int rows, const std::string& where) {
    if (!entry.is_object()) {
        return Result<CrossRoadCar>::Error(fmt::format("{}: not an object", where));
    }
    CrossRoadCar car;
    // The start row and the finish row are pavement.
    auto row = ReadInt(entry, "row", where, 1, rows - 1);
    if (!row) {
        return Result<CrossRoadCar>::Error(row.ErrorMessage());
    }
    car.Row = row.Value();
    auto x = ReadNumber(entry, "x", where, -CrossRoadLevels::RoadEnd, CrossRoadLevels::RoadEnd);
    if (!x) {
        return Result<CrossRoadCar>::Error(x.ErrorMessage());
    }
    car.X = x.Value();
    auto goingLeft = Engine::JsonUtil::GetBool(entry, "goingLeft", where);
    if (!goingLeft) {
        return Result<CrossRoadCar>::Error(goingLeft.ErrorMessage());
    }
    car.GoingLeft = goingLeft.Value();
    auto time = ReadNumber(entry, "animTime", where, CrossRoadLevels::ShortestAnimTime, CrossRoadLevels::LongestAnimTime);
    if (!time) {
        return Result<CrossRoadCar>::Error(time.ErrorMessage());
    }
    car.AnimTime = time.Value();
    auto length = ReadNumber(entry, "length", where, CrossRoadLevels::ShortestCar, CrossRoadLevels::LongestCar);
    if (!length) {
        return Result<CrossRoadCar>::Error(length.ErrorMessage());
    }
    car.Length = length.Value();
    // Has to wait until the fields are read, because it judges the car as a whole: a length and a
    // time can each be in range and still leave too short a gap together.
    if (CrossRoadLevels::ClearTime(car) < CrossRoadLevels::MinimumClearTime) {
        return Result<CrossRoadCar>::Error(fmt::format(
            "{}: the row is clear for only {:.2f} s between passes, less than {} s", where,
            CrossRoadLevels::ClearTime(car), CrossRoadLevels::MinimumClearTime));
    }
    return Result<CrossRoadCar>::Ok(car);
}

// The row count must be read before the cars, since it limits their rows and sizes the table of
// taken ones.
Result<CrossRoadLevel> ParseLevel(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        return Result<CrossRoadLevel>::Error(fmt::format("{}: not an object", where));
    }
    CrossRoadLevel level;
    auto moneys = ReadInt(entry, "moneys", where, CrossRoadLevels::MinMoneys, CrossRoadLevels::MaxMoneys);
    if (!moneys) {
        return Result<CrossRoadLevel>::Error(moneys.ErrorMessage());
    }
    level.Moneys = moneys.Value();
    auto rows = ReadInt(entry, "rows", where, CrossRoadLevels::MinRows, CrossRoadLevels::MaxRows);
    if (!rows) {
        return Result<CrossRoadLevel>::Error(rows.ErrorMessage());
    }
    level.Rows = rows.Value();
    // The order of the tests matters: the key is looked up only once it is known to exist, and its
    // emptiness only once it is an array.
    if (!entry.contains("cars") || !entry["cars"].is_array() || entry["cars"].empty()) {
        return Result<CrossRoadLevel>::Error(fmt::format("{}: needs a non-empty \"cars\" list", where));
    }
    const Json& cars = entry["cars"];
    // Indexed by row. ParseCar lets through at most Rows - 1, so the index below stays inside.
    std::vector<bool> taken(static_cast<std::size_t>(level.Rows), false);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        auto car = ParseCar(cars[i], level.Rows, fmt::format("{}: car {}", where, i));
        if (!car) {
            return Result<CrossRoadLevel>::Error(car.ErrorMessage());
        }
        // One car a row: two would drive through each other at the ends.
        const auto row = static_cast<std::size_t>(car.Value().Row);
        if (taken[row]) {
            return Result<CrossRoadLevel>::Error(
                fmt::format("{}: car {}: row {} has a car already", where, i, car.Value().Row));
        }
        taken[row] = true;
        level.Cars.push_back(car.Value());
    }
    return Result<CrossRoadLevel>::Ok(std::move(level));
}

} // namespace

std::filesystem::path CrossRoadLevels::DefaultFile() {
    return Utilities::LevelFile::AssetPath("cross_road.json");
}

Result<Levels> CrossRoadLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<Levels::value_type>(text, sourceName, ParseLevel);
}

Result<Levels> CrossRoadLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

// The overlap lasts from the car's front reaching the near edge of the note until its tail leaves
// the far edge, hence the car's length plus the note's full width. Twice the AnimTime means half
// the speed and twice the blocked time. AnimTime must not be zero.
float CrossRoadLevels::BlockedTime(const CrossRoadCar& car) {
    // The car covers 2 * RoadEnd in AnimTime; the banknote's place is
    // blocked while the two overlap across the road.
    const float speed = 2.0f * RoadEnd / car.AnimTime;
    return (car.Length + 2.0f * MoneyHalfWidth) / speed;
}

// Built directly, without the checks above, so changes here must keep to the limits by hand.
// Fields not named keep the defaults of CrossRoadCar.
CrossRoadLevel CrossRoadLevels::Fallback() {
    return CrossRoadLevel{.Moneys = 4, .Rows = 4, .Cars = {CrossRoadCar{.Row = 2, .X = -1.0f}}};
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
