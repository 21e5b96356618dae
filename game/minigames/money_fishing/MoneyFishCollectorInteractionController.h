/*
 * Declares the receiving end of the fishing game, where a note's contact with a suitcase becomes a
 * score and a delayed case animation.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::MiniGames::MoneyFishing {

// A suitcase: takes a banknote of its own tag that is carried into it.
class MoneyFishCollectorInteractionController : public Engine::Component {
public:
    static constexpr int DropScore = 15;
    static constexpr float PlayDelay = 0.3f;

    void SetCaseAnimator(Engine::Animator* animator) { _caseAnimator = animator; }
    Engine::Animator* CaseAnimator() const { return _caseAnimator; }

    // Static, so one subscription hears every suitcase; the int is the score of the drop.
    static inline Engine::Event<int> FishDropped;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    // A note may be caught while already inside the trigger, when no new enter would come, so
    // staying runs the same check.
    void OnTriggerStay(Engine::Collider& other) override { OnTriggerEnter(other); }

private:
    Engine::Routine PlayLater();

    Engine::Animator* _caseAnimator = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
