#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Animator;
class Collider;
class GameObject;
class Material;
class ParticleRenderer;
struct PointerEvent;
} // namespace Engine
namespace Utilities {
class CollisionDetector;
} // namespace Utilities
namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}
namespace InputControllers {
class InputEventHandler;
}

namespace GameMechBehaviours::MiniGames::MoneySlicing {

class GuillotineBehaviour;
class MoneyBehaviour;
class MoneyTrioBehaviour;

// The belt and the cutting logic: it feeds the strip of notes towards the
// cutting line, brakes and drops the blade on a tap, and sends each leading
// note either into the current bundle (cut on a seam, or the last note) or
// to ruin (cut through the middle, or run past the line).
class TreadmillBehaviour : public Engine::Component {
public:
    // Seconds for both the slowdown after a tap and the return to full speed.
    static constexpr float BrakeDuration = 0.4f;
    // Degrees between the belt direction and the way from the corruption point to the leading
    // note; below this the note has overrun.
    static constexpr float OverrunAngle = 30.0f;

    struct Links {
        // The belt's running clip, moving one unit a second at speed 1: its
        // float "Speed" follows the belt's speed and the animator's own
        // speed is the level's speed multiplier, so the belt's surface
        // keeps pace with the notes.
        Engine::Animator* Animator = nullptr;
        Engine::GameObject* MoneyInitPointTransform = nullptr;
        Engine::GameObject* BeltEndPointTransform = nullptr;
        Engine::GameObject* MoneyContainer = nullptr;
        Engine::GameObject* SliceLine = nullptr;
        GuillotineBehaviour* Guillotine = nullptr;
        Utilities::CollisionDetector* LineDetector = nullptr;
        Engine::GameObject* Particles = nullptr;
        float OnBeltMovementSpeedMultiplier = 1.5f;
        float GapToLiveAfterSliceLine = 1.3f;
        int TargetMoneyCount = 18;
        Engine::ParticleRenderer* GuillotineParticleSystemRenderer = nullptr;
        Engine::Material* LineRenderer = nullptr; // the line's material
        Engine::Color OnLineColor = Engine::Colors::White;
        std::vector<MoneyTrioBehaviour*> TrioBehaviours;
        InputControllers::InputEventHandler* TouchArea = nullptr;
        // Phase 0 taps the cutting line while a seam is on it.
        GameMechBehaviours::Tutorial::EasyTutorialHandler* EasyTutorialHandler = nullptr;
    };
    void SetLinks(Links links) { _links = std::move(links); }

    // Static, so it is shared by every belt; raised once, after the belt has disabled itself.
    static inline Engine::Event<> NoMoneysLeft;

    // Read by tests and the bot.
    float BeltSpeed() const { return _beltSpeed; }
    // Not a unit vector: it is scaled by the speed multiplier.
    Engine::Vec3 Direction() const { return _direction; }
    const std::vector<MoneyBehaviour*>& MoneysOnTheBelt() const { return _moneysOnTheBelt; }
    int InitedMoneyCount() const { return _initedMoneyCount; }
    bool IsIgnoringInput() const { return _ignoreInput; }
    bool IsSeparationOnLine() const { return !_separationsLineOnLine.empty(); }
    // What is inside the cutting line's trigger now.
    const std::vector<Engine::Handle<Engine::GameObject>>& MoneysOnLine() const { return _moneysOnLine; }
    const std::vector<Engine::Handle<Engine::GameObject>>& SeparationsOnLine() const { return _separationsLineOnLine; }
    bool CorrectCutOccured() const { return _correctCutOccured; }
    Engine::Vec3 SliceLinePosition() const;
    int RemainingTrioCount() const { return static_cast<int>(_links.TrioBehaviours.size()); }

protected:
    void Awake() override;
    void Update() override;

private:
    void MoveMoneys();
    void CreateMoneys();
    MoneyBehaviour& CreateMoney(const Engine::Vec3& position);
    void CheckOverrun();
    MoneyBehaviour* TakeLeadingMoney();
    void PlaceIntoTrio(MoneyBehaviour& money);
    void OnTrioFilled();
    void OnLineEnter(Engine::Collider& other);
    void OnLineExit(Engine::Collider& other);
    void UpdateLineColor();
    void FinishTutorial();
    void OnPointerDowned(const Engine::PointerEvent& event);
    void OnCut();
    void OnAnimFinished();
    bool IsAcceptable(const Engine::GameObject& object) const;

    Links _links;
    Engine::Template _moneyBehaviourPrefab;
    float _moneyWidth = 1.0f;
    // Written by the brake and resume tweens; at zero the notes stand still, but Update goes on
    // checking them.
    float _beltSpeed = 1.0f;
    float _defaultBeltSpeed = 1.0f;
    Engine::Color _defaultLineColor = Engine::Colors::White;
    // Ordered from the leading note to the newest; does not own the notes.
    std::vector<MoneyBehaviour*> _moneysOnTheBelt;
    Engine::Vec3 _direction{0.0f};
    Engine::Vec3 _velocity{0.0f};
    // Fixed in Awake, so moving the slice line later does not shift it.
    Engine::Vec3 _corruptionPosition{0.0f};
    Engine::Vec3 _calculationVector{0.0f};
    Utilities::TweenWrapper _stopTweenWrapper;
    Utilities::TweenWrapper _resumeTweenWrapper;
    int _seperationLayer = -1;
    std::uint32_t _acceptableLayers = 0;
    // Counts notes ever made, not those on the belt, and never goes down.
    int _initedMoneyCount = 0;
    // True from a tap until the blade has finished, and for good once the belt has run empty.
    bool _ignoreInput = false;
    std::vector<Engine::Handle<Engine::GameObject>> _moneysOnLine;
    std::vector<Engine::Handle<Engine::GameObject>> _separationsLineOnLine;
    bool _correctCutOccured = false;
    std::vector<Engine::Subscription> _subscriptions;
    // Kept apart from the general list because it is replaced each time a bundle fills.
    Engine::Subscription _trioSubscription;
    // Kept apart so that the end of the round can drop it alone.
    Engine::Subscription _animFinishedSubscription;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
