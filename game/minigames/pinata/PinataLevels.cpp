/*
 * Turns a JSON level list into two parallel vectors, hit goals and hit powers, and refuses the
 * whole document at the first bad entry. Load reads the file and hands the result to Parse, with
 * the bare file name as the prefix for error messages. Both answer through Result, so a caller
 * gets either a complete set of levels or one message.
 */
#include "engine/platform/BuildFolders.h"
#include "game/minigames/pinata/PinataLevels.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::Pinata {

using Engine::Result;

Result<PinataLevels> PinataLevels::Parse(const Engine::Json& document, std::string_view sourceName) {
    // For a non-object, end() is just a filler; the is_object test below short-circuits before it
    // is compared.
    const auto levels = document.is_object() ? document.find("levels") : document.end();
    if (!document.is_object() || levels == document.end() || !levels->is_array()) {
        return Result<PinataLevels>::Error(fmt::format("{}: needs a \"levels\" list", sourceName));
    }
    if (levels->empty()) {
        return Result<PinataLevels>::Error(fmt::format("{}: the \"levels\" list is empty", sourceName));
    }
    PinataLevels parsed;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const std::string where = fmt::format("{}: entry {}", sourceName, i);
        const Engine::Json& entry = (*levels)[i];
        if (!entry.is_object()) {
            return Result<PinataLevels>::Error(fmt::format("{}: not an object", where));
        }
        auto hits = Engine::JsonUtil::GetInt(entry, "hits", where);
        if (!hits) {
            return Result<PinataLevels>::Error(hits.ErrorMessage());
        }
        if (hits.Value() < 1 || hits.Value() > MaxHits) {
            return Result<PinataLevels>::Error(
                fmt::format("{}: \"hits\" must be 1 to {}, not {}", where, MaxHits, hits.Value()));
        }
        auto number = Engine::JsonUtil::GetNumberOr(entry, "hitPower", where, DefaultHitPower);
        if (!number) {
            return Result<PinataLevels>::Error(number.ErrorMessage());
        }
        const float power = static_cast<float>(number.Value());
        // Written as a negated range test so that NaN, which fails every comparison, is refused as
        // well.
        if (!(power >= MinHitPower && power <= MaxHitPower)) {
            return Result<PinataLevels>::Error(fmt::format("{}: \"hitPower\" must be {} to {}, not {}", where,
                                                           MinHitPower, MaxHitPower, number.Value()));
        }
        // Both values are added together, after both checks, so one index fits both vectors even
        // when "hitPower" was left out and took the default.
        parsed.ScoreGoals.push_back(hits.Value());
        parsed.HitPowers.push_back(power);
    }
    return Result<PinataLevels>::Ok(std::move(parsed));
}

Result<PinataLevels> PinataLevels::Load(const std::filesystem::path& file) {
    auto document = Engine::JsonUtil::ParseFile(file);
    if (!document) {
        return Result<PinataLevels>::Error(document.ErrorMessage());
    }
    return Parse(document.Value(), file.filename().string());
}

std::filesystem::path PinataLevels::DefaultFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "pinata.json";
}

} // namespace GameMechBehaviours::MiniGames::Pinata
