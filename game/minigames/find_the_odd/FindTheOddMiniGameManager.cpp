/*
 * Runs a level as a series of note layers, driven by events rather than by an update of its own.
 * Initialising subscribes to the notes' static events, deals the layers and opens the first. A tap
 * on the counterfeit sends the genuine notes to the stack, whose end event scores the layer; a tap
 * on a genuine note costs score, shows the counterfeit and moves on after a delay. Both paths meet
 * in SetNewLayerConditions, which sets up the next layer or, past the last one, ends the mini-game
 * with success.
 */
#include "game/minigames/find_the_odd/FindTheOddMiniGameManager.h"

#include "engine/app/Context.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "engine/animation/Animator.h"
#include "game/minigames/find_the_odd/FindTheOddClips.h"
#include "game/minigames/find_the_odd/FindTheOddDeckBehaviour.h"
#include "game/minigames/find_the_odd/FindTheOddLooks.h"
#include "game/minigames/find_the_odd/FindTheOddMoneyBehaviour.h"
#include "game/minigames/find_the_odd/FindTheOddShredderBehaviour.h"
#include "game/minigames/find_the_odd/FindTheOddStackBehaviour.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames::FindTheOdd {

using GameMechBehaviours::Tutorial::EasyTutorialHandler;
using Haptics::HapticTypes;
using Managers::VibrationManager;
using Money = FindTheOddMoneyBehaviour;

FindTheOddMiniGameManager::~FindTheOddMiniGameManager() {
    // Another manager may have woken since and taken the pointer; only its current holder may
    // clear it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void FindTheOddMiniGameManager::Awake() { _instance = this; }

// Static, so a caller needs no link to the manager; null while no manager is awake.
Engine::Transform* FindTheOddMiniGameManager::MoneyToShredInitialTransform() {
    return _instance != nullptr ? _instance->_links.MoneyToShredInitialTransform : nullptr;
}

Engine::Transform* FindTheOddMiniGameManager::MoneyToDeckInitialTransform() {
    return _instance != nullptr ? _instance->_links.MoneyToDeckInitialTransform : nullptr;
}

void FindTheOddMiniGameManager::SetLevels(std::vector<FindTheOddLevel> levels, int score) {
    _findTheOddLevelsList = std::move(levels);
    scoreAmount = score;
}

int FindTheOddMiniGameManager::LayerCount() const {
    if (_findTheOddLevelsList.empty()) {
        return 0;
    }
    const int layers =
        static_cast<int>(_findTheOddLevelsList[static_cast<std::size_t>(_currentLevel)].layersList.size());
    // Capped by the layer objects in the scene, so an index below this count is good for both
    // lists: five layers of data on four objects play as four.
    return std::min(layers, static_cast<int>(_links.LayersObjectsList.size()));
}

const LayerData* FindTheOddMiniGameManager::CurrentLayerData() const {
    // After the last layer _currentLayer equals LayerCount, so null here is a normal state and
    // callers have to test for it.
    if (_currentLayer < 0 || _currentLayer >= LayerCount()) {
        return nullptr;
    }
    return &_findTheOddLevelsList[static_cast<std::size_t>(_currentLevel)]
                .layersList[static_cast<std::size_t>(_currentLayer)];
}

FindTheOddStackBehaviour* FindTheOddMiniGameManager::CurrentLayerObject() const {
    if (_currentLayer < 0 || _currentLayer >= LayerCount()) {
        return nullptr;
    }
    return _links.LayersObjectsList[static_cast<std::size_t>(_currentLayer)];
}

bool FindTheOddMiniGameManager::IsWaitingForTap() const {
    // The last test also covers a level without layers.
    return !Money::InputDisabled && !_finishing && CurrentLayerObject() != nullptr;
}

void FindTheOddMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // This goes first because InitializeMiniGame may start the new level's hint, which a later
    // call would close again.
    FinishTutorial();
    InitializeMiniGame(minigameLevelIndex);
}

void FindTheOddMiniGameManager::OnJustAfterMiniGameActivated() { StartMiniGame(); }

void FindTheOddMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    // The notes' events are static and outlive a level, so the handlers are dropped here.
    _subscriptions.clear();
    // The lock is static: leaving it raised would hold over to the next level.
    Money::InputDisabled = false;
}

