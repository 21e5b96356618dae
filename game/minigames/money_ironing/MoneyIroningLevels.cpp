#include "engine/platform/BuildFolders.h"
#include "game/minigames/money_ironing/MoneyIroningLevels.h"

#include <fmt/format.h>

namespace IroningMoneyMiniGame {

using Engine::Json;
using R = Engine::Result<MoneyIroningLevels>;

std::filesystem::path MoneyIroningLevels::DefaultFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "money_ironing.json";
}

R MoneyIroningLevels::Parse(const Json& json, std::string_view source, int noteCount) {
    if (!json.is_object()) {
        return R::Error(fmt::format("{}: expected an object", source));
    }
    MoneyIroningLevels data;
    auto score = Engine::JsonUtil::GetInt(json, "scoreAmount", source);
    if (!score) {
        return R::Error(score.ErrorMessage());
    }
    if (score.Value() <= 0) {
        return R::Error(fmt::format("{}: scoreAmount must be positive, got {}", source, score.Value()));
    }
    data.ScoreAmount = score.Value();
    const auto levels = json.find("levels");
    if (levels == json.end() || !levels->is_array() || levels->empty()) {
        return R::Error(fmt::format("{}: levels must be a non-empty array", source));
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const Json& entry = (*levels)[i];
        const std::string where = fmt::format("{}: level {}", source, i);
        if (!entry.is_object()) {
            return R::Error(fmt::format("{}: expected an object", where));
        }
        auto size = Engine::JsonUtil::GetInt(entry, "moneySize", where);
        if (!size) {
            return R::Error(size.ErrorMessage());
        }
        if (size.Value() < 1 || size.Value() > noteCount) {
            return R::Error(fmt::format("{}: moneySize {} is outside 1..{}", where, size.Value(), noteCount));
        }
        auto texels = Engine::JsonUtil::GetIntOr(entry, "fullPaintTexels", where,
                                                 IroningMoneyMiniGameManager::DefaultFullPaintTexels);
        if (!texels) {
            return R::Error(texels.ErrorMessage());
        }
        if (texels.Value() < MinFullPaintTexels || texels.Value() > MaxFullPaintTexels) {
            return R::Error(fmt::format("{}: fullPaintTexels {} is outside {}..{}", where, texels.Value(),
                                        MinFullPaintTexels, MaxFullPaintTexels));
        }
        data.Levels.push_back({.moneySize = size.Value(), .fullPaintTexels = texels.Value()});
    }
    return R::Ok(std::move(data));
}

R MoneyIroningLevels::Load(const std::filesystem::path& file, int noteCount) {
    auto json = Engine::JsonUtil::ParseFile(file);
    if (!json) {
        return R::Error(json.ErrorMessage());
    }
    return Parse(json.Value(), file.filename().string(), noteCount);
}

} // namespace IroningMoneyMiniGame
