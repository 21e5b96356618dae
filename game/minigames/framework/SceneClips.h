#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace Utilities {

// The clip shapes that many scenes share (a pop, a shake, a hop, a move from
// one pose to another), built for the engine animator, and the controller
// that plays them by trigger. Each shape animates one property of the
// object at `path` ("" is the animator's own object) around the rest value
// it is given, and ends on that rest value unless it is a move.
class SceneClips {
public:
    SceneClips() = delete;

    // A keyframe's value for a position, angles or a scale (the curves of
    // those properties leave the fourth lane unused).
    static Engine::Vec4 Key(const Engine::Vec3& value) { return Engine::Vec4(value, 0.0f); }
    // A curve through positions, angles or scales at the given seconds
    // (eased in and out unless told otherwise).
    static Engine::AnimationCurve Curve(
        std::initializer_list<std::pair<float, Engine::Vec3>> keys,
        Engine::AnimationCurve::Interpolation interpolation = Engine::AnimationCurve::Interpolation::Smooth);
    // The state that plays clip, named after it, for a controller built by hand.
    static Engine::AnimatorController::State State(std::shared_ptr<Engine::AnimationClip> clip) {
        std::string name = clip->Name;
        return {.Name = std::move(name), .Clip = std::move(clip)};
    }

    using TriggeredClips = std::vector<std::pair<std::string, std::shared_ptr<Engine::AnimationClip>>>;
    // Each trigger plays its own state from any state; the animator rests in
    // an empty state until the first, and goes back to rest when a clip is
    // over, so the object is free to be moved otherwise and the same trigger
    // plays its clip again; fired while its clip plays, it starts it over.
    // The states named in `holding` (a level's end)
    // stay once played, holding their last pose.
    static std::shared_ptr<const Engine::AnimatorController> Controller(TriggeredClips clips,
                                                                        const std::vector<std::string>& holding = {});
    // An object with a life of its own between the triggers and an end (a
    // breathing pinata that bursts, a suitcase that glows once all is in):
    // it rests in its own clip `rest` (looping or still; the state is named
    // after the clip), each trigger plays as above, and the `end` trigger's
    // state is entered from any state and left by none, so a trigger fired
    // after the end leaves it alone.
    static std::shared_ptr<const Engine::AnimatorController> Controller(std::shared_ptr<Engine::AnimationClip> rest,
                                                                        TriggeredClips clips, const std::string& end);
    // Adds an animator playing the controller to the object and returns it
    // (owned by the object).
    static Engine::Animator& Attach(Engine::GameObject& object, std::shared_ptr<const Engine::AnimatorController> controller);

    // The property goes out to rest + offset and back, `beats` times (a
    // swing of an arm, a lean back from a blow).
    static std::shared_ptr<Engine::AnimationClip> Nudge(std::string name, std::string path,
                                                        Engine::AnimationClip::Property property,
                                                        const Engine::Vec3& rest, const Engine::Vec3& offset, int beats,
                                                        float seconds);
    // The scale swells to rest * peak and settles back, `beats` times.
    static std::shared_ptr<Engine::AnimationClip> Pop(std::string name, std::string path, const Engine::Vec3& rest,
                                                      float peak, int beats, float seconds);
    // The property swings to rest + swing and rest - swing, fading out over
    // `swings` half-swings (a position for a rattle, angles for a head shake).
    static std::shared_ptr<Engine::AnimationClip> Shake(std::string name, std::string path,
                                                        Engine::AnimationClip::Property property,
                                                        const Engine::Vec3& rest, const Engine::Vec3& swing,
                                                        int swings, float seconds);
    // The position rises by height and lands, `hops` times, each lower.
    static std::shared_ptr<Engine::AnimationClip> Hop(std::string name, std::string path, const Engine::Vec3& rest,
                                                      float height, int hops, float seconds);
    // The property goes from one value to another and stays there (eased
    // in and out unless told otherwise).
    static std::shared_ptr<Engine::AnimationClip> Move(
        std::string name, std::string path, Engine::AnimationClip::Property property, const Engine::Vec3& from,
        const Engine::Vec3& to, float seconds,
        Engine::AnimationCurve::Interpolation interpolation = Engine::AnimationCurve::Interpolation::Smooth);
};

} // namespace Utilities
