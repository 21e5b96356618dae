/*
 * Turns the text of a level file into checked lists of shredder stations. Load reads the file and
 * hands its text to Parse, which has ParseLevel judge the entries. The first fault in an entry
 * yields an Error naming the place, so no partly filled level comes out of it. Nothing here keeps
 * state between calls.
 */
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <cmath>
#include <fmt/format.h>

namespace ThrowBulk {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<ThrowBulkLevel>;

Result<ThrowBulkLevel> ParseLevel(const Json& entry, const std::string& where) {
    // The order matters: the key is looked up once the entry is known to be an object that has it.
    if (!entry.is_object() || !entry.contains("stations") || !entry["stations"].is_array() ||
        entry["stations"].empty()) {
        return Result<ThrowBulkLevel>::Error(fmt::format("{}: needs a non-empty \"stations\" list", where));
    }
    const Json& stations = entry["stations"];
    if (static_cast<int>(stations.size()) > ThrowBulkLevels::MaxStations) {
        return Result<ThrowBulkLevel>::Error(
            fmt::format("{}: {} stations, more than {}", where, stations.size(), ThrowBulkLevels::MaxStations));
    }
    ThrowBulkLevel level;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Json& station = stations[i];
        if (!station.is_array() || station.size() != 2 || !station[0].is_number() || !station[1].is_number()) {
            return Result<ThrowBulkLevel>::Error(fmt::format("{}: station {}: not a pair [x, z]", where, i));
        }
        const Engine::Vec2 spot(station[0].get<float>(), station[1].get<float>());
        // Written as a negated "inside" so that NaN, which fails each comparison, is refused too.
        // The limits themselves count as inside: [1.6, 7.0] passes, while [0, 2.5] fails because
        // 2.5 is below 2.6.
        if (!(std::abs(spot.x) <= ThrowBulkLevels::MaxStationX && spot.y >= ThrowBulkLevels::MinStationZ &&
              spot.y <= ThrowBulkLevels::MaxStationZ)) {
            return Result<ThrowBulkLevel>::Error(fmt::format(
                "{}: station {}: [{}, {}] is out of reach (|x| <= {}, z {}..{})", where, i, spot.x, spot.y,
                ThrowBulkLevels::MaxStationX, ThrowBulkLevels::MinStationZ, ThrowBulkLevels::MaxStationZ));
        }
        level.Stations.push_back(spot);
    }
    return Result<ThrowBulkLevel>::Ok(std::move(level));
}

} // namespace

std::filesystem::path ThrowBulkLevels::DefaultFile() {
    return Utilities::LevelFile::AssetPath("throw_bulk_to_shredder.json");
}

Result<Levels> ThrowBulkLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<Levels::value_type>(text, sourceName, ParseLevel);
}

Result<Levels> ThrowBulkLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

// These spots skip ParseLevel, so keep them within its limits by hand: x 0 and 0.8 against 1.6, z
// 4 and 5 within 2.6 to 7.
ThrowBulkLevel ThrowBulkLevels::Fallback() { return {.Stations = {Engine::Vec2(0.0f, 4.0f), Engine::Vec2(0.8f, 5.0f)}}; }

} // namespace ThrowBulk
