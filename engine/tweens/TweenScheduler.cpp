/*
 * Runs timed changes to scene objects, plain values and delayed calls. Each creator adds a Tween
 * to _tweens and _byId and returns a handle, whose setters look the tween up by id and adjust it.
 * Update passes each tween its scaled or real delta, and Step takes it through delay, start,
 * easing, apply, looping and completion. Ending a tween only sets Done: lookups hide it from then
 * on, and the outermost Update frees it after its pass. That split lets callbacks add or cancel
 * tweens while the list is being walked.
 */
#include "engine/tweens/TweenScheduler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {

// Returns a reference into v, so callers can write the component as well as read it. An axis
// outside the enum falls back to x.
float& AxisValue(Vec3& v, TweenScheduler::Axis axis) {
    switch (axis) {
    case TweenScheduler::Axis::X: return v.x;
    case TweenScheduler::Axis::Y: return v.y;
    case TweenScheduler::Axis::Z: return v.z;
    }
    return v.x;
}

Vec3 LerpVec(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

} // namespace

// ---- TweenHandle -----------------------------------------------------------

bool TweenHandle::IsAlive() const { return _scheduler != nullptr && _scheduler->Find(_id) != nullptr; }

// Looked up afresh on each call, since the tween may have ended or been freed since the last one.
// Setters on an ended tween do nothing and still return the handle, so chains keep working.
TweenScheduler::Tween* TweenHandle::Target() const { return _scheduler != nullptr ? _scheduler->Find(_id) : nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* tween = Target()) {
        tween->EaseKind = ease;
        // Eased prefers a custom curve, so one left here would hide the named ease.
        tween->CustomEase = nullptr;
    }
    return *this;
}
// An empty curve falls back to the named ease set earlier.
TweenHandle& TweenHandle::SetEase(EaseCurve curve) {
    if (auto* tween = Target()) {
        tween->CustomEase = std::move(curve);
    }
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* tween = Target()) {
        // Step checks Delay on each update, so setting it on a running tween holds the tween at
        // its current progress for that long.
        tween->Delay = std::max(0.0f, seconds);
    }
    return *this;
}
TweenHandle& TweenHandle::SetTime(TweenTime mode) {
    if (auto* tween = Target()) {
        tween->Mode = mode;
    }
    return *this;
}
// count is the total number of plays, while LoopsLeft holds the repeats after the first: 3 stores
// 2, and both 0 and 1 play once. A negative count stores -1, which repeats until cancelled.
TweenHandle& TweenHandle::SetLoop(TweenLoop loop, int count) {
    if (auto* tween = Target()) {
        tween->Loop = loop;
        tween->LoopsLeft = count < 0 ? -1 : std::max(0, count - 1);
    }
    return *this;
}
TweenHandle& TweenHandle::SetOnStart(std::function<void()> action) {
    if (auto* tween = Target()) {
        tween->OnStart = std::move(action);
    }
    return *this;
}
TweenHandle& TweenHandle::SetOnUpdate(std::function<void(float)> action) {
    if (auto* tween = Target()) {
        tween->OnUpdate = std::move(action);
    }
    return *this;
}
// Replaces all earlier completion actions, including the one a DelayedCall was made with; an empty
// action just clears them. AddOnComplete keeps them.
TweenHandle& TweenHandle::SetOnComplete(std::function<void()> action) {
    if (auto* tween = Target()) {
        tween->OnComplete.clear();
        if (action) {
            tween->OnComplete.push_back(std::move(action));
        }
    }
    return *this;
}
TweenHandle& TweenHandle::AddOnComplete(std::function<void()> action) {
    if (auto* tween = Target(); tween != nullptr && action) {
        tween->OnComplete.push_back(std::move(action));
    }
    return *this;
}
TweenHandle& TweenHandle::SetOnCompleteOnRepeat(bool each) {
    if (auto* tween = Target()) {
        tween->CompleteOnRepeat = each;
    }
    return *this;
}
// Changes only which owner id the cancel, pause and query methods match. An object tween still
// moves the object it was created for.
TweenHandle& TweenHandle::SetOwner(GameObject& owner) {
    if (auto* tween = Target()) {
        tween->OwnerId = owner.Id();
    }
    return *this;
}

