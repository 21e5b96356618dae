/*
 * Reads the duel's levels from JSON and refuses values that break the dial's rules. Load reads a
 * file and hands its text to Parse, which gives ParseLevel to the shared level reader; ParseLevel
 * in turn calls ParseDial for each dial. The first problem ends the parse of a level with an error
 * that starts with its place in the file, so no half-filled level is returned.
 */
#include "game/minigames/money_slap/MoneySlapLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneySlap {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<MoneySlapLevel>;

// Narrows to float here, so the range checks that follow judge the value that is actually stored.
Result<float> ReadNumber(const Json& object, const char* key, const std::string& where) {
    auto number = Engine::JsonUtil::GetNumber(object, key, where);
    if (!number) {
        return Result<float>::Error(number.ErrorMessage());
    }
    return Result<float>::Ok(static_cast<float>(number.Value()));
}

Result<DialThresholds> ParseDial(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        return Result<DialThresholds>::Error(fmt::format("{}: not an object", where));
    }
    DialThresholds dial;
    // Pairs each key with the field it fills, so one loop reads all four and a failed read of any
    // of them rejects the dial.
    const std::pair<const char*, float*> fields[] = {
        {"yellow0", &dial.Yellow0}, {"green", &dial.Green}, {"yellow1", &dial.Yellow1}, {"red1", &dial.Red1}};
    for (const auto& [key, target] : fields) {
        auto value = ReadNumber(entry, key, where);
        if (!value) {
            return Result<DialThresholds>::Error(value.ErrorMessage());
        }
        *target = value.Value();
    }
    // Written as a negated chain so that a NaN, which fails every comparison, is refused too. The
    // strict steps keep the yellow and green bands from being empty: 20, 38, 38, 68 is rejected.
    // Only the red ends may shrink to nothing, with yellow0 at 0 or red1 at the full sweep.
    // ReturnAnimKey relies on this order.
    if (!(0.0f <= dial.Yellow0 && dial.Yellow0 < dial.Green && dial.Green < dial.Yellow1 && dial.Yellow1 < dial.Red1 &&
          dial.Red1 <= MoneySlapLevels::SweepDegrees)) {
        return Result<DialThresholds>::Error(fmt::format(
            "{}: thresholds must rise within 0..{}: yellow0 {} < green {} < yellow1 {} < red1 {}", where,
            MoneySlapLevels::SweepDegrees, dial.Yellow0, dial.Green, dial.Yellow1, dial.Red1));
    }
    // Rising thresholds alone would allow a sliver of green; a band from 38 to 50 counts as 12
    // degrees here.
    if (dial.Yellow1 - dial.Green < MoneySlapLevels::MinimumGreenDegrees) {
        return Result<DialThresholds>::Error(fmt::format("{}: the green band is {} degrees, less than {}", where,
                                                         dial.Yellow1 - dial.Green,
                                                         MoneySlapLevels::MinimumGreenDegrees));
    }
    return Result<DialThresholds>::Ok(dial);
}

Result<MoneySlapLevel> ParseLevel(const Json& entry, const std::string& where) {
    if (!entry.is_object()) {
        return Result<MoneySlapLevel>::Error(fmt::format("{}: not an object", where));
    }
    MoneySlapLevel level;
    auto time = ReadNumber(entry, "indicatorTime", where);
    if (!time) {
        return Result<MoneySlapLevel>::Error(time.ErrorMessage());
    }
    level.IndicatorTime = time.Value();
    // Both limits are allowed values, and the negated form again turns a NaN away.
    if (!(level.IndicatorTime >= MoneySlapLevels::ShortestIndicatorTime &&
          level.IndicatorTime <= MoneySlapLevels::LongestIndicatorTime)) {
        return Result<MoneySlapLevel>::Error(fmt::format("{}: indicatorTime {} is outside {}..{} seconds", where,
                                                         level.IndicatorTime, MoneySlapLevels::ShortestIndicatorTime,
                                                         MoneySlapLevels::LongestIndicatorTime));
    }
    auto skin = Engine::JsonUtil::GetInt(entry, "skin", where);
    if (!skin) {
        return Result<MoneySlapLevel>::Error(skin.ErrorMessage());
    }
    // Skins count from 0, so SkinCount itself is already out of range.
    if (skin.Value() < 0 || skin.Value() >= MoneySlapLevels::SkinCount) {
        return Result<MoneySlapLevel>::Error(
            fmt::format("{}: skin {} is not one of 0..{}", where, skin.Value(), MoneySlapLevels::SkinCount - 1));
    }
    level.Skin = skin.Value();
    // The key is looked up only after contains has confirmed it, because reading a missing key of
    // a const object is not allowed.
    if (!entry.contains("dials") || !entry["dials"].is_array() || entry["dials"].empty()) {
        return Result<MoneySlapLevel>::Error(fmt::format("{}: needs a non-empty \"dials\" list", where));
    }
    const Json& dials = entry["dials"];
    // The count is checked before any dial is parsed, so too long a list is reported as such and
    // not by a fault in one of its dials.
    if (static_cast<int>(dials.size()) > MoneySlapLevels::MaxDials) {
        return Result<MoneySlapLevel>::Error(
            fmt::format("{}: {} dials, more than {}", where, dials.size(), MoneySlapLevels::MaxDials));
    }
    for (std::size_t i = 0; i < dials.size(); ++i) {
        // The dial's number is added to the place and counts from 0, so an error in the third dial
        // names dial 2.
        auto dial = ParseDial(dials[i], fmt::format("{}: dial {}", where, i));
        if (!dial) {
            return Result<MoneySlapLevel>::Error(dial.ErrorMessage());
        }
        // Dials keep the order of the file.
        level.Dials.push_back(dial.Value());
    }
    return Result<MoneySlapLevel>::Ok(std::move(level));
}

} // namespace

std::filesystem::path MoneySlapLevels::DefaultFile() {
    return Utilities::LevelFile::AssetPath("money_slap.json");
}

Result<Levels> MoneySlapLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<Levels::value_type>(text, sourceName, ParseLevel);
}

// Parse is passed on as the callback, so text from a file goes through the same checks as text
// handed in directly.
Result<Levels> MoneySlapLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

// Needs no file: one dial with the default thresholds. It does not pass through ParseLevel, so
// changed values have to be kept within the limits by hand.
MoneySlapLevel MoneySlapLevels::Fallback() { return MoneySlapLevel{.IndicatorTime = 1.2f, .Skin = 0, .Dials = {DialThresholds{}}}; }

} // namespace GameMechBehaviours::MiniGames::MoneySlap
