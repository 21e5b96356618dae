#include "../framework/LevelFileRefusals.h"
#include "game/minigames/money_fishing/MoneyFishingLevels.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using GameMechBehaviours::MiniGames::MoneyFishing::FishingDeckTypes;
using GameMechBehaviours::MiniGames::MoneyFishing::MoneyFishingLevels;

TEST(MoneyFishingLevelsTest, BadDocumentsAreRefusedWithWhereAndWhat) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {R"({})", "money_fishing.json: needs a \"levels\" list"},
        {R"({"levels": []})", "money_fishing.json: the \"levels\" list is empty"},
        {R"({"levels": [{"notes": ["Green"]}, {}]})", "money_fishing.json: entry 1: needs a \"notes\" list"},
        {R"({"levels": [{"notes": []}]})", "money_fishing.json: entry 0: needs 1 to 10 notes, not 0"},
        {R"({"levels": [{"notes": ["Green","Green","Green","Green","Green","Green","Green","Green","Green","Green","Pink"]}]})",
         "money_fishing.json: entry 0: needs 1 to 10 notes, not 11"},
        {R"({"levels": [{"notes": ["Green", "Blue"]}]})",
         "money_fishing.json: entry 0: note 1: must be \"Green\" or \"Pink\", not \"Blue\""},
        {R"({"levels": [{"notes": ["Green", "Pink"], "totalFishCount": 3}]})",
         "money_fishing.json: entry 0: \"totalFishCount\" is 3 but there are 2 notes"},
        {R"({"levels": [{"notes": ["Pink"], "totalFishCount": "1"}]})",
         "money_fishing.json: entry 0: \"totalFishCount\" must be a whole number"},
    };
    // Each text is good JSON: a reader's error would not be the case's message.
    Testing::ExpectEachRefused(cases, [](const std::string& text) {
        auto document = Engine::JsonUtil::Parse(text, "test");
        return document ? MoneyFishingLevels::Parse(document.Value(), "money_fishing.json")
                        : Engine::Result<MoneyFishingLevels>::Error(document.ErrorMessage());
    });
}

// How hard a pond is: first its notes, then how often the colour changes
// from one note to the next round the ring, each change a carry to the
// other suitcase. A pond holds at most ten notes, so among ponds of one
// size the one with more changes comes later.
std::pair<std::size_t, int> Difficulty(const std::vector<FishingDeckTypes>& notes) {
    int changes = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        changes += notes[i] != notes[(i + 1) % notes.size()] ? 1 : 0;
    }
    return {notes.size(), changes};
}

TEST(MoneyFishingLevelsTest, TheAuthoredLevelsLoadAndEachIsHarderThanTheOneBefore) {
    EXPECT_LT(Difficulty({FishingDeckTypes::Pink, FishingDeckTypes::Pink, FishingDeckTypes::Green, FishingDeckTypes::Green}),
              Difficulty({FishingDeckTypes::Green, FishingDeckTypes::Pink, FishingDeckTypes::Green, FishingDeckTypes::Pink}))
        << "two carries to the other suitcase are fewer than four";
    auto loaded = MoneyFishingLevels::Load(MoneyFishingLevels::DefaultFile());
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    const auto& levels = loaded.Value().Levels;
    ASSERT_GE(levels.size(), 12u);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(Difficulty(levels[i].Notes), Difficulty(levels[i - 1].Notes));
    }
}

} // namespace
