/*
 * Takes one level from the first touch to its result. StartGame starts the pour and the pipe
 * animation together, and the end of that animation, not a count of notes, triggers the verdict.
 * From there delayed routines lead either to the winning finish or to the second chance offer,
 * whose answer restarts or fails the level. The state flags only go from false to true, so
 * repeated touches and callbacks have no effect and one instance pours once.
 */
#include "game/minigames/fill_the_sack/CollectMoneyMiniGameManager.h"

#include "engine/app/Context.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/fill_the_sack/FillTheSackLevels.h"
#include "game/minigames/fill_the_sack/MoneyPour.h"
#include "game/minigames/fill_the_sack/MoneySack.h"
#include "game/minigames/fill_the_sack/PipePours.h"
#include "game/minigames/framework/NamedAnimation.h"

#include <functional>

namespace FillTheSack {
namespace {

using Haptics::HapticTypes;
using Managers::VibrationManager;

// A free coroutine taking its arguments by value: they live in its frame, so the action is still
// there after the wait. A capturing lambda used as the coroutine would lose its captures once the
// lambda was destroyed.
Engine::Routine RunLater(float seconds, std::function<void()> action) {
    co_await Engine::Wait::Seconds{seconds};
    action();
}

} // namespace

CollectMoneyMiniGameManager::~CollectMoneyMiniGameManager() {
    // Another manager may have registered itself since; its entry must survive this one's
    // destruction.
    if (_instance == this) {
        _instance = nullptr;
    }
}

// Needs a non-empty level list and an index within it, both arranged by
// OnJustBeforeMiniGameActivated.
const CollectMoneyLevelData& CollectMoneyMiniGameManager::Level() const {
    return _links.LevelData[static_cast<std::size_t>(_levelIndex)];
}

void CollectMoneyMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _instance = this;
    if (_links.LevelData.empty()) {
        Ctx().GetLog().Error("CollectMoneyMiniGameManager: no levels; playing the built-in one");
        // Added before the count is taken, which keeps the modulo below from dividing by zero.
        _links.LevelData.push_back(FillTheSackLevels::Fallback());
    }
    const int count = static_cast<int>(_links.LevelData.size());
    // The session's index runs past the authored levels; a negative one
    // plays the first.
    _levelIndex = minigameLevelIndex < 0 ? 0 : minigameLevelIndex % count;
    if (_links.Sack != nullptr) {
        _links.Sack->Initialize(this, Level().ParticleCount);
    }
}

void CollectMoneyMiniGameManager::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    if (_links.EasyTutorialHandler != nullptr) {
        _links.EasyTutorialHandler->ShowTutorial(0, TutorialDelay);
    }
}

// The offer's callbacks hold this manager, so a pending offer is withdrawn as the game closes.
void CollectMoneyMiniGameManager::OnJustBeforeMiniGameDeActivated() { _offer.Cancel(); }

void CollectMoneyMiniGameManager::StartGame() {
    if (_gameStarted) {
        return;
    }
    _gameStarted = true;
    if (_links.EasyTutorialHandler != nullptr) {
        _links.EasyTutorialHandler->Finish();
    }
    const CollectMoneyLevelData& level = Level();
    const PipePour* pour = PipePours::Find(level.AnimName);
    if (_links.Pour != nullptr) {
        // A level whose pipe state is not in PipePours still starts, with an emit time of 0.
        _links.Pour->Begin(level.ParticleCount, pour != nullptr ? pour->EmitSeconds : 0.0f);
    }
    Ctx().Trace().Write("FillTheSackPour", {{"pour", level.AnimName}, {"particles", level.ParticleCount}});
    Utilities::NamedAnimation::PlayAnimationNamed(*this, level.AnimName, _links.PipeAnimator, [this] { OnAnimationEnd(); });
}

// Decides the level once; a second call returns before it can start another set of routines.
void CollectMoneyMiniGameManager::OnAnimationEnd() {
    if (_pourEnded || _links.Sack == nullptr) {
        return;
    }
    _pourEnded = true;
    MoneySack& sack = *_links.Sack;
    sack.ClosePour();
    // Read once after the pour is closed, so the trace and the branch below agree.
    const bool full = sack.IsSackFull();
    Ctx().Trace().Write("FillTheSackResult", {{"caught", sack.CollectedCount()},
                                              {"poured", sack.OverallParticleCount()},
                                              {"full", full}});
    if (full) {
        VibrationManager::Vibrate(HapticTypes::Success, false);
        StartRoutine(RunLater(EndDelay, [this] { _links.Sack->PlayCompleteAnim(); }));
        // Both waits start now: the complete animation plays after 1 second and the level finishes
        // after 3, leaving 2 seconds to show it.
        StartRoutine(RunLater(FinishDelay, [this] { Finish(true); }));
    } else {
        VibrationManager::Vibrate(HapticTypes::Warning, false);
        // Here the offer has no fixed delay; it opens when the sack's fail animation calls back.
        StartRoutine(RunLater(EndDelay, [this] { _links.Sack->PlayFailAnim([this] { OpenUpRewardedUI(); }); }));
    }
}

// Opening the offer does not finish the level: only its Fail answer leads to Finish(false).
void CollectMoneyMiniGameManager::OpenUpRewardedUI() {
    if (_rewardedUIOpened || _finished) {
        return;
    }
    _rewardedUIOpened = true;
    Ctx().Trace().Write("SecondChanceOffered", {{"kind", std::string("FillTheSack")}});
    _offer.Offer(RewardedPlacement, {.Restart = [this] { RestartMiniGame(); }, .Fail = [this] { Finish(false); }});
}

// Both outcomes pass through here, and the flag lets only the first one reach FinishMiniGame.
void CollectMoneyMiniGameManager::Finish(bool success) {
    if (_finished) {
        return;
    }
    _finished = true;
    FinishMiniGame(success);
}

} // namespace FillTheSack
