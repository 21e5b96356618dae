#include "engine/platform/BuildFolders.h"
#include "game/minigames/money_sorting/MoneySortingLevels.h"

#include <fmt/format.h>

namespace SortingMoneyMiniGame {

using Engine::Json;
using Engine::Result;

std::filesystem::path MoneySortingLevels::DefaultFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "money_sorting.json";
}

namespace {

Result<PriceTypes> ReadPrice(const Json& entry, const char* key, const std::string& where) {
    auto value = Engine::JsonUtil::GetInt(entry, key, where);
    if (!value) {
        return Result<PriceTypes>::Error(value.ErrorMessage());
    }
    auto price = PriceFromValue(value.Value());
    if (!price) {
        return Result<PriceTypes>::Error(
            fmt::format("{}: {} {} is not a denomination (50, 100, 200, 500, 1000)", where, key, value.Value()));
    }
    return Result<PriceTypes>::Ok(*price);
}

} // namespace

Result<MoneySortingLevels> MoneySortingLevels::Parse(const Json& json, std::string_view source, int noteCount) {
    using R = Result<MoneySortingLevels>;
    if (!json.is_object()) {
        return R::Error(fmt::format("{}: expected an object", source));
    }
    MoneySortingLevels data;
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
        SortingMoneyLevel level;
        auto first = ReadPrice(entry, "firstPrice", where);
        auto second = ReadPrice(entry, "secondPrice", where);
        auto third = ReadPrice(entry, "thirdPrice", where);
        for (const auto* price : {&first, &second, &third}) {
            if (!*price) {
                return R::Error(price->ErrorMessage());
            }
        }
        level.firstPrice = first.Value();
        level.secondPrice = second.Value();
        level.thirdPrice = third.Value();
        if (level.firstPrice == level.secondPrice || level.secondPrice == level.thirdPrice ||
            level.firstPrice == level.thirdPrice) {
            return R::Error(fmt::format("{}: the three piles must differ", where));
        }
        auto size = Engine::JsonUtil::GetInt(entry, "moneySize", where);
        if (!size) {
            return R::Error(size.ErrorMessage());
        }
        if (size.Value() < 1 || size.Value() > noteCount) {
            return R::Error(fmt::format("{}: moneySize {} is outside 1..{}", where, size.Value(), noteCount));
        }
        level.moneySize = size.Value();
        data.Levels.push_back(level);
    }
    return R::Ok(std::move(data));
}

Result<MoneySortingLevels> MoneySortingLevels::Load(const std::filesystem::path& file, int noteCount) {
    auto json = Engine::JsonUtil::ParseFile(file);
    if (!json) {
        return Result<MoneySortingLevels>::Error(json.ErrorMessage());
    }
    return Parse(json.Value(), file.filename().string(), noteCount);
}

} // namespace SortingMoneyMiniGame
