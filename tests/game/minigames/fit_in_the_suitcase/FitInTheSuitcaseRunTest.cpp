#include "../framework/KindRun.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseLevels.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

using Engine::Json;
using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot packs every authored level by pointer input. Nothing can be lost,
// so playing to fail drops each item on a wrong slot first and still packs.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    using FitInTheSuitcaseMiniGame::FitInTheSuitcaseLevels;
    auto loaded = FitInTheSuitcaseLevels::Load(FitInTheSuitcaseLevels::DefaultFile());
    const auto levels = loaded ? loaded.Value() : std::remove_cvref_t<decltype(loaded.Value())>{};
    std::size_t items = 0;
    for (const auto& level : levels) {
        items += level.Items.size();
    }
    const std::size_t count = levels.size();
    return std::vector<KindRun>{
        {.Name = "Win",
         .Type = MiniGameTypes::SuitCaseInPlacement,
         .Letters = Testing::FirstLetters(count),
         .Options = "--level-timeout 60",
         .Score = [levels](std::size_t i) { return 10 * static_cast<int>(levels[i].Items.size()); },
         // Each item settles once, and each suitcase shuts once.
         .Check =
             [items, count](const Testing::BinaryRun& run, const std::vector<Json>&) {
                 const auto triggers = run.Trace("AnimatorTrigger");
                 const auto countOf = [&](const std::string& objectPrefix, const char* trigger) {
                     return static_cast<std::size_t>(std::count_if(triggers.begin(), triggers.end(), [&](const Json& t) {
                         return t["trigger"] == trigger && t["object"].get<std::string>().rfind(objectPrefix, 0) == 0;
                     }));
                 };
                 EXPECT_EQ(countOf("Item", "Place"), items);
                 EXPECT_EQ(countOf("Item", "Appear"), items);
                 EXPECT_EQ(countOf("Suitcase", "Enter"), count);
                 EXPECT_EQ(countOf("Suitcase", "Exit"), count);
             }},
        {.Name = "Fail",
         .Type = MiniGameTypes::SuitCaseInPlacement,
         .Win = false,
         .Letters = "ab",
         .Options = "--level-timeout 60",
         .Score = [](std::size_t i) { return i == 0 ? 50 : 70; },
         // One wrong drop for each of the twelve items.
         .Events = {{"HapticPlayed", 12, "kind", "Failure"}}},
    };
});

} // namespace
