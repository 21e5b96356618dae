/*
 * Shows a tutorial phase's hand after a delay and reports it through PhaseShown. Both show methods
 * share one tween handle, so a new request replaces the one still waiting, and Finish cancels it
 * before hiding the hand.
 */
#include "game/core/EasyTutorialHandler.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::Tutorial {

using Managers::TutorialManager;

// A missing object gives the world origin as its position.
TutorialManager::HandMovementData EasyTutorialHandler::HandMovementDataWithTransforms::ToHandMovementData() const {
    return TutorialManager::HandMovementData{
        .RenderingCam = RenderingCamera,
        .ActionType = HandActionType,
        .StartWorldPos = FromObject != nullptr ? FromObject->GetTransform().Position() : Engine::Vec3(0.0f),
        .EndWorldPos = ToObject != nullptr ? ToObject->GetTransform().Position() : Engine::Vec3(0.0f),
        .Loop = LoopType,
        .Time = Time,
        .Target = FromObject,
    };
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
    // Cancelled before the index check, so an index out of range still stops the pending hand.
    Ctx().Tweens().Cancel(_tweenWrapper.Id());
    if (index < 0 || index >= static_cast<int>(_tutorialPhases.size())) {
        return;
    }
    _tweenWrapper = Ctx().Tweens().DelayedCall(Owner(), delay, [this, index] {
        // Converted when the delay ends, so the hand starts from where the objects are then.
        TutorialManager::ShowHand(_tutorialPhases[static_cast<std::size_t>(index)].ToHandMovementData());
        PhaseShown.Raise(index);
    });
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, Engine::Camera* camera, float delay) {
    Ctx().Tweens().Cancel(_tweenWrapper.Id());
    if (index < 0 || index >= static_cast<int>(_tutorialPhases.size())) {
        return;
    }
    // Converted at the call, unlike in ShowTutorial: objects that move during the delay don't
    // change the hand's path.
    TutorialManager::HandMovementData data = _tutorialPhases[static_cast<std::size_t>(index)].ToHandMovementData();
    data.RenderingCam = camera;
    _tweenWrapper = Ctx().Tweens().DelayedCall(Owner(), delay, [this, data, index] {
        TutorialManager::ShowHand(data);
        PhaseShown.Raise(index);
    });
}

void EasyTutorialHandler::Finish() {
    Ctx().Tweens().Cancel(_tweenWrapper.Id());
    TutorialManager::HideHand();
    Finished.Raise();
}

} // namespace GameMechBehaviours::Tutorial
