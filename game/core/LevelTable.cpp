/*
 * Turns JSON text into a table of levels and checks that table against a level order. Load hands a
 * file's text to Parse, which runs ParseEntry on each entry in turn, and that runs ParseNote on
 * each banknote of a game-field level. The first error stops the work and is passed up as a
 * Result, so a caller receives a whole table or none. The position text grows on the way down,
 * from source to entry to banknote, and goes into the messages. CheckCovers and Find then work on
 * the finished table.
 */
#include "engine/platform/BuildFolders.h"
#include "game/core/LevelTable.h"

#include "engine/json/Json.h"
#include "game/minigames/framework/BanknoteLooks.h"

#include <fmt/format.h>
#include <set>

namespace GameMechBehaviours::Level {
namespace {

using Engine::Json;
using Engine::Result;

// One banknote of a game-field level: a type name ("Ok", "Doodled",
// "Fake"), or {"type": ..., "value": 50, "look": "FakeUVNoStrip"} where the
// look must be one the type can wear.
Result<std::pair<GameItems::MoneyTypes, GameItems::NoteDetails>> ParseNote(const Json& item, int levelValue,
                                                                          const std::string& where) {
    using Parsed = Result<std::pair<GameItems::MoneyTypes, GameItems::NoteDetails>>;
    // An object without "type" stands in for its own type name; not being a string, it leaves the
    // type empty and ends in the error below.
    const Json* typeName = item.is_object() && item.contains("type") ? &item["type"] : &item;
    const auto type = typeName->is_string() ? GameItems::ParseMoneyType(typeName->get<std::string>()) : std::nullopt;
    if (!type) {
        return Parsed::Error(fmt::format("{}: unknown banknote type {}", where, item.dump()));
    }
    // The note starts with the level's value, and a plain name keeps it: in a level of value 50,
    // "Ok" becomes a note of 50 with no look set.
    GameItems::NoteDetails details{.Value = levelValue};
    if (!item.is_object()) {
        return Parsed::Ok({*type, details});
    }
    // Unknown keys are refused because a misspelt "value" or "look" would otherwise leave the
    // default in place without a word.
    for (const auto& [key, value] : item.items()) {
        if (key != "type" && key != "value" && key != "look") {
            return Parsed::Error(fmt::format("{}: unknown field \"{}\"", where, key));
        }
    }
    if (item.contains("value")) {
        // The integer test has to come first: reading text as an int would throw, and 50.5 would
        // be cut to 50.
        if (!item["value"].is_number_integer() || !Utilities::BanknoteLooks::IsDenomination(item["value"].get<int>())) {
            return Parsed::Error(fmt::format("{}: \"value\" {} is not a denomination", where, item["value"].dump()));
        }
        details.Value = item["value"].get<int>();
    }
    if (item.contains("look")) {
        const Json& look = item["look"];
        // Each type is checked against its own set of looks, so a doodle's look on a Fake note
        // fails, and a note that is neither Doodled nor Fake can name no look at all.
        const bool fits = look.is_string() &&
                          ((*type == GameItems::MoneyTypes::Doodled && Utilities::BanknoteLooks::Doodle(look.get<std::string>())) ||
                           (*type == GameItems::MoneyTypes::Fake && Utilities::BanknoteLooks::Flaw(look.get<std::string>())));
        if (!fits) {
            return Parsed::Error(fmt::format("{}: look {} is not one a {} note can have", where, look.dump(),
                                             GameItems::MoneyTypeName(*type)));
        }
        details.Look = look.get<std::string>();
    }
    return Parsed::Ok({*type, std::move(details)});
}

// Reads the identifier first so that later messages can carry it: "entry 3" becomes "entry 3
// (Ba)". The kind then picks the branch, and each branch builds the LevelData with its own set of
// arguments.
Result<LevelData> ParseEntry(const Json& entry, const std::string& where, int fieldSize) {
    if (!entry.is_object()) {
        return Result<LevelData>::Error(fmt::format("{}: not an object", where));
    }
    auto idText = Engine::JsonUtil::GetString(entry, "id", where);
    if (!idText) {
        return Result<LevelData>::Error(idText.ErrorMessage());
    }
    const auto id = Enums::ParseLevelID(idText.Value());
    if (!id) {
        return Result<LevelData>::Error(fmt::format("{}: unknown level identifier \"{}\"", where, idText.Value()));
    }
    const std::string at = fmt::format("{} ({})", where, idText.Value());
    auto kindText = Engine::JsonUtil::GetString(entry, "kind", at);
    if (!kindText) {
        return Result<LevelData>::Error(kindText.ErrorMessage());
    }
    // The name is optional, and one that is not a string counts as empty instead of failing the
    // entry.
    const std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "";

    // Each path through this branch returns, so the code after it deals with mini-game kinds only.
    if (kindText.Value() == "GameField") {
        if (!entry.contains("money") || !entry["money"].is_array()) {
            return Result<LevelData>::Error(fmt::format("{}: a game-field level needs a \"money\" list", at));
        }
        const Json& money = entry["money"];
        if (money.empty()) {
            // A level without notes would never complete.
            return Result<LevelData>::Error(fmt::format("{}: the \"money\" list is empty", at));
        }
        // A full field is allowed: with a field of 10, ten notes pass and eleven are refused.
        if (static_cast<int>(money.size()) > fieldSize) {
            return Result<LevelData>::Error(
                fmt::format("{}: {} notes do not fit a field of {}", at, money.size(), fieldSize));
        }
        // The value for notes that give none of their own; without a "value" on the entry it stays
        // at the default.
        int levelValue = GameItems::NoteDetails::DefaultValue;
        if (entry.contains("value")) {
            if (!entry["value"].is_number_integer() || !Utilities::BanknoteLooks::IsDenomination(entry["value"].get<int>())) {
                return Result<LevelData>::Error(fmt::format("{}: \"value\" {} is not a denomination", at, entry["value"].dump()));
            }
            levelValue = entry["value"].get<int>();
        }
        // Both lists grow together, one element per banknote, so the same index in each describes
        // the same note, in the order of the "money" list.
        std::vector<GameItems::MoneyTypes> types;
        std::vector<GameItems::NoteDetails> notes;
        for (std::size_t i = 0; i < money.size(); ++i) {
            auto note = ParseNote(money[i], levelValue, fmt::format("{}: money {}", at, i));
            if (!note) {
                return Result<LevelData>::Error(note.ErrorMessage());
            }
            types.push_back(note.Value().first);
            notes.push_back(std::move(note.Value().second));
        }
        // The mini-game kind and the index -1 only fill their places here; the false flag is what
        // sets this level apart from a mini-game.
        return Result<LevelData>::Ok(LevelData(name, *id, false, std::move(types), Managers::MiniGameTypes::MoneySorting, -1, std::move(notes)));
    }

    const auto kind = Managers::ParseMiniGameType(kindText.Value());
    if (!kind) {
        return Result<LevelData>::Error(fmt::format("{}: unknown kind \"{}\"", at, kindText.Value()));
    }
    // A mini-game entry must give its "level", counted from 0. A "money" list on such an entry is
    // not read.
    auto index = Engine::JsonUtil::GetInt(entry, "level", at);
    if (!index) {
        return Result<LevelData>::Error(index.ErrorMessage());
    }
    if (index.Value() < 0) {
        return Result<LevelData>::Error(fmt::format("{}: negative mini-game level index {}", at, index.Value()));
    }
    return Result<LevelData>::Ok(LevelData(name, *id, true, {}, *kind, index.Value()));
}

} // namespace

Result<LevelTable> LevelTable::Parse(std::string_view text, std::string_view sourceName) {
    auto parsed = Engine::JsonUtil::Parse(text, sourceName);
    if (!parsed) {
        return Result<LevelTable>::Error(parsed.ErrorMessage());
    }
    const Json& root = parsed.Value();
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array()) {
        return Result<LevelTable>::Error(fmt::format("{}: expected an object with a \"levels\" list", sourceName));
    }
    LevelTable table;
    // The size must be known before the entries are read, since ParseEntry measures each deck
    // against it. A table without the field keeps the default of 10.
    if (root.contains("fieldSize")) {
        auto size = Engine::JsonUtil::GetInt(root, "fieldSize", sourceName);
        if (!size || size.Value() <= 0) {
            return Result<LevelTable>::Error(fmt::format("{}: \"fieldSize\" must be a positive integer", sourceName));
        }
        table.FieldSize = size.Value();
    }
    // Identifiers met so far, held as ints. An insert that adds nothing reveals a repeat: "Aa" at
    // entries 0 and 4 gives an error that names entry 4.
    std::set<int> seen;
    const Json& levels = root["levels"];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto entry = ParseEntry(levels[i], fmt::format("{}: entry {}", sourceName, i), table.FieldSize);
        if (!entry) {
            return Result<LevelTable>::Error(entry.ErrorMessage());
        }
        if (!seen.insert(static_cast<int>(entry.Value().LevelID())).second) {
            // The first entry of an identifier would win silently; say so instead.
            return Result<LevelTable>::Error(fmt::format("{}: entry {}: identifier \"{}\" is listed twice", sourceName,
                                                         i, Enums::LevelIDName(entry.Value().LevelID())));
        }
        // The entry is moved out last, after its identifier has been read for the duplicate check.
        table.Levels.push_back(std::move(entry).Value());
    }
    return Result<LevelTable>::Ok(std::move(table));
}

