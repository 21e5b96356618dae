/*
 * Turns the level file into checked levels and answers questions about a level's shuffle. Load
 * reads the file and hands its text to Parse, which runs ParseLevel on the entries.
 * LevelController later indexes by the places given here without checking them, so the range
 * checks in ParseLevel are what keep those lookups in bounds.
 */
#include "game/minigames/money_cup/MoneyCupLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneyCup {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<MoneyCupLevel>;

// Stops at the first fault and returns its message, prefixed with where. The suitcase count is
// checked first because the money's place and the swaps are measured against it.
Result<MoneyCupLevel> ParseLevel(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        return Result<MoneyCupLevel>::Error(fmt::format("{}: not an object", where));
    }
    MoneyCupLevel level;
    auto suitcases = Engine::JsonUtil::GetInt(entry, "suitcases", where);
    if (!suitcases) {
        return Result<MoneyCupLevel>::Error(suitcases.ErrorMessage());
    }
    level.Suitcases = suitcases.Value();
    if (level.Suitcases < MoneyCupLevels::MinSuitcases || level.Suitcases > MoneyCupLevels::MaxSuitcases) {
        return Result<MoneyCupLevel>::Error(fmt::format("{}: suitcases {} is outside {}..{}", where, level.Suitcases,
                                                        MoneyCupLevels::MinSuitcases, MoneyCupLevels::MaxSuitcases));
    }
    auto money = Engine::JsonUtil::GetInt(entry, "money", where);
    if (!money) {
        return Result<MoneyCupLevel>::Error(money.ErrorMessage());
    }
    level.Money = money.Value();
    if (level.Money < 0 || level.Money >= level.Suitcases) {
        return Result<MoneyCupLevel>::Error(
            fmt::format("{}: money {} is not one of the places 0..{}", where, level.Money, level.Suitcases - 1));
    }
    auto swapTime = Engine::JsonUtil::GetNumber(entry, "swapTime", where);
    if (!swapTime) {
        return Result<MoneyCupLevel>::Error(swapTime.ErrorMessage());
    }
    level.SwapTime = static_cast<float>(swapTime.Value());
    // Written as a negated range so that a value that is not a number fails as well.
    if (!(level.SwapTime >= MoneyCupLevels::ShortestSwap && level.SwapTime <= MoneyCupLevels::LongestSwap)) {
        return Result<MoneyCupLevel>::Error(fmt::format("{}: swapTime {} is outside {}..{} seconds", where,
                                                        level.SwapTime, MoneyCupLevels::ShortestSwap,
                                                        MoneyCupLevels::LongestSwap));
    }
    if (!entry.contains("swaps") || !entry["swaps"].is_array() || entry["swaps"].empty()) {
        return Result<MoneyCupLevel>::Error(fmt::format("{}: needs a non-empty \"swaps\" list", where));
    }
    const Json& swaps = entry["swaps"];
    if (static_cast<int>(swaps.size()) > MoneyCupLevels::MaxSwaps) {
        return Result<MoneyCupLevel>::Error(
            fmt::format("{}: {} swaps, more than {}", where, swaps.size(), MoneyCupLevels::MaxSwaps));
    }
    for (std::size_t i = 0; i < swaps.size(); ++i) {
        const Json& swap = swaps[i];
        if (!swap.is_array() || swap.size() != 2 || !swap[0].is_number_integer() || !swap[1].is_number_integer()) {
            return Result<MoneyCupLevel>::Error(fmt::format("{}: swap {}: needs two places [a, b]", where, i));
        }
        const int a = swap[0].get<int>();
        const int b = swap[1].get<int>();
        // Both places must exist and differ: with 3 suitcases [0, 2] passes, while [0, 3] and [1,
        // 1] are refused.
        if (a < 0 || b < 0 || a >= level.Suitcases || b >= level.Suitcases || a == b) {
            return Result<MoneyCupLevel>::Error(fmt::format("{}: swap {}: [{}, {}] are not two different places of 0..{}",
                                                            where, i, a, b, level.Suitcases - 1));
        }
        level.Swaps.emplace_back(a, b);
    }
    // The separate limits on swaps and swap time do not bound the total. At 0.8 s a swap, 7 swaps
    // take 1.2 + 5.6 = 6.8 s and pass, but 8 take 7.6 s and are refused.
    if (MoneyCupLevels::ShuffleTime(level) > MoneyCupLevels::LongestShuffle) {
        return Result<MoneyCupLevel>::Error(fmt::format("{}: the shuffle takes {:.2f} s, longer than {} s", where,
                                                        MoneyCupLevels::ShuffleTime(level),
                                                        MoneyCupLevels::LongestShuffle));
    }
    return Result<MoneyCupLevel>::Ok(std::move(level));
}

} // namespace

std::filesystem::path MoneyCupLevels::DefaultFile() {
    return Utilities::LevelFile::AssetPath("money_cup.json");
}

Result<Levels> MoneyCupLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<Levels::value_type>(text, sourceName, ParseLevel);
}

Result<Levels> MoneyCupLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

// LevelController uses this as the length of the shuffle clip, so the first swap there must start
// at IntroTime and the swaps must follow without gaps.
float MoneyCupLevels::ShuffleTime(const MoneyCupLevel& level) {
    return IntroTime + level.SwapTime * static_cast<float>(level.Swaps.size());
}

// Follows the money through the swaps in order; a swap that does not touch its place leaves it
// alone. For the fallback level it goes from 1 to 0, stays through {1, 2}, then goes from 0 to 2.
int MoneyCupLevels::FinalMoneyPlace(const MoneyCupLevel& level) {
    int place = level.Money;
    for (const auto& [a, b] : level.Swaps) {
        if (place == a) {
            place = b;
        } else if (place == b) {
            place = a;
        }
    }
    return place;
}

// Does not pass through ParseLevel, so these numbers have to keep its limits by hand. The shuffle
// takes 1.2 + 3 * 0.8 = 3.6 s.
MoneyCupLevel MoneyCupLevels::Fallback() {
    return MoneyCupLevel{.Suitcases = 3, .Money = 1, .SwapTime = 0.8f, .Swaps = {{0, 1}, {1, 2}, {0, 2}}};
}

} // namespace GameMechBehaviours::MiniGames::MoneyCup
