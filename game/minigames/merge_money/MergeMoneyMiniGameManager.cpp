/*
 * Runs a level from the first deal to the closing suitcase, driven by events the wads raise. A
 * release either sends the wad home or merges it into a partner; a merge that reaches the goal
 * starts the flight to the suitcase, and the landing moves the level on to its next stage. Awake
 * and SetLinks must have run before activation, which stores the level index first and deals
 * afterwards. The current stage index ties stage data, suitcase places and the lid's count
 * together, and the static EnableInput closes the table while a goal wad is on its way.
 */
#include "game/minigames/merge_money/MergeMoneyMiniGameManager.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TutorialManager.h"
#include "game/core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "game/minigames/framework/CoroutineManager.h"
#include "game/minigames/merge_money/FakeDeckBehaviour.h"
#include "game/minigames/merge_money/MergeMoneyDeckBehaviour.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace MergeMoneyMiniGame {

using GameMechBehaviours::GameItems::MergeMoneyDeckBehaviour;
using Haptics::HapticTypes;
using Managers::VibrationManager;

// Clears the shared state only while this object is still the registered one. If a newer manager
// has woken in the meantime, its pointer and its input flag stay as they are.
MergeMoneyMiniGameManager::~MergeMoneyMiniGameManager() {
    if (_instance == this) {
        _instance = nullptr;
        EnableInput = false;
    }
}

// The latest manager to wake replaces an earlier one as the instance.
void MergeMoneyMiniGameManager::Awake() { _instance = this; }

// The vectors are moved in, but the wads, texts and materials they and the other links point to
// are not owned here and must outlive the manager's use of them.
void MergeMoneyMiniGameManager::SetLinks(Links links) {
    _decksList = std::move(links.DecksList);
    _holders = links.Holders;
    _mergeMoneyCamera = links.MergeMoneyCamera;
    _levelsList = std::move(links.LevelsList);
    goalText = links.GoalText;
    goalBadge = links.GoalBadge;
    _goalBadgeText = links.GoalBadgeText;
    _suitCaseAnim = links.SuitCaseAnim;
    _fakeDeckTransforms = std::move(links.FakeDeckTransforms);
    _initialSequenceTransform = links.InitialSequenceTransform;
}

Engine::Camera* MergeMoneyMiniGameManager::Camera() {
    return _instance != nullptr ? _instance->_mergeMoneyCamera : nullptr;
}

const Engine::GameObject* MergeMoneyMiniGameManager::InitialSequenceTransform() {
    return _instance != nullptr ? _instance->_initialSequenceTransform : nullptr;
}

// The index is not checked. The Holder2 to Holder256 getters pass 0 to 7, which is the whole
// array.
const Engine::Material* MergeMoneyMiniGameManager::Holder(std::size_t index) {
    return _instance != nullptr ? _instance->_holders[index] : nullptr;
}

// Starts from the last band and looks for a match among the first seven. 16 finds its own band,
// while 256 and a larger value such as 512 match none and keep the last one. The type is cast from
// the number as given, so 512 keeps its value and only borrows the colour.
MergeMoneyMiniGameManager::MatTypeSetter MergeMoneyMiniGameManager::SetterOf(int value) const {
    MatTypeSetter setter{.type = static_cast<NumericTypes>(value), .mat = _holders[7]};
    for (std::size_t i = 0; i + 1 < _holders.size(); ++i) {
        if (value == ValueOf(AllNumericTypes[i])) {
            setter.mat = _holders[i];
        }
    }
    return setter;
}

// Null only when there are no levels, because the index starts at 0 and is clamped on each deal.
const MergeMoneyLevelData* MergeMoneyMiniGameManager::CurrentLevel() const {
    if (_levelsList.empty()) {
        return nullptr;
    }
    return &_levelsList[static_cast<std::size_t>(_currentLevel)];
}

// Only ends a leftover tutorial and stores the index; the deal waits for the call that follows
// activation.
void MergeMoneyMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    FinishTutorial();
    _miniGameLevelIndex = minigameLevelIndex;
}

void MergeMoneyMiniGameManager::OnJustAfterMiniGameActivated() {
    InitializeMiniGame(_miniGameLevelIndex);
    StartMiniGame();
}

void MergeMoneyMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _subscriptions.clear();
    FinishTutorial();
    EnableInput = false;
}

