#pragma once

#include "engine/animation/AnimationCurve.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// Curves on the properties of an object and its named children, authored
// in code next to the template that plays them. Properties the engine does
// not know (material colour, UI colour and alpha, rect placement) are
// animated through a setter their owner provides.
class AnimationClip {
public:
    enum class Property {
        LocalPosition,    // xyz
        LocalEulerAngles, // xyz degrees
        LocalScale,       // xyz
        Active,           // x >= 0.5 is active
        Custom,           // all four values go to the channel's setter
    };
    // Called with the animated object (the root or the child on the path).
    using Setter = std::function<void(GameObject& target, const Vec4& value)>;
    struct Channel {
        std::string Path; // "" is the animator's own object, else a "/"-separated child path
        Property Target = Property::LocalPosition;
        AnimationCurve Curve;
        Setter Apply;
    };
    struct Event {
        float NormalizedTime = 0.0f;
        std::string Key; // may be empty
    };

    // An empty clip of this name and length, for curves to be added to.
    static std::shared_ptr<AnimationClip> Make(std::string name, float length) {
        auto clip = std::make_shared<AnimationClip>();
        clip->Name = std::move(name);
        clip->Length = length;
        return clip;
    }
    std::string Name;
    float Length = 1.0f; // seconds
    bool Loop = false;

    AnimationClip& Animate(std::string path, Property property, AnimationCurve curve);
    AnimationClip& AnimateCustom(std::string path, Setter setter, AnimationCurve curve);
    AnimationClip& AddEvent(float normalizedTime, std::string key = {});

    // Poses root (and its children) at the time in seconds. Missing children
    // are skipped.
    void Sample(GameObject& root, float time) const;
    const std::vector<Channel>& Channels() const { return _channels; }
    const std::vector<Event>& Events() const { return _events; }

private:
    std::vector<Channel> _channels;
    std::vector<Event> _events;
};

} // namespace Engine
