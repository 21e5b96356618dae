/*
 * Checks the two halves of the shop's level logic without running the mini-game: turning JSON into
 * levels, and planning which notes to pay with. Parse tests feed text in and look at the message
 * or the fields that come out. Plan tests build a level in code, ask PlanPayment for a winning or
 * losing list of sides, and compare it with an expected list or add it up with Paid. The shipped
 * level file goes through both halves, so an edit to its data can fail here.
 */
#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using namespace AutomatShoppingMiniGame;

// Casts plain numbers straight to the price enum and bypasses the parser, so callers must pass
// note values the enum knows: 10, 20, 50 or 100.
AutomatShoppingLevel Level(int total, int left, int mid, int right) {
    return {.saledObject = SaledObject::YellowStar,
            .leftStackPrice = static_cast<AutomatPriceTypes>(left),
            .midStackPrice = static_cast<AutomatPriceTypes>(mid),
            .rightStackPrice = static_cast<AutomatPriceTypes>(right),
            .totalPrice = total};
}

// Prices each side of the plan from the level itself, so the sum does not rely on the planner's
// own arithmetic. Left then Mid on piles of 10, 20 and 50 gives 30.
int Paid(const AutomatShoppingLevel& level, const std::vector<Side>& plan) {
    return std::accumulate(plan.begin(), plan.end(), 0,
                           [&level](int sum, Side side) { return sum + Value(level.PriceOf(side)); });
}

TEST(AutomatShoppingLevelTest, RejectsBadLevelDataNamingFileAndEntry) {
    const char* good = R"({"saledObject":"YellowStar","leftStackPrice":10,"midStackPrice":20,"rightStackPrice":50,"totalPrice":30})";
    struct Case {
        std::string Text;
        std::string Message;
    };
    // Messages are matched as substrings, so an entry may give just the stable part; for broken
    // JSON that is the file name. A price of 35 fails because piles of 20, 20 and 50 add up to
    // multiples of 10 only, while 190 fails on supply: three piles of six tens reach 180.
    const std::vector<Case> cases{
        {"{", "shop.json"},
        {R"({"levels":[]})", "shop.json: needs a non-empty \"levels\" list"},
        {R"({"levels":[3]})", "shop.json: level 0: not an object"},
        {std::string(R"({"levels":[)") + good + R"(,{"leftStackPrice":10,"midStackPrice":20,"rightStackPrice":50,"totalPrice":30}]})",
         "shop.json: level 1: missing \"saledObject\""},
        {R"({"levels":[{"saledObject":"Ruby","leftStackPrice":10,"midStackPrice":20,"rightStackPrice":50,"totalPrice":30}]})",
         "shop.json: level 0: unknown \"saledObject\" \"Ruby\""},
        {R"({"levels":[{"saledObject":"YellowStar","leftStackPrice":5,"midStackPrice":20,"rightStackPrice":50,"totalPrice":30}]})",
         "shop.json: level 0: \"leftStackPrice\" must be 10, 20, 50 or 100, not 5"},
        {R"({"levels":[{"saledObject":"YellowStar","leftStackPrice":10,"rightStackPrice":50,"totalPrice":30}]})",
         "shop.json: level 0: missing \"midStackPrice\""},
        {R"({"levels":[{"saledObject":"YellowStar","leftStackPrice":10,"midStackPrice":20,"rightStackPrice":50,"totalPrice":0}]})",
         "shop.json: level 0: \"totalPrice\" must be positive, not 0"},
        {R"({"levels":[{"saledObject":"YellowStar","leftStackPrice":20,"midStackPrice":20,"rightStackPrice":50,"totalPrice":35}]})",
         "shop.json: level 0: a price of 35 cannot be paid exactly with piles of 20, 20 and 50"},
        // Six notes of 10 are all a pile holds.
        {R"({"levels":[{"saledObject":"YellowStar","leftStackPrice":10,"midStackPrice":10,"rightStackPrice":10,"totalPrice":190}]})",
         "shop.json: level 0: a price of 190 cannot be paid exactly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        auto parsed = AutomatShoppingLevels::Parse(c.Text, "shop.json");
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.ErrorMessage().find(c.Message), std::string::npos) << parsed.ErrorMessage();
    }
    // The same entry stands first in the missing "saledObject" case above. Parsing it alone shows
    // that the error there comes from the second entry, level 1.
    auto ok = AutomatShoppingLevels::Parse(std::string(R"({"levels":[)") + good + "]}", "shop.json");
    ASSERT_TRUE(ok) << ok.ErrorMessage();
    EXPECT_EQ(ok.Value()[0].totalPrice, 30);
    EXPECT_EQ(ok.Value()[0].rightStackPrice, AutomatPriceTypes::Price_50);
}

