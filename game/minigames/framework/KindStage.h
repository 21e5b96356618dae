#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {
class Camera;
class GameObject;
class Light;
} // namespace Engine

namespace GameMechBehaviours::MiniGames {

// Where a kind's camera stands and how it sees the scene. What is left
// unset keeps the camera's own default.
struct StageCameraDesc {
    std::string_view Name;
    // In the parent's space.
    Engine::Vec3 Position = Engine::Vec3(0.0f);
    // The world point it looks at; without one it is turned by EulerAngles.
    std::optional<Engine::Vec3> Target;
    Engine::Vec3 EulerAngles = Engine::Vec3(0.0f);
    std::optional<float> FieldOfView;
    // Set: an orthographic camera showing this half height.
    std::optional<float> OrthographicSize;
    std::optional<float> NearClip;
    std::optional<float> FarClip;
    std::optional<float> Depth;
    std::optional<Engine::Color> Background;
    std::optional<std::uint32_t> CullingMask;
    // The layers a press may land on; unset, all of them.
    std::optional<std::uint32_t> EventMask;
};

// The kind's one directional light, a child named "Light".
struct StageLightDesc {
    Engine::Vec3 Position = Engine::Vec3(0.0f);
    // The world point it shines at; without one it is turned by EulerAngles.
    std::optional<Engine::Vec3> Target;
    Engine::Vec3 EulerAngles = Engine::Vec3(0.0f);
    std::optional<float> Intensity;
};

// The camera and light every kind's scene is seen by, so a template says
// only its own numbers.
class KindStage {
public:
    // A child of parent with the camera and the raycaster that takes the
    // presses through it; both live as long as that child.
    static Engine::Camera& Camera(Engine::GameObject& parent, const StageCameraDesc& desc);
    static Engine::Light& Light(Engine::GameObject& parent, const StageLightDesc& desc);
};

} // namespace GameMechBehaviours::MiniGames
