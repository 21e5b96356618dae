/*
 * Turns the shredding level file into a checked list of levels. LoadSMSMiniGameLevels hands the
 * file's text to ParseSMSMiniGameLevels, which reads the entries in order and stops at the first
 * bad one, so the caller gets either the full list or one error text, but no partial list.
 */
#include "engine/platform/BuildFolders.h"
#include "game/minigames/sms_shredding/SMSMiniGameLevels.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

namespace SMSMiniGame {

using Engine::Json;
using Levels = std::vector<SMSMiniGameLevels>;
using LevelsResult = Engine::Result<Levels>;

LevelsResult ParseSMSMiniGameLevels(std::string_view text, std::string_view sourceName, int maxMoneyCount) {
    auto parsed = Engine::JsonUtil::Parse(text, sourceName);
    if (!parsed) {
        return LevelsResult::Error(parsed.ErrorMessage());
    }
    const Json& root = parsed.Value();
    // The tests run left to right, so the lookup of "levels" happens only on an object that has
    // that key.
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array()) {
        return LevelsResult::Error(fmt::format("{}: expected an object with a \"levels\" list", sourceName));
    }
    const Json& list = root["levels"];
    if (list.empty()) {
        return LevelsResult::Error(fmt::format("{}: the \"levels\" list is empty", sourceName));
    }
    Levels levels;
    levels.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Entries are counted from 0 in the error texts, so "level 2" is the third one in the
        // file.
        const std::string where = fmt::format("{}: level {}", sourceName, i);
        if (!list[i].is_object()) {
            return LevelsResult::Error(fmt::format("{}: not an object", where));
        }
        auto count = Engine::JsonUtil::GetInt(list[i], "moneyCount", where);
        if (!count) {
            return LevelsResult::Error(count.ErrorMessage());
        }
        auto needed = Engine::JsonUtil::GetInt(list[i], "minimumScoreAmount", where);
        if (!needed) {
            return LevelsResult::Error(needed.ErrorMessage());
        }
        // The upper limit comes from the caller because it is the number of notes the scene holds.
        if (count.Value() < 1 || count.Value() > maxMoneyCount) {
            return LevelsResult::Error(
                fmt::format("{}: moneyCount {} is outside 1..{}", where, count.Value(), maxMoneyCount));
        }
        if (needed.Value() < 1) {
            return LevelsResult::Error(fmt::format("{}: minimumScoreAmount {} is below 1", where, needed.Value()));
        }
        // Both numbers are in range by now, so this catches pairs such as 6 needed out of 5 notes.
        if (needed.Value() > count.Value()) {
            return LevelsResult::Error(fmt::format("{}: minimumScoreAmount {} cannot be reached with {} notes", where,
                                                   needed.Value(), count.Value()));
        }
        auto seconds =
            Engine::JsonUtil::GetNumberOr(list[i], "slideSeconds", where, SMSMiniGameLevels::DefaultSlideSeconds);
        if (!seconds) {
            return LevelsResult::Error(seconds.ErrorMessage());
        }
        const float slide = static_cast<float>(seconds.Value());
        // Written as a negated range so that a NaN, which fails both comparisons, is rejected too.
        // The bounds themselves, 0.25 and 2.0, are accepted.
        if (!(slide >= SMSMiniGameLevels::FastestSlideSeconds && slide <= SMSMiniGameLevels::SlowestSlideSeconds)) {
            return LevelsResult::Error(fmt::format("{}: slideSeconds {} is outside {}..{}", where, seconds.Value(),
                                                   SMSMiniGameLevels::FastestSlideSeconds,
                                                   SMSMiniGameLevels::SlowestSlideSeconds));
        }
        levels.push_back({.moneyCount = count.Value(), .minimumScoreAmount = needed.Value(), .slideSeconds = slide});
    }
    return LevelsResult::Ok(std::move(levels));
}

LevelsResult LoadSMSMiniGameLevels(const std::filesystem::path& file, int maxMoneyCount) {
    return Engine::JsonUtil::ReadAndParse(
        file, [maxMoneyCount](std::string_view text, std::string_view sourceName) { return ParseSMSMiniGameLevels(text, sourceName, maxMoneyCount); });
}

// The kind record repeats this file name in its LevelFile field, so a rename has to be made in
// both places.
std::filesystem::path DefaultSMSMiniGameLevelsFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "sms_shredding.json";
}

} // namespace SMSMiniGame
