/*
 * Turns the level JSON into checked level data, so that the table can deal stages without testing
 * them again. Load parses the file and hands the result to Parse, which walks levels and stages
 * and leaves points and wads to ReadPoint and ReadStage. The first problem ends the parse with a
 * message naming its place, and no partial data comes back. Fallback builds its level in code and
 * skips these checks.
 */
#include "engine/platform/BuildFolders.h"
#include "game/minigames/merge_money/MergeMoneyLevels.h"

#include <fmt/format.h>

namespace MergeMoneyMiniGame {

using Engine::Json;
using Engine::Result;

std::filesystem::path MergeMoneyLevels::DefaultFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "merge_money.json";
}

namespace {

// Three outcomes: a missing key is fine and gives an empty optional, three numbers give a point,
// and anything else is an error. The caller can thus tell a level without tutorial points from one
// with bad ones.
Result<std::optional<Engine::Vec3>> ReadPoint(const Json& entry, const char* key, const std::string& where) {
    using R = Result<std::optional<Engine::Vec3>>;
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return R::Ok(std::nullopt);
    }
    if (!found->is_array() || found->size() != 3 || !(*found)[0].is_number() || !(*found)[1].is_number() ||
        !(*found)[2].is_number()) {
        return R::Error(fmt::format("{}: {} must be three numbers", where, key));
    }
    return R::Ok(Engine::Vec3((*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()));
}

Result<StageData> ReadStage(const Json& entry, NumericTypes goal, const std::string& where) {
    using R = Result<StageData>;
    if (!entry.is_array() || entry.size() != static_cast<std::size_t>(WadsPerStage)) {
        return R::Error(fmt::format("{}: expected an array of {} face values", where, WadsPerStage));
    }
    StageData stage;
    int sum = 0;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        // The integer test comes first, so 2.5 or a string ends as an error here and is never
        // converted.
        const std::optional<NumericTypes> value =
            entry[i].is_number_integer() ? NumericFromValue(entry[i].get<int>()) : std::nullopt;
        if (!value) {
            return R::Error(fmt::format("{}: wad {} is not a face value (2, 4, ... 256)", where, i));
        }
        // The manager delivers a goal wad only as the result of a merge and ignores the release of
        // one that already has the goal value, so none may be dealt.
        if (ValueOf(*value) >= ValueOf(goal)) {
            return R::Error(fmt::format("{}: wad {} ({}) is not below the goal {}", where, i, ValueOf(*value),
                                        ValueOf(goal)));
        }
        sum += ValueOf(*value);
        stage.stageNumericValues.push_back(*value);
    }
    // With a goal of 16, six wads of 2 add up to 12 and are refused; swapping one 2 for an 8 gives
    // 18 and passes.
    if (sum < ValueOf(goal)) {
        return R::Error(fmt::format("{}: the wads add up to {}, which can never merge into {}", where, sum,
                                    ValueOf(goal)));
    }
    return R::Ok(std::move(stage));
}

} // namespace

Result<MergeMoneyLevels> MergeMoneyLevels::Parse(const Json& json, std::string_view source) {
    using R = Result<MergeMoneyLevels>;
    if (!json.is_object()) {
        return R::Error(fmt::format("{}: expected an object", source));
    }
    const auto levels = json.find("levels");
    if (levels == json.end() || !levels->is_array() || levels->empty()) {
        return R::Error(fmt::format("{}: levels must be a non-empty array", source));
    }
    MergeMoneyLevels data;
    // The index goes into the error text and counts from 0, as do the stage and wad indexes.
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const Json& entry = (*levels)[i];
        const std::string where = fmt::format("{}: level {}", source, i);
        if (!entry.is_object()) {
            return R::Error(fmt::format("{}: expected an object", where));
        }
        MergeMoneyLevelData level;
        auto goal = Engine::JsonUtil::GetInt(entry, "goal", where);
        if (!goal) {
            return R::Error(goal.ErrorMessage());
        }
        const std::optional<NumericTypes> goalType = NumericFromValue(goal.Value());
        // A goal of 2 would be a wad already on the table: nothing to merge.
        if (!goalType || *goalType == NumericTypes::_2) {
            return R::Error(fmt::format("{}: goal {} is not a face value from 4 to 256", where, goal.Value()));
        }
        level.goalNumericValue = *goalType;
        const auto stages = entry.find("stages");
        if (stages == entry.end() || !stages->is_array() || stages->empty()) {
            return R::Error(fmt::format("{}: stages must be a non-empty array", where));
        }
        // Each stage fills one place in the suitcase, so a seventh stage would have nowhere to put
        // its wad.
        if (stages->size() > static_cast<std::size_t>(MaxStagesPerLevel)) {
            return R::Error(fmt::format("{}: {} stages, more than the suitcase's {}", where, stages->size(),
                                        MaxStagesPerLevel));
        }
        for (std::size_t s = 0; s < stages->size(); ++s) {
            auto stage = ReadStage((*stages)[s], level.goalNumericValue, fmt::format("{}: stage {}", where, s));
            if (!stage) {
                return R::Error(stage.ErrorMessage());
            }
            level.StagesInLevel.push_back(std::move(stage.Value()));
        }
        // Both points are read before either is checked; if both are bad, the start is the one
        // reported.
        auto start = ReadPoint(entry, "tutorialStart", where);
        auto end = ReadPoint(entry, "tutorialEnd", where);
        if (!start) {
            return R::Error(start.ErrorMessage());
        }
        if (!end) {
            return R::Error(end.ErrorMessage());
        }
        // The tutorial hand uses the points only as a pair, so a lone one is refused here and not
        // silently ignored later.
        if (start.Value().has_value() != end.Value().has_value()) {
            return R::Error(fmt::format("{}: tutorialStart and tutorialEnd come together", where));
        }
        level.tutorialStart = start.Value();
        level.tutorialEnd = end.Value();
        data.Levels.push_back(std::move(level));
    }
    return R::Ok(std::move(data));
}

// This data does not pass through Parse, so an edit must keep the rules by hand. Both stages here
// hold six wads below 8 that add up to 16, twice the goal.
MergeMoneyLevels MergeMoneyLevels::Fallback() {
    using enum NumericTypes;
    MergeMoneyLevels data;
    data.Levels.push_back({.goalNumericValue = _8,
                           .StagesInLevel = {{.stageNumericValues = {_2, _4, _2, _4, _2, _2}},
                                             {.stageNumericValues = {_4, _2, _2, _4, _2, _2}}}});
    return data;
}

Result<MergeMoneyLevels> MergeMoneyLevels::Load(const std::filesystem::path& file) {
    auto json = Engine::JsonUtil::ParseFile(file);
    if (!json) {
        return Result<MergeMoneyLevels>::Error(json.ErrorMessage());
    }
    return Parse(json.Value(), file.filename().string());
}

} // namespace MergeMoneyMiniGame
