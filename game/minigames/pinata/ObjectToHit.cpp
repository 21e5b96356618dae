/*
 * Turns a press into a push, three bursts, a hit animation and the static OnHit event.
 * SetObjectToHit picks which model is in view, and the animation calls act on that model alone.
 * Each burst pool has its own position, which ShowNext moves on. Scoring is left to whoever
 * listens to OnHit.
 */
#include "game/minigames/pinata/ObjectToHit.h"

#include "engine/animation/Animator.h"
#include "engine/input/PointerEvent.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames::Pinata {

void ObjectToHit::SetObjectToHit(int index) {
    index = std::clamp(index, 0, ModelCount - 1);
    currentObjectToHitIndex = index;
    for (int i = 0; i < ModelCount; ++i) {
        if (Engine::GameObject* model = _links.HitObjects[static_cast<std::size_t>(i)]) {
            model->SetActive(i == index);
        }
    }
    // These follow the index so that the next trigger goes to the visible model's animator.
    _currentHitObject = _links.HitObjects[static_cast<std::size_t>(index)];
    _currentHitAnimator = _links.HitAnimators[static_cast<std::size_t>(index)];
}

void ObjectToHit::OnPointerDown(const Engine::PointerEvent& event) {
    // A press that the router could not place on the pinata has no point to push at.
    if (!event.HasWorldPosition) {
        return;
    }
    if (_links.Body != nullptr) {
        // The normal points out of the surface, so the minus sign pushes inwards. With a HitPower
        // of 1.4, a normal of (0, 0, -1) gives (0, 0, 1.4).
        _links.Body->AddForceAtPosition(event.WorldNormal * -_links.HitPower, event.WorldPosition,
                                        Engine::Rigidbody::ForceMode::VelocityChange);
    }
    PlayMoneyParticle(event.WorldPosition);
    PlayRandomParticle1(event.WorldPosition);
    PlayRandomParticle2(event.WorldPosition);
    HitAnimation();
    // Raised last: a listener may swap the model, and by then the hit trigger has gone to the
    // model that was touched.
    OnHit.Raise();
}

void ObjectToHit::HitAnimation() {
    if (!_isHitAnimAvaiable) {
        return;
    }
    if (_currentHitAnimator != nullptr) {
        _currentHitAnimator->SetTrigger("Hit1");
    }
    // For the next 0.35 seconds further hits still push and burst, but start no animation.
    _isHitAnimAvaiable = false;
    StartRoutine(HitAnimationCooldown());
}

Engine::Routine ObjectToHit::HitAnimationCooldown() {
    co_await Engine::Wait::Seconds{HitAnimTime};
    _isHitAnimAvaiable = true;
}

void ObjectToHit::FinishAnim() {
    if (_currentHitAnimator != nullptr) {
        _currentHitAnimator->SetTrigger("Finish");
    }
}

void ObjectToHit::PlayMoneyParticle(const Engine::Vec3& position) {
    ShowNext(_links.MoneyParticle, _moneyParticlePosition, position);
}

void ObjectToHit::PlayRandomParticle1(const Engine::Vec3& position) {
    ShowNext(_links.RandomParticles1, _randomParticles1Position, position);
}

void ObjectToHit::PlayRandomParticle2(const Engine::Vec3& position) {
    ShowNext(_links.RandomParticles2, _randomParticles2Position, position);
}

void ObjectToHit::ShowNext(const std::vector<Engine::GameObject*>& pool, int& position, const Engine::Vec3& at) {
    if (pool.empty()) {
        return;
    }
    if (position >= static_cast<int>(pool.size())) {
        position = 0;
    }
    Engine::GameObject* burst = pool[static_cast<std::size_t>(position)];
    // A burst still playing is left alone: the pool is sized so that quick
    // tapping rarely reaches it again before it has put itself away.
    if (burst != nullptr && !burst->ActiveSelf()) {
        burst->GetTransform().SetPosition(at);
        burst->SetActive(true);
        if (auto* emitter = burst->GetComponent<Engine::ParticleEmitter>()) {
            emitter->Clear();
            emitter->Play();
        }
    }
    // Moves on even when the burst was busy, so one long burst does not block the pool. In a pool
    // of 8, position 7 wraps to 0.
    position = (position + 1) % static_cast<int>(pool.size());
}

} // namespace GameMechBehaviours::MiniGames::Pinata
