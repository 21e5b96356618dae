#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class Rigidbody;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::Pinata {

// The pinata: a body hanging on a joint. A press on it is a hit: the body
// is pushed in at the touched point, money and confetti burst there and the
// current model plays its hit animation.
class ObjectToHit : public Engine::Component {
public:
    static constexpr int ModelCount = 3;
    static constexpr float HitAnimTime = 0.35f;

    struct Links {
        // Whole, cracked, broken; each with an animator ("Hit1", "Finish").
        std::array<Engine::GameObject*, ModelCount> HitObjects{};
        std::array<Engine::Animator*, ModelCount> HitAnimators{};
        // Pools of burst objects; each is shown in turn and hides itself.
        std::vector<Engine::GameObject*> MoneyParticle;
        std::vector<Engine::GameObject*> RandomParticles1;
        std::vector<Engine::GameObject*> RandomParticles2;
        Engine::Rigidbody* Body = nullptr;
        float HitPower = 4.0f; // metres per second given at the touched point
    };
    void SetLinks(Links links) { _links = std::move(links); }
    // How hard the next hits push, as Links::HitPower.
    void SetHitPower(float power) { _links.HitPower = power; }

    // Raised after every hit, scored or not.
    static inline Engine::Event<> OnHit;

    // Shows only the model of the index (0..2; others are clamped).
    void SetObjectToHit(int index);
    void HitAnimation();
    void FinishAnim();
    void PlayMoneyParticle(const Engine::Vec3& position);
    void PlayRandomParticle1(const Engine::Vec3& position);
    void PlayRandomParticle2(const Engine::Vec3& position);

    int currentObjectToHitIndex = 0;
    bool IsHitAnimAvailable() const { return _isHitAnimAvaiable; }
    Engine::Rigidbody* Body() const { return _links.Body; }
    Engine::GameObject* CurrentHitObject() const { return _currentHitObject; }

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    static void ShowNext(const std::vector<Engine::GameObject*>& pool, int& position, const Engine::Vec3& at);
    Engine::Routine HitAnimationCooldown();

    Links _links;
    Engine::GameObject* _currentHitObject = nullptr;
    Engine::Animator* _currentHitAnimator = nullptr;
    int _moneyParticlePosition = 0;
    int _randomParticles1Position = 0;
    int _randomParticles2Position = 0;
    bool _isHitAnimAvaiable = true;
};

} // namespace GameMechBehaviours::MiniGames::Pinata