void FindTheOddMiniGameManager::InitializeMiniGame(int levelIndex) {
    // Cleared before subscribing, so that initialising twice does not handle an event twice.
    _subscriptions.clear();
    _subscriptions.push_back(Money::TrueMoneySelected.Subscribe([this] { OnTrueMoneySelected(); }));
    _subscriptions.push_back(Money::WrongMoneySelected.Subscribe([this] { OnWrongMoneySelected(); }));
    _subscriptions.push_back(Money::ShredMoneyArrivedToPosition.Subscribe([this] { OnShredMoneyArrived(); }));
    _subscriptions.push_back(Money::DeckMoneyArrivedToPosition.Subscribe([this] { OnDeckMoneyArrived(); }));
    if (_links.DeckingEndDetector != nullptr) {
        _subscriptions.push_back(
            _links.DeckingEndDetector->AnimEventOccuredNonParam.Subscribe([this] { OnLayerDone(); }));
    }

    _currentLayer = 0;
    _finishing = false;
    _awaitingStack = false;
    if (_findTheOddLevelsList.empty()) {
        Ctx().GetLog().Error("FindTheOddMiniGameManager: no levels to play");
        _currentLevel = 0;
    } else {
        // Past the end of the list the last level plays again.
        _currentLevel = std::clamp(levelIndex, 0, static_cast<int>(_findTheOddLevelsList.size()) - 1);
    }
    // Every level starts locked, whatever the previous one left behind.
    Money::InputDisabled = true;

    const int layerCount = LayerCount();
    for (int i = 0; i < static_cast<int>(_links.LayersObjectsList.size()); ++i) {
        FindTheOddStackBehaviour* layerObject = _links.LayersObjectsList[static_cast<std::size_t>(i)];
        if (layerObject == nullptr) {
            continue;
        }
        // Objects beyond the level's layers are switched off; the others are switched on again,
        // since play hides each layer once it is over.
        layerObject->Owner().SetActive(i < layerCount);
        if (i >= layerCount) {
            continue;
        }
        const LayerData& layer =
            _findTheOddLevelsList[static_cast<std::size_t>(_currentLevel)].layersList[static_cast<std::size_t>(i)];
        const Engine::Material* odd = _links.Looks != nullptr ? _links.Looks->NoteMaterial(layer.oddMaterial) : nullptr;
        const Engine::Material* normal =
            _links.Looks != nullptr ? _links.Looks->NoteMaterial(layer.normalMaterial) : nullptr;
        layerObject->SetMoneysOnStack(layer.OddIndex, layer.NoteCount, layer.LayerColor, odd, normal);
    }

    // Needs the level, layer index and flags set above; it also schedules the unlocking of the
    // input that was just locked.
    SetNewLayerConditions();

    isTutorialFinished = false;
    if (EasyTutorialHandler* tutorial = _links.TutorialHandler; tutorial != nullptr && !tutorial->TutorialPhases().empty() &&
                                                              !_links.LayersObjectsList.empty() &&
                                                              _links.LayersObjectsList[0] != nullptr &&
                                                              _links.LayersObjectsList[0]->OddMoney() != nullptr) {
        auto& phase = tutorial->TutorialPhases().front();
        // The hand starts and ends on the same note, the counterfeit of the first layer.
        phase.FromObject = phase.ToObject = &_links.LayersObjectsList[0]->OddMoney()->Owner();
        tutorial->ShowTutorial(0, TutorialDelay);
    }
}

void FindTheOddMiniGameManager::FinishTutorial() {
    isTutorialFinished = true;
    if (_links.TutorialHandler != nullptr) {
        _links.TutorialHandler->Finish();
    }
}

void FindTheOddMiniGameManager::SetNewLayerConditions() {
    _oneMoneyArrived = false;
    _awaitingStack = false;
    // Captures nothing because the lock is static. It is also lowered after the last layer, where
    // _finishing keeps the tap handlers from acting.
    Ctx().Tweens().DelayedCall(Owner(), InputUnlockDelay, [] { Money::InputDisabled = false; });
    for (int i = 0; i < static_cast<int>(_links.LayersObjectsList.size()); ++i) {
        if (FindTheOddStackBehaviour* layerObject = _links.LayersObjectsList[static_cast<std::size_t>(i)]) {
            layerObject->SetInputActive(i == _currentLayer);
        }
    }

    if (_currentLayer >= LayerCount()) {
        // The flag goes up before the delay, so the finish is scheduled once and taps made in the
        // meantime are ignored.
        if (!_finishing) {
            _finishing = true;
            Ctx().Tweens().DelayedCall(Owner(), FinishDelay, [this] { FinishMiniGame(true); });
        }
        return;
    }
    const LayerData* layer = CurrentLayerData();
    if (layer == nullptr || _links.Looks == nullptr) {
        return;
    }
    // The stack side takes the genuine look and the shredder side the counterfeit's, matching
    // where each kind of note ends up.
    const Engine::Material* normal = _links.Looks->NoteMaterial(layer->normalMaterial);
    const Engine::Material* odd = _links.Looks->NoteMaterial(layer->oddMaterial);
    if (_links.Deck != nullptr) {
        _links.Deck->SetMoneyMaterials(normal);
    }
    if (_links.MoneyDeckFakeMoney != nullptr) {
        _links.MoneyDeckFakeMoney->SetMaterial(normal);
    }
    if (_links.Shredder != nullptr) {
        _links.Shredder->SetMoneyMaterials(odd);
    }
    if (_links.ShredderFakeMoney != nullptr) {
        _links.ShredderFakeMoney->SetMaterial(odd);
    }
}