// ---- TweenScheduler --------------------------------------------------------

TweenScheduler::Tween* TweenScheduler::Find(TweenId id) const {
    const auto it = _byId.find(id);
    // An ended tween stays in _byId until Update sweeps it, so the Done test makes it look gone at
    // once.
    return it != _byId.end() && !it->second->Done ? it->second : nullptr;
}

// Tweens live on the heap, so the returned reference and the pointer in _byId stay valid when
// _tweens grows. A negative duration becomes 0, which finishes on the first step.
TweenScheduler::Tween& TweenScheduler::Add(float duration) {
    auto tween = std::make_unique<Tween>();
    tween->Id = _nextId++;
    tween->Duration = std::max(0.0f, duration);
    Tween& ref = *tween;
    _byId.emplace(ref.Id, &ref);
    _tweens.push_back(std::move(tween));
    return ref;
}

// Works in two stages: begin reads the start value once and returns the function that Step calls
// with eased progress. That function returns false when its object no longer exists, which ends
// the tween without running completions.
TweenHandle TweenScheduler::AddObjectTween(GameObject& object, float duration,
                                           std::function<std::function<bool(float)>()> begin) {
    Tween& tween = Add(duration);
    tween.OwnerId = object.Id();
    // The start values are read when the tween begins (after its delay), the
    // way a tween set up now but delayed picks up where the object is then.
    tween.Begin = [&tween, begin = std::move(begin)] { tween.Apply = begin(); };
    return TweenHandle(this, tween.Id);
}

// Moves in world space. The closures hold a handle, not a pointer, because the object may be
// destroyed during the delay or between updates, so it is resolved again on each step.
TweenHandle TweenScheduler::Move(GameObject& object, const Vec3& to, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, to]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        // With no object there is no start to read; to is a harmless filler, as the step function
        // checks the handle again before writing.
        const Vec3 from = o != nullptr ? o->GetTransform().Position() : to;
        return [target, from, to](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            obj->GetTransform().SetPosition(LerpVec(from, to, t));
            return true;
        };
    });
}

TweenHandle TweenScheduler::MoveLocal(GameObject& object, const Vec3& to, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, to]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        const Vec3 from = o != nullptr ? o->GetTransform().LocalPosition() : to;
        return [target, from, to](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            obj->GetTransform().SetLocalPosition(LerpVec(from, to, t));
            return true;
        };
    });
}

// Drives one component and leaves the others to whoever else sets them, so an X tween and a Y
// tween can run together on one object.
TweenHandle TweenScheduler::MoveLocalAxis(GameObject& object, Axis axis, float to, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, axis, to]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        Vec3 start = o != nullptr ? o->GetTransform().LocalPosition() : Vec3(0.0f);
        const float from = AxisValue(start, axis);
        return [target, axis, from, to](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            // The position is read again on each step; writing back the start position would undo
            // changes made to the other axes meanwhile.
            Vec3 p = obj->GetTransform().LocalPosition();
            AxisValue(p, axis) = from + (to - from) * t;
            obj->GetTransform().SetLocalPosition(p);
            return true;
        };
    });
}

TweenHandle TweenScheduler::MoveAxis(GameObject& object, Axis axis, float to, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, axis, to]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        Vec3 start = o != nullptr ? o->GetTransform().Position() : Vec3(0.0f);
        const float from = AxisValue(start, axis);
        return [target, axis, from, to](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            // In world space, unlike MoveLocalAxis, but likewise read fresh to keep the other two
            // components.
            Vec3 p = obj->GetTransform().Position();
            AxisValue(p, axis) = from + (to - from) * t;
            obj->GetTransform().SetPosition(p);
            return true;
        };
    });
}