// The old subscriptions go before the four new ones are added, so replaying a level does not make
// one release count twice.
void MergeMoneyMiniGameManager::InitializeMiniGame(int levelIndex) {
    _subscriptions.clear();
    _levelOver = false;
    _subscriptions.push_back(MergeMoneyDeckBehaviour::InputTaken.Subscribe([this] { FinishTutorial(); }));
    _subscriptions.push_back(
        MergeMoneyDeckBehaviour::MoneyRaised.Subscribe([this](NumericTypes value) { OnMoneyRaised(value); }));
    _subscriptions.push_back(MergeMoneyDeckBehaviour::MoneyReleased.Subscribe(
        [this](MergeMoneyDeckBehaviour* deck) { OnMoneyReleased(deck); }));
    _subscriptions.push_back(MergeMoneyDeckBehaviour::MoneyDropToCase.Subscribe(
        [this](MergeMoneyDeckBehaviour* deck) { OnMoneyDropToCase(deck); }));

    // This test must stay ahead of the clamp below: with no levels its upper bound would be -1,
    // under the lower bound of 0, which std::clamp does not allow.
    if (_levelsList.empty() || _decksList.empty()) {
        // Nothing to play: end at once rather than leave the player stuck.
        Ctx().GetLog().Error("MergeMoneyMiniGameManager.InitializeMiniGame() --> no level data or wads!");
        _levelOver = true;
        EnableInput = false;
        StartRoutine(Utilities::CoroutineManager::Instance(GetScene()).RunDelayedCoroutine(
            FinishDelay, [this] { FinishMiniGame(true); }));
        return;
    }
    // An index past the end plays the last level.
    _currentLevel = std::clamp(levelIndex, 0, static_cast<int>(_levelsList.size()) - 1);
    const MergeMoneyLevelData& level = _levelsList[static_cast<std::size_t>(_currentLevel)];

    // Set before the wads are dealt, since each release is compared with GoalValues and the
    // suitcase wads take their band from it.
    GoalValues = SetterOf(ValueOf(level.goalNumericValue));
    if (goalBadge != nullptr) {
        goalBadge->SetMaterial(GoalValues.mat);
    }
    if (_goalBadgeText != nullptr) {
        _goalBadgeText->SetText(std::to_string(ValueOf(GoalValues.type)));
    }
    // The lid's count is worked out from this index, so a replay must reset it before
    // ShowGoalsLeft.
    _currentStageIndex = 0;
    ShowGoalsLeft();
    InitializeNewStage(0);
    // Every place gets the goal's band, even those the level has no stage for.
    for (FakeDeckBehaviour* fake : _fakeDeckTransforms) {
        fake->SetFakeDeck(GoalValues.mat);
    }
    if (_fakeDeckTransforms.size() < level.StagesInLevel.size()) {
        Ctx().GetLog().Warning("MergeMoneyMiniGameManager.InitializeMiniGame() --> fewer suitcase wads than stages!");
    }
    EnableInput = true;
    // The hand waits three seconds for the player. The wrapper keeps the delayed call so that
    // FinishTutorial can cancel it when a wad is taken sooner.
    auto delayed = Ctx().Tweens().DelayedCall(Owner(), TutorialDelay, [this] {
        if (!isTutorialFinished) {
            ShowTutorialHand();
        }
    });
    _tutorialWrapper = Utilities::TweenWrapper(Ctx().Tweens(), delayed, &Owner());
    // Without this reset a replay would show no hand, and FinishTutorial would return before
    // hiding anything.
    isTutorialFinished = false;
}

// A level of three stages shows 3x, 2x, 1x and finally 0x; the max keeps the number from going
// below zero.
void MergeMoneyMiniGameManager::ShowGoalsLeft() {
    // The lid counts down: the goal wads still to deliver, one less as each
    // lands in the suitcase.
    if (goalText == nullptr || _currentLevel < 0 || static_cast<std::size_t>(_currentLevel) >= _levelsList.size()) {
        return;
    }
    const int stages = static_cast<int>(_levelsList[static_cast<std::size_t>(_currentLevel)].StagesInLevel.size());
    goalText->SetText(fmt::format("{}x", std::max(0, stages - _currentStageIndex)));
}

