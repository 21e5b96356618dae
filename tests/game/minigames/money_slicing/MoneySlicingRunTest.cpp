#include "../framework/KindRun.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Managers::MiniGameTypes;
using Testing::KindRun;

// The bot cuts every note on a seam; playing to lose ruins the notes, but
// the level still ends well.
[[maybe_unused]] const bool Registered = Testing::KindRuns::Add([] {
    return std::vector<KindRun>{
        {.Name = "Win",
         .Type = MiniGameTypes::MoneySlicing,
         .Letters = "abc",
         .Seed = 3,
         .Score = [](std::size_t i) { return 10 * std::array{9, 12, 15}[i]; },
         .Check =
             [](const Testing::BinaryRun& run, const std::vector<Json>&) {
                 for (const Json& cut : run.Trace("MoneySlicingCut")) {
                     EXPECT_TRUE(cut["clean"].get<bool>());
                 }
             }},
        {.Name = "Fail", .Type = MiniGameTypes::MoneySlicing, .Win = false, .Letters = "a", .Seed = 3,
         .Score = [](std::size_t) { return -90; }},
    };
});

} // namespace
