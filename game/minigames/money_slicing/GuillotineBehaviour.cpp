/*
 * Plays one guillotine cut and announces the moment of the cut and its end as events.
 * PlayGuillotineAnimation starts CutClip, which moves the blade and passes keys to the trigger
 * detector; they come back through its event to OnAnimEvent, which raises Cut or AnimFinished.
 * SetLinks must run before Awake, where that subscription is made.
 */
#include "game/minigames/money_slicing/GuillotineBehaviour.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/AnimatorSeam.h"

namespace GameMechBehaviours::MiniGames::MoneySlicing {

void GuillotineBehaviour::SetLinks(Links links) { _links = links; }

void GuillotineBehaviour::Awake() {
    if (_links.AnimEventTriggerDetector != nullptr) {
        _subscriptions.push_back(_links.AnimEventTriggerDetector->AnimEventOccured.Subscribe(
            [this](const std::string& key) { OnAnimEvent(key); }));
    }
}

void GuillotineBehaviour::PlayGuillotineAnimation() {
    if (_links.Animator != nullptr) {
        _links.Animator->SetTrigger("Cut");
    }
    StartRoutine(CutClip());
}

Engine::Routine GuillotineBehaviour::CutClip() {
    Engine::GameObject* blade = _links.Blade;
    if (blade != nullptr) {
        // Both moves are measured from this height: with a rest of 2 and a drop of 1 the blade
        // goes to 1 and back to 2. Starting a cut mid-drop would take a lowered height as the
        // rest.
        const float rest = blade->GetTransform().LocalPosition().y;
        Ctx().Tweens()
            .MoveLocalAxis(*blade, Engine::TweenScheduler::Axis::Y, rest - _links.DropDistance, DropDuration)
            .SetEase(Engine::Ease::InQuad);
        co_await Engine::Wait::Seconds{DropDuration};
        if (_links.AnimEventTriggerDetector != nullptr) {
            _links.AnimEventTriggerDetector->OnAnimEvent("Cutting");
        }
        Ctx().Tweens()
            .MoveLocalAxis(*blade, Engine::TweenScheduler::Axis::Y, rest, RiseDuration)
            .SetEase(Engine::Ease::OutQuad);
        co_await Engine::Wait::Seconds{RiseDuration};
    }
    // Sent even without a blade, at once and with no "Cutting" before it, so a listener waiting
    // for the end is still released.
    if (_links.AnimEventTriggerDetector != nullptr) {
        _links.AnimEventTriggerDetector->OnAnimEvent("AnimFinished");
    }
}

void GuillotineBehaviour::OnAnimEvent(const std::string& key) {
    if (key == "Cutting") {
        Cut.Raise();
    } else if (key == "AnimFinished") {
        AnimFinished.Raise();
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