void MergeMoneyMiniGameManager::ShowTutorialHand() {
    const MergeMoneyLevelData* level = CurrentLevel();
    if (level == nullptr) {
        return;
    }
    Engine::Vec3 start{0.0f};
    Engine::Vec3 end{0.0f};
    if (level->tutorialStart && level->tutorialEnd) {
        start = *level->tutorialStart;
        end = *level->tutorialEnd;
    } else {
        // The first two wads that merge.
        bool found = false;
        // Tests pairs in list order and stops at the first match. Wads dealt as 2, 4, 2, 4, 2, 2
        // give the first and the third.
        for (std::size_t i = 0; i < _decksList.size() && !found; ++i) {
            for (std::size_t j = i + 1; j < _decksList.size() && !found; ++j) {
                if (_decksList[i]->NumericType() == _decksList[j]->NumericType()) {
                    start = _decksList[i]->InitialPosition();
                    end = _decksList[j]->InitialPosition();
                    found = true;
                }
            }
        }
        // No pair on the table means no hand at all.
        if (!found) {
            return;
        }
    }
    // The hand names the wad it picks up: the one lying where it starts.
    Engine::GameObject* target = nullptr;
    float nearest = 0.0f;
    // A start point from the level data need not lie exactly on a wad, so the nearest resting
    // place decides. The null test lets the first wad in, whatever its distance.
    for (MergeMoneyDeckBehaviour* deck : _decksList) {
        const float distance = glm::distance(deck->InitialPosition(), start);
        if (target == nullptr || distance < nearest) {
            target = &deck->Owner();
            nearest = distance;
        }
    }
    Managers::TutorialManager::ShowHand({.RenderingCam = _mergeMoneyCamera,
                                         .ActionType = Managers::TutorialManager::HandActionType::Drag,
                                         .StartWorldPos = start,
                                         .EndWorldPos = end,
                                         .Loop = Managers::TutorialManager::LoopType::Normal,
                                         .Time = TutorialHandTime,
                                         .Target = target});
}

// Reached from a wad being taken, from activation and from deactivation, so it must bear repeated
// calls; after the first, the flag makes them do nothing until the next deal.
void MergeMoneyMiniGameManager::FinishTutorial() {
    if (isTutorialFinished) {
        return;
    }
    isTutorialFinished = true;
    Managers::TutorialManager::HideHand();
    _tutorialWrapper.Cancel(false);
}

// Deals onto the same wad objects each time, so it has to show the meshes and enable the colliders
// that merges switched off. The stage index is not checked: callers pass 0 or one they have
// compared with the stage count. Input opens again here after a goal merge closed it.
void MergeMoneyMiniGameManager::InitializeNewStage(int stageIndex) {
    EnableInput = true;
    const MergeMoneyLevelData& level = _levelsList[static_cast<std::size_t>(_currentLevel)];
    const StageData& stage = level.StagesInLevel[static_cast<std::size_t>(stageIndex)];
    for (std::size_t i = 0; i < _decksList.size(); ++i) {
        MergeMoneyDeckBehaviour* deck = _decksList[i];
        if (i >= stage.stageNumericValues.size()) {
            // A short stage leaves the extra wads off the table.
            deck->ShowMeshes(false);
            deck->SetColliderEnabled(false);
            deck->SetDestroyed(true);
            continue;
        }
        const MatTypeSetter setter = SetterOf(ValueOf(stage.stageNumericValues[i]));
        deck->ShowMeshes(true);
        deck->SetColliderEnabled(true);
        if (stageIndex == 0) {
            deck->SetData(setter.mat, setter.type);
        } else {
            deck->SetDataOnNewStage(setter.mat, setter.type);
        }
    }
}

// Ghosts the wads that cannot merge with the one held, leaving its partners as they are.
// OnMoneyReleased undoes this.
void MergeMoneyMiniGameManager::OnMoneyRaised(NumericTypes value) {
    for (MergeMoneyDeckBehaviour* deck : _decksList) {
        if (deck->NumericType() != value) {
            deck->SetGhost(true);
        }
    }
}