// Blends the Euler angles component by component, with no search for the shorter way round: 350 to
// 10 passes through 180. Pass 370 to turn forward by 20 degrees.
TweenHandle TweenScheduler::Rotate(GameObject& object, const Vec3& toEuler, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, toEuler]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        const Vec3 from = o != nullptr ? o->GetTransform().EulerAngles() : toEuler;
        return [target, from, toEuler](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            obj->GetTransform().SetEulerAngles(LerpVec(from, toEuler, t));
            return true;
        };
    });
}

TweenHandle TweenScheduler::RotateLocal(GameObject& object, const Vec3& toEuler, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, toEuler]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        const Vec3 from = o != nullptr ? o->GetTransform().LocalEulerAngles() : toEuler;
        return [target, from, toEuler](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            obj->GetTransform().SetLocalEulerAngles(LerpVec(from, toEuler, t));
            return true;
        };
    });
}

// Captures all three angles at the start and writes all three on each step. Unlike the single-axis
// moves, it holds the other two at their starting values, so two of these running on one object
// overwrite each other.
TweenHandle TweenScheduler::RotateLocalAxis(GameObject& object, Axis axis, float toDegrees, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, axis, toDegrees]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        const Vec3 start = o != nullptr ? o->GetTransform().LocalEulerAngles() : Vec3(0.0f);
        Vec3 end = start;
        AxisValue(end, axis) = toDegrees;
        return [target, start, end](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            obj->GetTransform().SetLocalEulerAngles(LerpVec(start, end, t));
            return true;
        };
    });
}

// Scales the angle instead of blending two end rotations, so 720 degrees makes two full turns.
// Each step builds on the captured start rotation, which keeps rounding errors from adding up.
TweenHandle TweenScheduler::RotateAround(GameObject& object, const Vec3& axis, float degrees, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, axis, degrees]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        const Quat start = o != nullptr ? o->GetTransform().LocalRotation() : IdentityQuat();
        return [target, start, axis, degrees](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            // The turn is multiplied on the right, so the axis is taken in the object's own
            // starting frame.
            obj->GetTransform().SetLocalRotation(start * MathUtil::AngleAxis(degrees * t, axis));
            return true;
        };
    });
}

TweenHandle TweenScheduler::Scale(GameObject& object, const Vec3& to, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, to]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        const Vec3 from = o != nullptr ? o->GetTransform().LocalScale() : to;
        return [target, from, to](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            obj->GetTransform().SetLocalScale(LerpVec(from, to, t));
            return true;
        };
    });
}

// Leaves the other two scale components free, as the single-axis moves do.
TweenHandle TweenScheduler::ScaleAxis(GameObject& object, Axis axis, float to, float duration) {
    Handle<GameObject> target = object.GetHandle();
    return AddObjectTween(object, duration, [target, axis, to]() -> std::function<bool(float)> {
        GameObject* o = target.Get();
        Vec3 start = o != nullptr ? o->GetTransform().LocalScale() : Vec3(1.0f);
        const float from = AxisValue(start, axis);
        return [target, axis, from, to](float t) {
            GameObject* obj = target.Get();
            if (obj == nullptr) {
                return false;
            }
            Vec3 s = obj->GetTransform().LocalScale();
            AxisValue(s, axis) = from + (to - from) * t;
            obj->GetTransform().SetLocalScale(s);
            return true;
        };
    });
}

// Both ends are fixed at the call, not read after the delay. The step function always returns
// true, so nothing here notices when something onValue captured is gone; the caller must cancel
// the tween before then.
TweenHandle TweenScheduler::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    Tween& tween = Add(duration);
    tween.Apply = [from, to, onValue = std::move(onValue)](float t) {
        if (onValue) {
            onValue(from + (to - from) * t);
        }
        return true;
    };
    return TweenHandle(this, tween.Id);
}

