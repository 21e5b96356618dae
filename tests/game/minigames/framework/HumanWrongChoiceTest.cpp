/*
 * Runs the real binary with the human-like bot on chosen levels of each listed kind and reads the
 * trace afterwards. A run must contain at least one wrong choice and no soft lock, and must
 * complete every level asked for. Whether some levels are lost then depends on the kind: at least
 * one where it can be lost, none where a wrong choice merely costs time.
 */
#include "BinaryRun.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// The human-like bot now and then chooses wrong in these kinds; what the
// wrong choice costs reaches the trace as any player's loss would.
struct Case {
    // Must match the kind as the trace writes it, and be unique in the list, because it also names
    // the test.
    std::string Kind;
    // Late levels, where one wrong choice is enough to lose.
    std::string Order;
    // Kept equal to the number of levels in Order: "Yk,Yl" goes with 2. The run must complete
    // exactly this many sessions.
    std::size_t Levels = 0;
    // Whether the kind can be lost at all; otherwise a wrong choice costs time.
    bool CanBeLost = true;
    // A run in which a wrong choice comes (the draws are seeded).
    int Seed = 3;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Kind << " " << c.Order; }

class HumanWrongChoiceTest : public ::testing::TestWithParam<Case> {};

TEST_P(HumanWrongChoiceTest, WrongChoicesAreTracedAndTheirLossesEndTheLevel) {
    const Case& c = GetParam();
    Testing::BinaryRun run{"human-wrong-" + c.Kind};
    ASSERT_EQ(run.Play(fmt::format("--autoplay=human --levels {} --level-order {}", c.Levels, c.Order), c.Seed), 0);
    EXPECT_TRUE(run.Trace("SoftLock").empty());
    // Without this check a run in which the bot happened to choose well would prove nothing about
    // wrong choices.
    EXPECT_FALSE(run.Trace("HumanWrongChoice").empty()) << "no wrong choice in " << c.Levels << " levels";
    const auto completed = run.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), c.Levels);
    std::size_t lost = 0;
    for (const auto& level : completed) {
        EXPECT_EQ(level["kind"], c.Kind);
        lost += level["success"].get<bool>() ? 0 : 1;
    }
    if (c.CanBeLost) {
        // One loss in the whole run is enough, as the bot doesn't choose wrong in every level.
        EXPECT_GT(lost, 0u) << "a wrong choice never cost a level";
    } else {
        EXPECT_EQ(lost, 0u);
    }
}

// An entry without a seed plays with 3. A change to a kind's random draws can move its wrong
// choices elsewhere, and the entry may then need another seed for one to come within its levels.
INSTANTIATE_TEST_SUITE_P(Kinds, HumanWrongChoiceTest,
                         ::testing::Values(Case{.Kind = "AutomatShopping", .Order = "Hg,Hh,Hi,Hj,Hk,Hl", .Levels = 6, .Seed = 2},
                                           Case{.Kind = "SMSMiniGame", .Order = "Sh,Si,Sj,Sk,Sl", .Levels = 5, .Seed = 1},
                                           Case{.Kind = "SortInBank", .Order = "Fi,Fj,Fk,Fl", .Levels = 4, .CanBeLost = false},
                                           Case{.Kind = "FlickMatch", .Order = "Dh,Di,Dj,Dk,Dl", .Levels = 5},
                                           Case{.Kind = "Pinata", .Order = "Yk,Yl", .Levels = 2, .CanBeLost = false},
                                           Case{.Kind = "MoneyIroning", .Order = "Eh,Ek,El", .Levels = 3, .CanBeLost = false},
                                           Case{.Kind = "Pin", .Order = "Ic,Id,Ie,If,Ig,Ih", .Levels = 6, .Seed = 6},
                                           Case{.Kind = "ThrowMoneyOnTime", .Order = "Pj,Pk,Pl", .Levels = 3, .Seed = 1},
                                           Case{.Kind = "CrossRoad", .Order = "Vj,Vk,Vl", .Levels = 3, .Seed = 1},
                                           Case{.Kind = "FillTheSack", .Order = "Lj,Lk,Ll", .Levels = 3, .Seed = 1},
                                           Case{.Kind = "MoneyRun", .Order = "Qj,Qk,Ql", .Levels = 3, .Seed = 1},
                                           Case{.Kind = "CupMoney", .Order = "Xj,Xk,Xl", .Levels = 3, .Seed = 2},
                                           Case{.Kind = "MoneySlicing", .Order = "Gj,Gk,Gl", .Levels = 3, .CanBeLost = false,
                                                .Seed = 2},
                                           Case{.Kind = "WobbleMoney", .Order = "Rk,Rl", .Levels = 2, .CanBeLost = false,
                                                .Seed = 1}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.Kind; });

} // namespace
