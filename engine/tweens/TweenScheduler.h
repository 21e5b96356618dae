#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tweens/Easing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;
class Scene;
class TweenScheduler;
class TweenHandle;

using TweenId = std::uint64_t;

// How a tween measures time: game time stops while the time scale is 0.
enum class TweenTime { Game, Real };
enum class TweenLoop { None, Restart, PingPong };

// All running tweens. Ids are unique for the life of the scheduler and never
// reused. Tweens on an object are cancelled when it is destroyed.
class TweenScheduler {
public:
    TweenScheduler() = default;

    enum class Axis { X, Y, Z };

    TweenHandle Move(GameObject& object, const Vec3& to, float duration);
    TweenHandle MoveLocal(GameObject& object, const Vec3& to, float duration);
    TweenHandle MoveLocalAxis(GameObject& object, Axis axis, float to, float duration);
    TweenHandle MoveAxis(GameObject& object, Axis axis, float to, float duration);
    // Euler angles are interpolated as numbers: a target several turns away
    // spins that many turns.
    TweenHandle Rotate(GameObject& object, const Vec3& toEuler, float duration);
    TweenHandle RotateLocal(GameObject& object, const Vec3& toEuler, float duration);
    TweenHandle RotateLocalAxis(GameObject& object, Axis axis, float toDegrees, float duration);
    // Turns by the given degrees about a local axis.
    TweenHandle RotateAround(GameObject& object, const Vec3& axis, float degrees, float duration);
    TweenHandle Scale(GameObject& object, const Vec3& to, float duration);
    TweenHandle ScaleAxis(GameObject& object, Axis axis, float to, float duration);
    TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    TweenHandle Value(const Vec3& from, const Vec3& to, float duration, std::function<void(const Vec3&)> onValue);
    TweenHandle Value(const Color& from, const Color& to, float duration, std::function<void(const Color&)> onValue);
    // Runs the action once the delay has passed.
    TweenHandle DelayedCall(float delay, std::function<void()> action);
    // An object-bound delayed call is cancelled with its object.
    TweenHandle DelayedCall(GameObject& owner, float delay, std::function<void()> action);

    void Cancel(TweenId id, bool runCompletion = false);
    void CancelOwner(std::uint64_t ownerId, bool runCompletion = false);
    void CancelAll();
    void Pause(TweenId id);
    void Resume(TweenId id);
    void PauseOwner(std::uint64_t ownerId);
    void ResumeOwner(std::uint64_t ownerId);
    bool IsTweening(TweenId id) const;
    bool IsOwnerTweening(std::uint64_t ownerId) const;
    bool IsPaused(TweenId id) const;
    int ActiveCount() const;

    // Frame loop: advances every tween by the frame's game or real delta.
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    friend class TweenHandle;
    struct Tween {
        TweenId Id = 0;
        std::uint64_t OwnerId = 0;
        TweenTime Mode = TweenTime::Game;
        float Duration = 0.0f;
        float Delay = 0.0f;
        float Elapsed = 0.0f;
        Ease EaseKind = Ease::Linear;
        EaseCurve CustomEase;
        TweenLoop Loop = TweenLoop::None;
        int LoopsLeft = 0;
        bool Reversed = false;
        bool Started = false;
        bool Paused = false;
        bool Done = false;
        bool CompleteOnRepeat = false;
        std::function<void()> OnStart;
        std::function<void()> Begin;      // captures start values
        std::function<bool(float)> Apply; // false: target gone, cancel
        std::function<void(float)> OnUpdate;
        std::vector<std::function<void()>> OnComplete;
    };

    Tween* Find(TweenId id) const;
    Tween& Add(float duration);
    TweenHandle AddObjectTween(GameObject& object, float duration, std::function<std::function<bool(float)>()> begin);
    void Step(Tween& tween, float delta);
    void Complete(Tween& tween);
    float Eased(const Tween& tween, float t) const;

    std::vector<std::unique_ptr<Tween>> _tweens;
    std::unordered_map<TweenId, Tween*> _byId;
    TweenId _nextId = 1;
    int _updateDepth = 0;
};

// A chainable view of one tween. Every call looks the tween up by id, so a
// handle kept past the tween's end does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenScheduler* scheduler, TweenId id) : _scheduler(scheduler), _id(id) {}

    TweenId Id() const { return _id; }
    bool IsAlive() const;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(EaseCurve curve);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetTime(TweenTime mode);
    TweenHandle& SetIgnoreTimeScale(bool ignore) { return SetTime(ignore ? TweenTime::Real : TweenTime::Game); }
    // count < 0 repeats without end.
    TweenHandle& SetLoop(TweenLoop loop, int count = -1);
    TweenHandle& SetLoopPingPong(int count = -1) { return SetLoop(TweenLoop::PingPong, count); }
    TweenHandle& SetLoopRestart(int count = -1) { return SetLoop(TweenLoop::Restart, count); }
    // Runs when the tween actually begins, after its delay.
    TweenHandle& SetOnStart(std::function<void()> action);
    TweenHandle& SetOnUpdate(std::function<void(float)> action);
    // Replaces the completion actions with this one.
    TweenHandle& SetOnComplete(std::function<void()> action);
    TweenHandle& AddOnComplete(std::function<void()> action);
    // With loops, completion actions also run at the end of every repetition.
    TweenHandle& SetOnCompleteOnRepeat(bool each);
    TweenHandle& SetOwner(GameObject& owner);

private:
    TweenScheduler::Tween* Target() const;

    TweenScheduler* _scheduler = nullptr;
    TweenId _id = 0;
};

} // namespace Engine