Result<LevelTable> LevelTable::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

std::filesystem::path LevelTable::DefaultFile() { return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "levels.json"; }

// Collects the missing names before failing, so one run shows them together. The order may repeat
// an identifier: for Aa, Ba, Ba and a table holding only Aa, the error names Ba once. Entries that
// the order does not use are not reported, and an empty order passes.
Engine::Status LevelTable::CheckCovers(const std::vector<Enums::LevelIDs>& order, std::string_view sourceName) const {
    std::vector<std::string> missing;
    for (const Enums::LevelIDs id : order) {
        const std::string name = Enums::LevelIDName(id);
        if (Find(id) == nullptr && std::find(missing.begin(), missing.end(), name) == missing.end()) {
            missing.push_back(name);
        }
    }
    if (missing.empty()) {
        return Engine::OkStatus();
    }
    return Engine::Status::Error(
        fmt::format("{}: no entry for the level order's identifiers {}", sourceName, fmt::join(missing, ", ")));
}

// Returns a pointer into Levels, or nullptr when the identifier has no entry. Adding or removing
// levels can leave an earlier pointer dangling. Parse refuses duplicates, so in a parsed table the
// first match is the only one.
const LevelData* LevelTable::Find(Enums::LevelIDs id) const {
    for (const LevelData& level : Levels) {
        if (level.LevelID() == id) {
            return &level;
        }
    }
    return nullptr;
}

} // namespace GameMechBehaviours::Level