// Decides what a drop means: stay, go home or merge. The partner is the nearest wad of the same
// value, and the two need not touch.
void MergeMoneyMiniGameManager::OnMoneyReleased(MergeMoneyDeckBehaviour* selected) {
    if (selected == nullptr || _levelOver) {
        return;
    }
    // Done before the returns below, so that a drop without a merge also brings the other wads
    // back.
    for (MergeMoneyDeckBehaviour* deck : _decksList) {
        deck->SetGhost(false);
    }
    // A wad of the goal value is left where it was let go.
    if (selected->NumericType() == GoalValues.type) {
        return;
    }
    MergeMoneyDeckBehaviour* target = nullptr;
    _closestDistance = NoMatchDistance;
    const Engine::Vec3 here = selected->GetTransform().Position();
    for (MergeMoneyDeckBehaviour* deck : _decksList) {
        // A merged wad is only hidden and stays in the list, so without the destroyed test it
        // could be picked as a partner.
        if (deck == selected || deck->IsSelected() || deck->IsDestroyed() || deck->NumericType() != selected->NumericType()) {
            continue;
        }
        const float distance = glm::distance(here, deck->GetTransform().Position());
        if (distance < _closestDistance) {
            target = deck;
            _closestDistance = distance;
        }
    }
    // Without a wad of its value there is nothing to merge with; the first
    // wad of the list would be a merge with a different value.
    if (target == nullptr ||
        glm::distance(here, selected->InitialPosition()) < _closestDistance + BackToStartMargin) {
        // A drop near the wad's own start goes home even when a partner exists. With the partner
        // 0.9 away, a wad 1.0 from its start returns, as 1.0 is less than 0.9 + 0.2; at 1.2 from
        // its start it merges.
        selected->MoveTo(selected->InitialPosition());
        return;
    }

    // The wad that lay on the table survives with the doubled value, and the dragged one
    // disappears into it.
    const int doubled = ValueOf(target->NumericType()) * 2;
    nextDeckData = SetterOf(doubled);
    target->SetNextType(nextDeckData.mat, nextDeckData.type);
    // Marked at once, though it stays visible while it slides, so that another release in that
    // time cannot choose it.
    selected->SetDestroyed(true);
    selected->SetColliderEnabled(false);
    MergeMoneyDeckBehaviour* merged = selected;
    Ctx().Tweens()
        .Rotate(selected->Owner(), target->GetTransform().EulerAngles(), selected->SmoothDamp())
        .SetOnComplete([merged] { merged->ShowMeshes(false); });
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Merge);
    VibrationManager::Vibrate(HapticTypes::MediumImpact, false);
    selected->MoveTo(target->GetTransform().Position());

    auto& routines = Utilities::CoroutineManager::Instance(GetScene());
    // With a goal of 8, merging two 2s gives 4 and only hides the dragged wad after 0.2 seconds.
    // Merging two 4s gives 8, closes input and starts the delivery a second later.
    if (doubled == ValueOf(GoalValues.type)) {
        EnableInput = false;
        // Copied now because the delayed code should use the stage in which the merge took place.
        const int stage = _currentStageIndex;
        StartRoutine(routines.RunDelayedCoroutine(GoalMergeDelay, [this, merged, target, stage] {
            merged->ShowMeshes(false);
            merged->SetColliderEnabled(false);
            if (stage < static_cast<int>(_fakeDeckTransforms.size())) {
                target->StartSuitCaseSequence(_fakeDeckTransforms[static_cast<std::size_t>(stage)]->Owner());
            } else {
                // No suitcase wad for this stage: it is delivered where it lies.
                MergeMoneyDeckBehaviour::MoneyDropToCase.Raise(target);
            }
        }));
    } else {
        StartRoutine(routines.RunDelayedCoroutine(MergeHideDelay, [merged] {
            merged->ShowMeshes(false);
            merged->SetColliderEnabled(false);
        }));
    }
}

// Completes a delivery half a second after the wad reports its landing, then deals the next stage
// or ends the level.
void MergeMoneyMiniGameManager::OnMoneyDropToCase(MergeMoneyDeckBehaviour* deck) {
    if (deck == nullptr || _levelOver) {
        return;
    }
    const int stage = _currentStageIndex;
    StartRoutine(Utilities::CoroutineManager::Instance(GetScene()).RunDelayedCoroutine(DropToCaseDelay, [this, deck, stage] {
        // Makes a delivery count once. If the event comes twice in stage 1, both calls hold 1; the
        // first moves the index to 2, and the second sees the difference and stops.
        if (_levelOver || stage != _currentStageIndex) {
            return;
        }
        if (stage < static_cast<int>(_fakeDeckTransforms.size())) {
            _fakeDeckTransforms[static_cast<std::size_t>(stage)]->ShowDeck();
        }
        VibrationManager::Vibrate(HapticTypes::Success, false);
        // Hides the wad that flew, as the one lying in the case takes over. This must come before
        // the next deal, which shows the same object again.
        deck->ShowMeshes(false);
        deck->SetColliderEnabled(false);
        // Raised before the lid text and the end test, which both read it. In a level of two
        // stages the first delivery gives 1 and deals again, the second gives 2 and ends the
        // level.
        ++_currentStageIndex;
        ShowGoalsLeft();
        GainScore(StageScore);
        const MergeMoneyLevelData& level = _levelsList[static_cast<std::size_t>(_currentLevel)];
        if (_currentStageIndex < static_cast<int>(level.StagesInLevel.size())) {
            InitializeNewStage(_currentStageIndex);
            return;
        }
        _levelOver = true;
        EnableInput = false;
        if (_suitCaseAnim != nullptr) {
            _suitCaseAnim->SetTrigger("Exit");
        }
        // The wait leaves time for the lid to swing shut before the game finishes.
        StartRoutine(Utilities::CoroutineManager::Instance(GetScene()).RunDelayedCoroutine(
            FinishDelay, [this] { FinishMiniGame(true); }));
    }));
}

} // namespace MergeMoneyMiniGame
