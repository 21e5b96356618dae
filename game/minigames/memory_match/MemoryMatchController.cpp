/*
 * Deals one board and carries it from preview to win. InitRoutine instantiates the level, fills
 * remainBlocks and shows the notes; taps then reach OpenBlock, which collects blocks in
 * openedBlocks and has ControlMatchBlocks judge them once there are two. The lists change at once,
 * while the routines play the slower animations with input on the remaining blocks turned off. A
 * match leads to ControlWinCondition, whose _finishing flag makes the win fire once and stops
 * further taps.
 */
#include "game/minigames/memory_match/MemoryMatchController.h"

#include "engine/app/Context.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/memory_match/MemoryMatchBlock.h"
#include "game/minigames/memory_match/MemoryMatchLevel.h"
#include "game/minigames/memory_match/MemoryMatchMinigame.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames::MemoryMatch {

using Haptics::HapticTypes;
using Managers::VibrationManager;

// Clears the pointer only if it is still this object's, so destroying an old controller leaves a
// newer one registered.
MemoryMatchController::~MemoryMatchController() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MemoryMatchController::Awake() { _instance = this; }

void MemoryMatchController::Init(int levelIndex) { StartRoutine(InitRoutine(levelIndex)); }

Engine::Routine MemoryMatchController::InitRoutine(int levelIndex) {
    if (_links.levels.empty()) {
        Ctx().GetLog().Error("MemoryMatchController: no levels to play");
        // With no blocks in play this counts as a win, so the mini-game still ends instead of
        // waiting for a board.
        ControlWinCondition();
        co_return;
    }
    // The list repeats, so a level index past its end still has a board.
    const int count = static_cast<int>(_links.levels.size());
    // In C++ the remainder of a negative number is not positive, so count is added before the
    // second %. With 3 levels, index -1 gives -1, then 2, then 2; index 4 gives 1, then 4, then 1.
    _currentLevel = ((levelIndex % count) + count) % count;
    Engine::GameObject& levelObject =
        GetScene().Instantiate(_links.levels[static_cast<std::size_t>(_currentLevel)], &Owner());
    remainBlocks.clear();
    openedBlocks.clear();
    if (auto* level = levelObject.GetComponent<MemoryMatchLevel>()) {
        for (MemoryMatchBlock* block : level->blocks) {
            if (block != nullptr) {
                block->SetController(this);
                block->SetActiveInput(false);
                remainBlocks.push_back(block);
            }
        }
    }
    co_await Engine::Wait::Seconds{PreviewStartDelay};
    for (MemoryMatchBlock* block : remainBlocks) {
        block->SetActiveInput(false);
        block->ShowAnimation();
    }
    co_await Engine::Wait::Seconds{PreviewDuration};
    SetRemainInput(true);
    if (remainBlocks.empty()) {
        ControlWinCondition();
        co_return;
    }
    MemoryMatchBlock* first = remainBlocks[0];
    MemoryMatchBlock* partner = nullptr;
    for (std::size_t i = 1; i < remainBlocks.size(); ++i) {
        if (remainBlocks[i]->MatchId() == first->MatchId()) {
            partner = remainBlocks[i];
            break;
        }
    }
    if (_links.tutorialTransFrom != nullptr) {
        _links.tutorialTransFrom->SetPosition(first->GetTransform().Position());
    }
    if (_links.tutorialTransTo != nullptr && partner != nullptr) {
        _links.tutorialTransTo->SetPosition(partner->GetTransform().Position());
    }
    if (Tutorial::EasyTutorialHandler* tutorial = _links.easyTutorialHandler;
        tutorial != nullptr && !tutorial->TutorialPhases().empty()) {
        auto& phase = tutorial->TutorialPhases().front();
        phase.FromObject = &first->Owner();
        // A first block without a partner serves as both ends, so the phase has a target in either
        // case.
        phase.ToObject = partner != nullptr ? &partner->Owner() : &first->Owner();
        tutorial->ShowTutorial(0, TutorialDelay);
    }
}

void MemoryMatchController::FinishTutorial() {
    if (_links.easyTutorialHandler != nullptr) {
        _links.easyTutorialHandler->Finish();
    }
}

void MemoryMatchController::OnBlockTapped(MemoryMatchBlock& block) {
    if (_finishing) {
        return;
    }
    FinishTutorial();
    block.BlockOpen();
    // After the block's own reaction: a pair's success or failure haptic
    // plays in this same frame and must not be swallowed by the gate.
    VibrationManager::Vibrate(HapticTypes::Selection, false);
}

bool MemoryMatchController::IsOpen(const MemoryMatchBlock& block) const {
    return std::find(openedBlocks.begin(), openedBlocks.end(), &block) != openedBlocks.end();
}

void MemoryMatchController::RemoveFromOpened(const MemoryMatchBlock& block) { std::erase(openedBlocks, &block); }

void MemoryMatchController::RemoveFromRemain(const MemoryMatchBlock& block) { std::erase(remainBlocks, &block); }

// The block must not be in the list yet: BlockOpen checks IsOpen first, as a block added twice
// would be compared with itself and match.
void MemoryMatchController::OpenBlock(MemoryMatchBlock& block) {
    if (openedBlocks.size() >= 2) {
        for (MemoryMatchBlock* open : openedBlocks) {
            open->CloseAnimation();
        }
        openedBlocks.clear();
    }
    openedBlocks.push_back(&block);
    if (openedBlocks.size() == 2) {
        ControlMatchBlocks(*openedBlocks[0], *openedBlocks[1]);
    }
}

