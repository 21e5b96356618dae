/*
 * Reads the level list from JSON, with the shared deck-file code handling the file and ReadLevel()
 * checking each entry. Errors travel back as results that name the entry, so a bad level is
 * reported rather than clamped.
 */
#include "game/minigames/money_ironing/MoneyIroningLevels.h"

#include "game/minigames/framework/DeckLevelFile.h"
#include "game/minigames/framework/LevelFile.h"

#include <fmt/format.h>

namespace IroningMoneyMiniGame {

using Engine::Json;
using R = Engine::Result<MoneyIroningLevels>;

namespace {

Engine::Result<MoneyIroningLevels::IroningMoneyLevel> ReadLevel(const Json& entry, const std::string& where,
                                                                int noteCount) {
    using Level = Engine::Result<MoneyIroningLevels::IroningMoneyLevel>;
    // The note count is the upper limit here, so that a level cannot ask for more notes than the
    // deck has.
    auto size = Utilities::DeckLevelFile::MoneySize(entry, where, noteCount);
    if (!size) {
        return Level::Error(size.ErrorMessage());
    }
    auto texels =
        Engine::JsonUtil::GetIntOr(entry, "fullPaintTexels", where, IroningMoneyMiniGameManager::DefaultFullPaintTexels);
    if (!texels) {
        return Level::Error(texels.ErrorMessage());
    }
    // Both ends are allowed: 10000 and 18500 pass, 9999 and 18501 are errors. The default of 16500
    // lies inside the range.
    if (texels.Value() < MoneyIroningLevels::MinFullPaintTexels || texels.Value() > MoneyIroningLevels::MaxFullPaintTexels) {
        return Level::Error(fmt::format("{}: fullPaintTexels {} is outside {}..{}", where, texels.Value(),
                                        MoneyIroningLevels::MinFullPaintTexels, MoneyIroningLevels::MaxFullPaintTexels));
    }
    return Level::Ok({.moneySize = size.Value(), .fullPaintTexels = texels.Value()});
}

} // namespace

std::filesystem::path MoneyIroningLevels::DefaultFile() { return Utilities::LevelFile::AssetPath("money_ironing.json"); }

R MoneyIroningLevels::Parse(const Json& json, std::string_view source, int noteCount) {
    // Parse() and Load() share ReadLevel(), so levels from memory and from disk obey the same
    // limits.
    return Utilities::DeckLevelFile::Parse<MoneyIroningLevels>(
        json, source, [noteCount](const Json& entry, const std::string& where) { return ReadLevel(entry, where, noteCount); });
}

R MoneyIroningLevels::Load(const std::filesystem::path& file, int noteCount) {
    return Utilities::DeckLevelFile::Load<MoneyIroningLevels>(
        file, [noteCount](const Json& entry, const std::string& where) { return ReadLevel(entry, where, noteCount); });
}

} // namespace IroningMoneyMiniGame