TweenHandle TweenScheduler::Value(const Vec3& from, const Vec3& to, float duration,
                                  std::function<void(const Vec3&)> onValue) {
    Tween& tween = Add(duration);
    tween.Apply = [from, to, onValue = std::move(onValue)](float t) {
        if (onValue) {
            onValue(LerpVec(from, to, t));
        }
        return true;
    };
    return TweenHandle(this, tween.Id);
}

TweenHandle TweenScheduler::Value(const Color& from, const Color& to, float duration,
                                  std::function<void(const Color&)> onValue) {
    Tween& tween = Add(duration);
    tween.Apply = [from, to, onValue = std::move(onValue)](float t) {
        if (onValue) {
            onValue(Color::LerpUnclamped(from, to, t));
        }
        return true;
    };
    return TweenHandle(this, tween.Id);
}

// The delay is stored as the duration of a tween with nothing to apply, and the action is its
// completion. SetDelay on the handle therefore adds to the wait, and cancelling with runCompletion
// runs the action at once.
TweenHandle TweenScheduler::DelayedCall(float delay, std::function<void()> action) {
    Tween& tween = Add(delay);
    if (action) {
        tween.OnComplete.push_back(std::move(action));
    }
    return TweenHandle(this, tween.Id);
}

// Stepping does not look at the owner id, so the call is dropped with its owner only when
// CancelOwner is used.
TweenHandle TweenScheduler::DelayedCall(GameObject& owner, float delay, std::function<void()> action) {
    TweenHandle handle = DelayedCall(delay, std::move(action));
    handle.SetOwner(owner);
    return handle;
}

// Asking for completion runs the actions but does not move the target to its end value. An id that
// has already ended is ignored, so actions are not run twice.
void TweenScheduler::Cancel(TweenId id, bool runCompletion) {
    if (Tween* tween = Find(id)) {
        if (runCompletion) {
            Complete(*tween);
        } else {
            tween->Done = true;
        }
    }
}

// Id 0 is refused, so it cannot be used to cancel a group.
void TweenScheduler::CancelOwner(std::uint64_t ownerId, bool runCompletion) {
    if (ownerId == 0) {
        return;
    }
    // Indexes and rereads the size because completion actions may add tweens and reallocate the
    // list. Tweens they add for the same owner are reached and cancelled too.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tween& tween = *_tweens[i];
        if (tween.OwnerId == ownerId && !tween.Done) {
            Cancel(tween.Id, runCompletion);
        }
    }
}

// Runs no completions. Tweens are only marked, so a callback can call this in the middle of an
// update.
void TweenScheduler::CancelAll() {
    for (auto& tween : _tweens) {
        tween->Done = true;
    }
}

void TweenScheduler::Pause(TweenId id) {
    if (Tween* tween = Find(id)) {
        tween->Paused = true;
    }
}

void TweenScheduler::Resume(TweenId id) {
    if (Tween* tween = Find(id)) {
        tween->Paused = false;
    }
}

// Works on the tweens that exist now; ones added later for the same owner start unpaused.
void TweenScheduler::PauseOwner(std::uint64_t ownerId) {
    for (auto& tween : _tweens) {
        if (tween->OwnerId == ownerId && !tween->Done) {
            tween->Paused = true;
        }
    }
}

void TweenScheduler::ResumeOwner(std::uint64_t ownerId) {
    for (auto& tween : _tweens) {
        if (tween->OwnerId == ownerId && !tween->Done) {
            tween->Paused = false;
        }
    }
}

bool TweenScheduler::IsTweening(TweenId id) const { return Find(id) != nullptr; }

bool TweenScheduler::IsOwnerTweening(std::uint64_t ownerId) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const auto& t) { return t->OwnerId == ownerId && !t->Done; });
}

bool TweenScheduler::IsPaused(TweenId id) const {
    const Tween* tween = Find(id);
    return tween != nullptr && tween->Paused;
}

// Delayed and paused tweens count; ended ones waiting for the sweep do not.
int TweenScheduler::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->Done; }));
}