void FindTheOddMiniGameManager::OnTrueMoneySelected() {
    FindTheOddStackBehaviour* layer = CurrentLayerObject();
    if (layer == nullptr || _finishing) {
        return;
    }
    FinishTutorial();
    // Raised before the notes are sent, because OnLayerDone ignores an end event while it is down.
    _awaitingStack = true;
    if (layer->SendDeckAllMoneysOnLayer() == 0) {
        // Without a genuine note the stack never plays, so its end event
        // would never come: end the layer here instead of locking the level.
        Ctx().GetLog().Warning("FindTheOddMiniGameManager: layer has no genuine note to stack");
        StartRoutine(LayerWithoutStackRoutine());
    }
}

Engine::Routine FindTheOddMiniGameManager::LayerWithoutStackRoutine() {
    // Stands in for the step delay plus the 0.6 s stack clip. _awaitingStack is still up
    // afterwards, so OnLayerDone goes through.
    co_await Engine::Wait::Seconds{LayerStepDelay + FindTheOddClips::StackSeconds};
    OnLayerDone();
}

void FindTheOddMiniGameManager::OnShredMoneyArrived() {
    if (_links.ShredderAnimator != nullptr) {
        _links.ShredderAnimator->SetTrigger("StartShred");
    }
    VibrationManager::TriggerVibrationForSeconds(HapticTypes::MediumImpact, ShredVibrationSeconds, 1.0f, false);
}

void FindTheOddMiniGameManager::OnDeckMoneyArrived() {
    // Only the first arrival plays the stack: with four notes, one of them odd, three may land but
    // the clip is triggered once. SetNewLayerConditions lowers the flag for the next layer.
    if (_oneMoneyArrived) {
        return;
    }
    _oneMoneyArrived = true;
    if (_links.MoneyStackAnimator != nullptr) {
        _links.MoneyStackAnimator->SetTrigger("PlayMoneyStack");
    }
    VibrationManager::Vibrate(HapticTypes::Success, false);
}

void FindTheOddMiniGameManager::OnLayerDone() {
    // Lets one end event through per correct tap, so a repeated one neither scores nor skips a
    // layer.
    if (!_awaitingStack) {
        return;
    }
    _awaitingStack = false;
    GainScore(scoreAmount);
    // Kept because the index moves on before the old layer is hidden.
    const int previous = _currentLayer;
    ++_currentLayer;
    SetNewLayerConditions();
    StartRoutine(DeactivateLayerLater(previous, LayerStepDelay));
}

void FindTheOddMiniGameManager::OnWrongMoneySelected() {
    FindTheOddStackBehaviour* layer = CurrentLayerObject();
    if (layer == nullptr || _finishing) {
        return;
    }
    FinishTutorial();
    VibrationManager::Vibrate(HapticTypes::Warning, false);
    // With a scoreAmount of 20, two layers found and one missed give +20, +20 and -20.
    // _awaitingStack stays down on this path, so the stack's end event cannot score the layer.
    GainScore(-scoreAmount);
    layer->WarnOddMoneyOnStack();
    StartRoutine(MissedLayerRoutine());
}

Engine::Routine FindTheOddMiniGameManager::MissedLayerRoutine() {
    // Leaves the warning time to show before the notes shrink away.
    co_await Engine::Wait::Seconds{LayerStepDelay};
    if (FindTheOddStackBehaviour* layer = CurrentLayerObject()) {
        layer->PufAllMoneysOnLayer();
    }
    const int previous = _currentLayer;
    // A missed layer is not played again; the level goes on as after a correct tap.
    ++_currentLayer;
    SetNewLayerConditions();
    co_await DeactivateLayerLater(previous, LayerStepDelay);
}

Engine::Routine FindTheOddMiniGameManager::DeactivateLayerLater(int layer, float delay) {
    // The old layer stays active for the delay, so its notes are not cut off in the middle of
    // their clips.
    co_await Engine::Wait::Seconds{delay};
    if (layer >= 0 && layer < static_cast<int>(_links.LayersObjectsList.size()) &&
        _links.LayersObjectsList[static_cast<std::size_t>(layer)] != nullptr) {
        _links.LayersObjectsList[static_cast<std::size_t>(layer)]->Owner().SetActive(false);
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
