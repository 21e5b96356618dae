/*
 * Plays three effects in code, chosen by trigger name: a pulse for a mark, a growing money pile
 * and a shredder run. They are built from tweens on the owner and its linked objects.
 */
#include "game/minigames/find_the_differences/FindTheDifferencesAnimator.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// SetTrigger gets the name in any case; a name other than these three starts no tween here.
void FindTheDifferencesAnimator::Play(std::string_view trigger) {
    SetTrigger(trigger);
    if (trigger == "Place") {
        Pulse();
    } else if (trigger == "AddMoney") {
        const Engine::Vec3 scale = GetTransform().LocalScale();
        Ctx().Tweens().Scale(Owner(), scale * 1.12f, 0.12f).SetEase(Engine::Ease::OutQuad).SetLoopPingPong(2);
        // The number moves on only when that note exists, so once the pile has no more notes,
        // later calls still pulse but reveal nothing.
        if (Engine::GameObject* note = Owner().Find(fmt::format("PileNote{}", _pileNotes))) {
            note->SetActive(true);
            ++_pileNotes;
        }
    } else if (trigger == "Shred") {
        Shred();
    }
}

void FindTheDifferencesAnimator::Pulse() {
    // Pulses may overlap (a hint right after the opening flash): each one
    // starts again from the mark's resting size, so marks never creep.
    if (!_restKnown) {
        _restScale = GetTransform().LocalScale();
        _restKnown = true;
    }
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    // The old tweens must go before the size is reset, or one could write its own scale over it. A
    // mark resting at 1 and caught at 1.1 thus grows from 1 again.
    tweens.CancelOwner(Owner().Id());
    GetTransform().SetLocalScale(_restScale);
    tweens.Scale(Owner(), _restScale * PulseScale, PulseTime).SetEase(Engine::Ease::OutQuad).SetLoopPingPong(4);
}

void FindTheDifferencesAnimator::Shred() {
    Engine::TweenScheduler& tweens = Ctx().Tweens();
    const Engine::Vec3 scale = GetTransform().LocalScale();
    // Wider as it gets lower: a scale of 1, 1, 1 swings towards 1.06, 0.94, 1.06.
    tweens.Scale(Owner(), Engine::Vec3(scale.x * 1.06f, scale.y * 0.94f, scale.z * 1.06f), 0.08f)
        .SetLoopPingPong(10);
    if (_mouth != nullptr) {
        const float y = _mouth->GetTransform().LocalPosition().y;
        Engine::GameObject* mouth = _mouth;
        tweens.MoveLocalAxis(*_mouth, Engine::TweenScheduler::Axis::Y, y - 1.4f, ShredTime)
            .SetEase(Engine::Ease::InQuad)
            .SetOnComplete([mouth] { mouth->SetActive(false); });
    }
    for (std::size_t i = 0; i < _strips.size(); ++i) {
        Engine::GameObject* strip = _strips[i];
        // Strips appear one after another: the first after 0.25 s, the fourth after 0.25 + 3 *
        // 0.08 = 0.49 s. The pointer is captured by value, so each call keeps its own strip.
        tweens.DelayedCall(Owner(), 0.25f + 0.08f * static_cast<float>(i), [strip] { strip->SetActive(true); });
    }
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