float TweenScheduler::Eased(const Tween& tween, float t) const {
    return tween.CustomEase ? tween.CustomEase(t) : Evaluate(tween.EaseKind, t);
}

void TweenScheduler::Complete(Tween& tween) {
    // Set before the actions run, so one that cancels this tween finds nothing and cannot start
    // the completion again.
    tween.Done = true;
    // A completion may add or cancel tweens; run from a copy.
    auto actions = tween.OnComplete;
    for (auto& action : actions) {
        action();
    }
}

// Advances one tween by one delta. User callbacks run at several points and may cancel the tween,
// hence the repeated Done tests.
void TweenScheduler::Step(Tween& tween, float delta) {
    if (tween.Done || tween.Paused) {
        return;
    }
    if (tween.Delay > 0.0f) {
        tween.Delay -= delta;
        if (tween.Delay > 0.0f) {
            return;
        }
        // Time left over from the delay goes to the tween itself: a 0.1 delay with a 0.25 delta
        // leaves 0.15, so timing does not depend on the frame rate.
        delta = -tween.Delay;
        tween.Delay = 0.0f;
    }
    // Runs once per tween, not once per loop, so repeats reuse the first start value. OnStart
    // comes before Begin, so a position it sets becomes the start.
    if (!tween.Started) {
        tween.Started = true;
        if (tween.OnStart) {
            tween.OnStart();
        }
        if (tween.Begin) {
            tween.Begin();
        }
        if (tween.Done) {
            return;
        }
    }
    tween.Elapsed += delta;
    // A zero duration jumps straight to the end and avoids dividing by zero.
    const float t = tween.Duration <= 0.0f ? 1.0f : std::min(tween.Elapsed / tween.Duration, 1.0f);
    // Reversing flips the progress before easing, so the way back retraces the same curve: InQuad
    // at t = 0.25 gives 0.75 squared, 0.5625.
    const float eased = Eased(tween, tween.Reversed ? 1.0f - t : t);
    if (tween.Apply && !tween.Apply(eased)) {
        tween.Done = true; // its object is gone
        return;
    }
    if (tween.OnUpdate) {
        tween.OnUpdate(eased);
    }
    if (tween.Done || t < 1.0f) {
        return;
    }
    if (tween.Loop != TweenLoop::None && tween.LoopsLeft != 0) {
        if (tween.LoopsLeft > 0) {
            --tween.LoopsLeft;
        }
        // Carries the overshoot into the next play: a duration of 1 with 1.25 elapsed restarts at
        // 0.25. A delta spanning several plays still uses up one repeat and one direction flip.
        tween.Elapsed = tween.Duration > 0.0f ? std::fmod(tween.Elapsed - tween.Duration, tween.Duration) : 0.0f;
        if (tween.Loop == TweenLoop::PingPong) {
            tween.Reversed = !tween.Reversed;
        }
        // Without this flag the actions run only after the last play. They run from a copy because
        // they may change the list.
        if (tween.CompleteOnRepeat) {
            auto actions = tween.OnComplete;
            for (auto& action : actions) {
                action();
            }
        }
        return;
    }
    Complete(tween);
}

// Callbacks may call Update again, and the depth counter leaves erasing to the outermost call.
// Erasing in an inner one would free tweens the outer loop is still using and make its count too
// large.
void TweenScheduler::Update(float deltaTime, float unscaledDeltaTime) {
    ++_updateDepth;
    // Fixed before the loop, so tweens added by callbacks wait for the next update instead of
    // receiving a delta from before they existed.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *_tweens[i];
        Step(tween, tween.Mode == TweenTime::Real ? unscaledDeltaTime : deltaTime);
    }
    if (--_updateDepth == 0) {
        std::erase_if(_tweens, [this](const std::unique_ptr<Tween>& t) {
            if (t->Done) {
                // The id entry goes together with the tween, since _byId holds a raw pointer that
                // would otherwise dangle.
                _byId.erase(t->Id);
                return true;
            }
            return false;
        });
    }
}

} // namespace Engine
