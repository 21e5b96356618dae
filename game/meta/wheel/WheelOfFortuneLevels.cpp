/*
 * Reads the payouts of both wheels from JSON text and reports the first fault as an error Result.
 * Load passes a file's text through Parse, which checks the root and then each wheel; a config
 * comes out only when both wheels pass, so amounts from the file are never mixed with default
 * ones.
 */
#include "engine/platform/BuildFolders.h"
#include "game/meta/wheel/WheelOfFortuneLevels.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MetaGames::Wheel {
namespace {

using Engine::Json;
using Engine::Result;

Result<std::array<int, 6>> ParseWheel(const Json& root, const char* key, std::string_view source) {
    using Amounts = std::array<int, 6>;
    // The order matters: the key is looked up only once it is known to exist. Five or seven
    // amounts are refused too, as the wheel has exactly six slices.
    if (!root.contains(key) || !root[key].is_array() || root[key].size() != 6) {
        return Result<Amounts>::Error(fmt::format("{}: \"{}\" needs a list of six amounts", source, key));
    }
    Amounts amounts{};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const Json& value = root[key][i];
        if (!value.is_number_integer()) {
            return Result<Amounts>::Error(fmt::format("{}: {} slice {}: not a whole number", source, key, i));
        }
        // Read wide, so an amount too big for an int, such as 3000000000, reaches the range check
        // whole. The narrowing below then loses nothing, as the value is at most 100000.
        const auto amount = value.get<long long>();
        if (amount < 1 || amount > WheelOfFortuneLevels::MaxPayout) {
            return Result<Amounts>::Error(fmt::format("{}: {} slice {}: {} is outside 1..{}", source, key, i, amount,
                                                      WheelOfFortuneLevels::MaxPayout));
        }
        amounts[i] = static_cast<int>(amount);
    }
    return Result<Amounts>::Ok(amounts);
}

} // namespace

std::filesystem::path WheelOfFortuneLevels::DefaultFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "wheel_of_fortune.json";
}

Result<WheelOfFortuneConfig> WheelOfFortuneLevels::Parse(std::string_view text, std::string_view sourceName) {
    auto json = Engine::JsonUtil::Parse(text, sourceName);
    if (!json) {
        return Result<WheelOfFortuneConfig>::Error(json.ErrorMessage());
    }
    const Json& root = json.Value();
    if (!root.is_object()) {
        return Result<WheelOfFortuneConfig>::Error(fmt::format("{}: not an object", sourceName));
    }
    WheelOfFortuneConfig config;
    auto soft = ParseWheel(root, "softWheel", sourceName);
    if (!soft) {
        return Result<WheelOfFortuneConfig>::Error(soft.ErrorMessage());
    }
    auto mega = ParseWheel(root, "megaWheel", sourceName);
    if (!mega) {
        return Result<WheelOfFortuneConfig>::Error(mega.ErrorMessage());
    }
    config.SoftWheel = soft.Value();
    config.MegaWheel = mega.Value();
    return Result<WheelOfFortuneConfig>::Ok(config);
}

Result<WheelOfFortuneConfig> WheelOfFortuneLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

} // namespace GameMechBehaviours::MetaGames::Wheel
