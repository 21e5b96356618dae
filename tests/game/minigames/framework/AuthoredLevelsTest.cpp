#include "engine/json/Json.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/MiniGameKinds.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

using Engine::Json;
using GameMechBehaviours::MiniGames::MiniGameKind;
using GameMechBehaviours::MiniGames::MiniGameKinds;

// A player who replays a kind should not meet the same level again soon.
constexpr std::size_t LevelsPerKind = 12;

// The wheel and the merge board play the same rules whatever the index.
const std::set<std::string> IgnoreTheLevelIndex = {"WheelOfFortune", "MergeGems"};

// Every value in a level by its place: "/walls/2/x" -> -2.75. A list counts
// place by place, so moving a wall, reordering a row or adding an item all
// count as layout changes.
void Flatten(const Json& value, const std::string& place, std::map<std::string, Json>& out) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            Flatten(it.value(), place + "/" + it.key(), out);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            Flatten(value[i], fmt::format("{}/{}", place, i), out);
        }
    } else {
        out[place] = value;
    }
}

// How many values differ between two levels, a value only one of them sets
// included.
std::size_t Differences(const Json& a, const Json& b) {
    std::map<std::string, Json> left;
    std::map<std::string, Json> right;
    Flatten(a, "", left);
    Flatten(b, "", right);
    std::size_t count = 0;
    for (const auto& [place, value] : left) {
        const auto other = right.find(place);
        count += other == right.end() || other->second != value ? 1 : 0;
    }
    for (const auto& [place, value] : right) {
        count += left.contains(place) ? 0 : 1;
    }
    return count;
}

// What keeps a kind's levels from being worth replaying; empty when they are.
std::string Shortfall(const Json& levels) {
    if (!levels.is_array()) {
        return "no \"levels\" list";
    }
    if (levels.size() < LevelsPerKind) {
        return fmt::format("{} levels, not {}", levels.size(), LevelsPerKind);
    }
    for (std::size_t i = 1; i < levels.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (Differences(levels[i], levels[j]) < 2) {
                return fmt::format("level {} is level {} with at most one value changed", i, j);
            }
        }
    }
    return {};
}

TEST(AuthoredLevelsTest, DifferencesCountEveryValueByItsPlace) {
    struct Case {
        const char* A;
        const char* B;
        std::size_t Differences;
    };
    const Case cases[] = {
        {R"({"hits": 8})", R"({"hits": 8})", 0},
        {R"({"hits": 8})", R"({"hits": 12})", 1},
        {R"({"hits": 8})", R"({"hits": 8, "speed": 2})", 1},
        {R"({"bars": [30, 20]})", R"({"bars": [20, 30]})", 2},
        {R"({"bars": [30, 20]})", R"({"bars": [30, 20, 10]})", 1},
        {R"({"walls": [{"x": 1, "y": 2}]})", R"({"walls": [{"x": 1, "y": 3}]})", 1},
        {R"({"walls": [{"x": 1, "y": 2}]})", R"({"walls": [{"x": 2, "y": 3}]})", 2},
        {R"({"groups": [[1, 2], [0, 0]]})", R"({"groups": [[2, 1], [0, 0]]})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} vs {}", c.A, c.B));
        auto a = Engine::JsonUtil::Parse(c.A, "a");
        auto b = Engine::JsonUtil::Parse(c.B, "b");
        ASSERT_TRUE(a && b);
        EXPECT_EQ(Differences(a.Value(), b.Value()), c.Differences);
        EXPECT_EQ(Differences(b.Value(), a.Value()), c.Differences);
    }
}

TEST(AuthoredLevelsTest, EveryKindHasTwelveLevelsThatEachDifferInMoreThanOneValue) {
    for (const MiniGameKind* kind : MiniGameKinds()) {
        const std::string name(kind->Name);
        if (IgnoreTheLevelIndex.contains(name)) {
            continue;
        }
        SCOPED_TRACE(fmt::format("{} ({})", name, kind->LevelFile));
        auto document = Engine::JsonUtil::ParseFile(Utilities::LevelFile::AssetPath(kind->LevelFile));
        ASSERT_TRUE(document) << document.ErrorMessage();
        const Json& root = document.Value();
        const std::string shortfall = Shortfall(root.is_object() && root.contains("levels") ? root["levels"] : Json());
        EXPECT_EQ(shortfall, "");
    }
}

} // namespace
