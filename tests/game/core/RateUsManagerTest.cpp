/*
 * Plays levels to their end and checks at which of them the rating prompt opens and what its
 * answers leave in the store. A level end is simulated by raising LevelSessionCompleted; stepping
 * time then lets the overlays run and the next level begin. An offer is a level end at which the
 * prompt might open, and offers are counted apart from actual shows. State and both counters live
 * in the store, which is why one test can rebuild the scene and carry on.
 */
#include "../ui/ScreensFixture.h"

#include "game/ui/AndroidRateUs.h"

namespace Testing {
namespace {

using Managers::LevelManager;
using UI::Overlays::AndroidRateUs;

class RateUsManagerTest : public ScreensFixture {
protected:
    AndroidRateUs& Prompt() { return *Screens->GetOverlayUI<AndroidRateUs>(UI::OverlayTypes::AndroidRateUsOverlayUI); }
    // Ends the current level and lets the level-end popup move on; true
    // when the prompt opened at that level's end.
    bool FinishLevel(bool success = true) {
        LevelManager::LevelSessionCompleted.Raise(success);
        // Read before any time is stepped, so the prompt has to open within the event itself.
        const bool opened = Screens->IsOverlayOpen(UI::OverlayTypes::AndroidRateUsOverlayUI);
        if (opened) {
            // The button is tapped only after the opening time has run out; the extra 0.05 s
            // covers frame rounding.
            StepSeconds(AndroidRateUs::OpeningSeconds + 0.05);
            TapButton(*Prompt().GetLinks().NoThanksButton);
            StepSeconds(AndroidRateUs::EndingSeconds + 0.05);
            EXPECT_FALSE(Screens->IsOverlayOpen(UI::OverlayTypes::AndroidRateUsOverlayUI)) << "declining closes it";
        }
        // Run depends on this wait: it reads the level index again on its next round, and by then
        // the next level must be current.
        StepSeconds(2.0);
        return opened;
    }
    // The level numbers (1-based) at whose end the prompt opened.
    std::vector<int> Run(int levels) {
        std::vector<int> shown;
        for (int i = 0; i < levels; ++i) {
            // Taken before the level ends, because afterwards the index belongs to the next level.
            const int number = LevelManager::Session().CurrentLevelIndex() + 1;
            // Even rounds succeed and odd ones fail. The index moves on after both.
            if (FinishLevel(i % 2 == 0)) {
                shown.push_back(number);
            }
        }
        return shown;
    }
    // The default of -1 tells a key that was never written from a stored 0.
    int Stored(const char* key) { return Ctx().Store().GetInt(key, -1); }
};

TEST_F(RateUsManagerTest, OpensFromLevelEightOnTheFirstOfferAndThenEveryThird) {
    Assemble(30);
    // Level 8 is offer 1, level 11 is offer 4 and level 14 is offer 7, so the prompt opens at
    // offers 1, 4 and 7. Levels 15 to 20 are played too but add no offers, which leaves the
    // attempt count at 7.
    const std::vector<int> expected{8, 11, 14};
    EXPECT_EQ(Run(20), expected) << "three shows at most, successful levels or not";
    EXPECT_EQ(Stored(AndroidRateUs::ShowCountKey), 3);
    EXPECT_EQ(Stored(AndroidRateUs::StateKey), static_cast<int>(AndroidRateUs::State::ShownMaximum));
    EXPECT_EQ(Stored(AndroidRateUs::AttemptCountKey), 7) << "no offer is counted after the last show";
}

TEST_F(RateUsManagerTest, RatingEndsTheOffersForGood) {
    Assemble(30);
    Ctx().Store().SetInt(AndroidRateUs::AttemptCountKey, 3);
    for (int i = 0; i < 7; ++i) {
        LevelManager::LevelSessionCompleted.Raise(true);
        StepSeconds(2.0);
    }
    // Level 8 ends: the fourth offer (3 before) opens it.
    LevelManager::LevelSessionCompleted.Raise(true);
    ASSERT_TRUE(Screens->IsOverlayOpen(UI::OverlayTypes::AndroidRateUsOverlayUI));
    StepSeconds(AndroidRateUs::OpeningSeconds + 0.05);
    // FinishLevel cannot be used for this level end, because it answers the prompt with the
    // no-thanks button.
    TapButton(*Prompt().GetLinks().RateButton);
    // This second tap comes while the prompt is closing; the state must still end up as Rated.
    TapButton(*Prompt().GetLinks().RateButton);
    StepSeconds(AndroidRateUs::EndingSeconds + 0.05);
    EXPECT_FALSE(Screens->IsOverlayOpen(UI::OverlayTypes::AndroidRateUsOverlayUI));
    EXPECT_EQ(Stored(AndroidRateUs::StateKey), static_cast<int>(AndroidRateUs::State::Rated));
    EXPECT_EQ(Ctx().Trace().RecordedOf("PopupResult").back().value("result", ""), "Rate");
    // Kept for comparison: once the state is Rated, six more level ends must not even count as
    // offers.
    const int attempts = Stored(AndroidRateUs::AttemptCountKey);
    StepSeconds(2.0);
    EXPECT_TRUE(Run(6).empty());
    EXPECT_EQ(Stored(AndroidRateUs::AttemptCountKey), attempts);
}

TEST_F(RateUsManagerTest, TheCountersCarryAcrossRestarts) {
    Assemble(30);
    EXPECT_EQ(Run(8), std::vector<int>{8});
    EXPECT_EQ(Stored(AndroidRateUs::AttemptCountKey), 1);
    // A new run on the same store: the scene and the statics are rebuilt.
    GetScene().DestroyAll();
    // The old objects are destroyed and a frame is run before the statics are reset, so the new
    // scene starts without leftovers; only the store survives.
    StepFrames(1);
    Managers::GameStatics::ResetAll();
    // The empty starter fetches nothing; the test reports the end of the fetch itself further
    // down.
    Managers::RemoteConfigGate::SetStarter([] {});
    Engine::Scene& scene = GetScene();
    scene.BeginBuild();
    Engine::GameObject& game = scene.CreateObject("Game");
    Engine::GameObject& managers = scene.CreateObject("Managers", &game);
    GameData = &managers.AddComponent<Managers::GameDataManager>();
    Level = &managers.AddComponent<Managers::LevelManager>();
    std::vector<LevelData> table;
    std::vector<LevelIDs> order;
    // The list has to reach past the stored index 8 and the three levels played after it.
    for (int i = 0; i < 30; ++i) {
        table.emplace_back("", static_cast<LevelIDs>(i), false, std::vector<MoneyTypes>{MoneyTypes::Ok},
                           Managers::MiniGameTypes::MoneySorting, -1);
        order.push_back(static_cast<LevelIDs>(i));
    }
    Managers::GameConfig::SetLevelOrder(order);
    Level->SetLevels(std::move(table));
    Screens = &UI::BuildScreens(scene, &game);
    RateUs = &managers.AddComponent<Managers::RateUsManager>();
    Manager = &managers.AddComponent<Managers::GameManager>();
    Manager->SetLinks({.GameData = GameData, .Level = Level, .UIManager = Screens, .RateUs = RateUs});
    scene.EndBuild();
    Managers::RemoteConfigGate::FetchingCompleted.Raise(false);
    StepFrames(1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 8) << "the stored level";
    // The stored attempt count of 1 becomes 2, 3 and 4 at levels 9, 10 and 11, and offer 4 opens
    // the prompt. Had the count started again from 0, level 9 would have opened it as a first
    // offer.
    EXPECT_EQ(Run(3), std::vector<int>{11}) << "9 and 10 are the second and third offers";
    EXPECT_EQ(Stored(AndroidRateUs::ShowCountKey), 2);
}

TEST_F(RateUsManagerTest, ACadenceOfZeroCountsOnlyTheFirstOffer) {
    Assemble(30);
    // Both settings are changed after Assemble and still take effect. With the threshold at 1
    // every level end from the first on is late enough for an offer, yet only the first one opens
    // the prompt.
    Managers::GameConfig::SetRateUsShowInEachXCall(0);
    Managers::GameConfig::SetShowRateUsAfterLevel(1);
    EXPECT_EQ(Run(6), std::vector<int>{1});
}

} // namespace
} // namespace Testing
