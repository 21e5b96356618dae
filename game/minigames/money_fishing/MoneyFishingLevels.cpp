/*
 * Turns the level file's JSON into lists of banknote colours. Load reads the file and hands the
 * document to Parse, which checks each entry before adding it and stops at the first fault. The
 * result is all or nothing: one bad entry fails the whole file, with a message that names the
 * source, the entry and, for a bad colour, the note. Entry and note numbers in those messages
 * count from 0.
 */
#include "engine/platform/BuildFolders.h"
#include "game/minigames/money_fishing/MoneyFishingLevels.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneyFishing {

using Engine::Result;
using File = MoneyFishingLevels;

Result<File> MoneyFishingLevels::Parse(const Engine::Json& document, std::string_view sourceName) {
    const auto levels = document.is_object() ? document.find("levels") : document.end();
    if (!document.is_object() || levels == document.end() || !levels->is_array()) {
        return Result<File>::Error(fmt::format("{}: needs a \"levels\" list", sourceName));
    }
    if (levels->empty()) {
        return Result<File>::Error(fmt::format("{}: the \"levels\" list is empty", sourceName));
    }
    File parsed;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const std::string where = fmt::format("{}: entry {}", sourceName, i);
        const Engine::Json& entry = (*levels)[i];
        const auto notes = entry.is_object() ? entry.find("notes") : entry.end();
        if (!entry.is_object() || notes == entry.end() || !notes->is_array()) {
            return Result<File>::Error(fmt::format("{}: needs a \"notes\" list", where));
        }
        // With MaxNotes at 10, lists of 0 and of 11 notes are both refused, so a parsed level has
        // at least one note to catch.
        if (notes->empty() || static_cast<int>(notes->size()) > MaxNotes) {
            return Result<File>::Error(
                fmt::format("{}: needs 1 to {} notes, not {}", where, MaxNotes, notes->size()));
        }
        Level level;
        for (std::size_t n = 0; n < notes->size(); ++n) {
            const Engine::Json& note = (*notes)[n];
            // A note that is not a string becomes an empty name and falls through to the error
            // below, where dump() shows the raw value, such as 3 or null.
            const std::string name = note.is_string() ? note.get<std::string>() : std::string();
            if (name == "Green") {
                level.Notes.push_back(FishingDeckTypes::Green);
            } else if (name == "Pink") {
                level.Notes.push_back(FishingDeckTypes::Pink);
            } else {
                return Result<File>::Error(
                    fmt::format("{}: note {}: must be \"Green\" or \"Pink\", not {}", where, n, note.dump()));
            }
        }
        // Compared after the notes are read: a count of 3 beside two notes is an error, not a
        // correction.
        if (entry.contains("totalFishCount")) {
            auto count = Engine::JsonUtil::GetInt(entry, "totalFishCount", where);
            if (!count) {
                return Result<File>::Error(count.ErrorMessage());
            }
            if (count.Value() != static_cast<int>(level.Notes.size())) {
                return Result<File>::Error(fmt::format("{}: \"totalFishCount\" is {} but there are {} notes", where,
                                                         count.Value(), level.Notes.size()));
            }
        }
        parsed.Levels.push_back(std::move(level));
    }
    return Result<File>::Ok(std::move(parsed));
}

Result<File> MoneyFishingLevels::Load(const std::filesystem::path& file) {
    auto document = Engine::JsonUtil::ParseFile(file);
    if (!document) {
        return Result<File>::Error(document.ErrorMessage());
    }
    // Only the file's name goes into messages, not its folder.
    return Parse(document.Value(), file.filename().string());
}

std::filesystem::path MoneyFishingLevels::DefaultFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "money_fishing.json";
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