void MemoryMatchController::ControlMatchBlocks(MemoryMatchBlock& first, MemoryMatchBlock& second) {
    if (first.MatchId() == second.MatchId()) {
        VibrationManager::Vibrate(HapticTypes::Success, false);
        // The references point at the blocks, not at the list slots, so they stay valid while the
        // entries are erased. Off the remain list, the pair is also passed over by the later
        // SetRemainInput(true) and keeps its input off.
        for (MemoryMatchBlock* block : {&first, &second}) {
            block->ClearBlockFromOpenedList();
            block->ClearBlockFromRemainList();
            block->SetActiveInput(false);
        }
        StartRoutine(MatchAnimation(&first, &second));
        ControlWinCondition();
        return;
    }
    VibrationManager::Vibrate(HapticTypes::Failure, false);
    // A mismatch empties only the opened list; both blocks stay in remainBlocks and can be tried
    // again.
    first.ClearBlockFromOpenedList();
    second.ClearBlockFromOpenedList();
    StartRoutine(MismatchRoutine(&first, &second));
}

// Compares each block with those after it: 50, 100, 100 finds the pair at the second block, and
// 50, 100 finds none.
bool MemoryMatchController::HasPairLeft() const {
    for (std::size_t i = 0; i < remainBlocks.size(); ++i) {
        for (std::size_t j = i + 1; j < remainBlocks.size(); ++j) {
            if (remainBlocks[i]->MatchId() == remainBlocks[j]->MatchId()) {
                return true;
            }
        }
    }
    return false;
}

void MemoryMatchController::ControlWinCondition() {
    if (_finishing) {
        return;
    }
    if (!remainBlocks.empty()) {
        if (HasPairLeft()) {
            return;
        }
        // Blocks without a partner could never be cleared; the board is
        // as done as it can be.
        Ctx().GetLog().Warning("MemoryMatchController: blocks left without a partner");
    }
    // Set before the delay, so further calls during the wait return early.
    _finishing = true;
    VibrationManager::Vibrate(HapticTypes::Success, false);
    MemoryMatchMinigame* minigame = _links.minigame;
    // WinDelay outlasts the last pair's animation: ScoreDelay, MeetDuration and PileDuration add
    // up to 0.4 + 0.3 + 0.6 = 1.3 s against 1.8 s.
    Ctx().Tweens().DelayedCall(Owner(), WinDelay, [minigame] {
        if (minigame != nullptr) {
            minigame->FinishMiniGame(true);
        }
    });
}

void MemoryMatchController::SetRemainInput(bool on) {
    for (MemoryMatchBlock* block : remainBlocks) {
        block->SetActiveInput(on);
    }
}

Engine::Routine MemoryMatchController::MismatchRoutine(MemoryMatchBlock* first, MemoryMatchBlock* second) {
    SetRemainInput(false);
    // The delay equals LidSeconds (0.25 s), so the second lid has time to open before both blocks
    // shake and shut.
    co_await Engine::Wait::Seconds{MismatchDelay};
    first->NotMatchAnimation();
    second->NotMatchAnimation();
    co_await Engine::Wait::Seconds{MismatchRecover};
    SetRemainInput(true);
}

Engine::Routine MemoryMatchController::MatchAnimation(MemoryMatchBlock* first, MemoryMatchBlock* second) {
    SetRemainInput(false);
    co_await Engine::Wait::Seconds{ScoreDelay};
    if (_links.minigame != nullptr) {
        _links.minigame->GainScore(MatchScore);
    }
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    if (_links.middlePointToMove1 != nullptr && _links.middlePointToMove2 != nullptr) {
        tweens.Move(first->Owner(), _links.middlePointToMove1->Position(), MeetDuration).SetEase(Engine::Ease::OutExpo);
        tweens.Move(second->Owner(), _links.middlePointToMove2->Position(), MeetDuration)
            .SetEase(Engine::Ease::OutExpo);
    }
    co_await Engine::Wait::Seconds{MeetDuration};
    // Any other id goes to the controller itself, with the first pile's animator.
    Engine::Vec3 pile = GetTransform().Position();
    Engine::Animator* animator = _links.MoneyAnimators[0];
    // One index serves Denominations, MoneyPositions and MoneyAnimators: id 200 is at 2 and takes
    // pile 2. A missing position keeps the controller's own, and a missing animator is skipped
    // below.
    for (std::size_t i = 0; i < Denominations.size(); ++i) {
        if (Denominations[i] == first->MatchId()) {
            if (_links.MoneyPositions[i] != nullptr) {
                pile = _links.MoneyPositions[i]->Position();
            }
            animator = _links.MoneyAnimators[i];
        }
    }
    for (MemoryMatchBlock* block : {first, second}) {
        tweens.Move(block->Owner(), pile, PileDuration).SetEase(Engine::Ease::OutExpo);
        tweens.Rotate(block->Owner(), Engine::Vec3(0.0f, 90.0f, 0.0f), PileDuration).SetEase(Engine::Ease::OutExpo);
    }
    co_await Engine::Wait::Seconds{PileDuration};
    // The flown blocks disappear just as the pile is told to gain a note, so the money seems to
    // land there. They are deactivated, not destroyed.
    first->Owner().SetActive(false);
    second->Owner().SetActive(false);
    if (animator != nullptr) {
        animator->SetTrigger("AddMoney");
        Utilities::PileClips::ShowNextNote(animator->Owner());
    }
    VibrationManager::TriggerVibrationForSeconds(HapticTypes::MediumImpact, 1.0f, 1.0f, false);
    SetRemainInput(true);
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