TEST(AutomatShoppingLevelTest, ShippedLevelsAreWinnableLosableAndGrowInPrice) {
    auto levels = AutomatShoppingLevels::Load(AutomatShoppingLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 5u);
    // Starting at 0 lets the first level pass the price check, since a price must be positive.
    int lastPrice = 0;
    for (std::size_t i = 0; i < levels.Value().size(); ++i) {
        SCOPED_TRACE(i);
        const AutomatShoppingLevel& level = levels.Value()[i];
        auto win = PlanPayment(level, true);
        ASSERT_TRUE(win);
        EXPECT_EQ(Paid(level, *win), level.totalPrice);
        auto lose = PlanPayment(level, false);
        ASSERT_TRUE(lose);
        const int paid = Paid(level, *lose);
        const int remainder = level.totalPrice - paid;
        const auto prices = level.Denominations();
        // A remainder of exactly 0 would be a win, so it counts as neither kind of loss. With
        // piles of 20, 20 and 50 and a price of 30, paying one 20 leaves 10, which is below the
        // smallest note and can never be filled.
        EXPECT_TRUE(remainder < 0 || (remainder > 0 && remainder < *std::min_element(prices.begin(), prices.end())))
            << "the losing plan ends over the price or on an unfillable remainder";
        EXPECT_GE(level.totalPrice, lastPrice) << "prices do not fall along the list";
        lastPrice = level.totalPrice;
    }
}

TEST(AutomatShoppingLevelTest, PlansFollowTheMachinesRules) {
    // 30 from 10, 20, 50: one 20 and one 10 is the shortest exact payment.
    auto win = PlanPayment(Level(30, 10, 20, 50), true);
    ASSERT_TRUE(win);
    // Checks the length and the sum but not the order, since 10 then 20 pays as well as 20 then
    // 10.
    EXPECT_EQ(win->size(), 2u);
    EXPECT_EQ(Paid(Level(30, 10, 20, 50), *win), 30);
    // The quickest loss over-pays with the 50.
    EXPECT_EQ(PlanPayment(Level(30, 10, 20, 50), false), (std::vector<Side>{Side::Right}));
    // 40 from 20s and a 50 cannot be lost by a remainder nor by over-paying
    // with a 20 first; the 50 still over-pays.
    EXPECT_EQ(PlanPayment(Level(40, 20, 20, 50), false), (std::vector<Side>{Side::Right}));
    // 100 from three piles of 100 cannot be lost at all.
    EXPECT_FALSE(PlanPayment(Level(100, 100, 100, 100), false));
}

// After a wrong note the bot plans again from what the piles still hold.
TEST(AutomatShoppingLevelTest, APlanTakesOnlyTheNotesThePilesStillHold) {
    // Left holds the remaining notes in the order left, mid, right. An empty Plan means that no
    // exact payment exists.
    struct Case {
        NotesLeft Left;
        std::optional<std::vector<Side>> Plan;
    };
    const AutomatShoppingLevel level = Level(60, 20, 50, 10);
    // With full piles 50 + 10 is the shortest way to 60. Without tens a 50 would leave 10 open, so
    // three 20s are needed, and with just two 20s left neither 40 nor 50 can be completed. Six
    // tens make 60 exactly, five stop at 50. The lists compare in order, so Mid before Right is
    // part of what is expected.
    const Case cases[] = {
        {FullPiles, std::vector<Side>{Side::Mid, Side::Right}},
        {{6, 6, 0}, std::vector<Side>{Side::Left, Side::Left, Side::Left}},
        {{2, 6, 0}, std::nullopt},
        {{0, 0, 6}, std::vector<Side>(6, Side::Right)},
        {{0, 0, 5}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Left));
        EXPECT_EQ(PlanPayment(level, true, c.Left), c.Plan);
    }
    // Losing from piles of 20s alone takes three 20s past 50 with no 10 left.
    EXPECT_EQ(PlanPayment(Level(50, 20, 20, 10), false, {6, 6, 0}),
              (std::vector<Side>{Side::Left, Side::Left, Side::Left}));
}

} // namespace
