/*
 * Builds a kind's camera and light from descriptions whose optional fields override the engine
 * components' own defaults. Both go through Placed, which creates the child object and aims it,
 * and SetIf, which copies a value only when one is given. The returned references are to
 * components owned by the new child objects.
 */
#include "game/minigames/framework/KindStage.h"

#include "engine/input/CameraRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneKit.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames {
namespace {

Engine::GameObject& Placed(Engine::GameObject& parent, std::string_view name, const Engine::Vec3& position,
                           const std::optional<Engine::Vec3>& target, const Engine::Vec3& eulerAngles) {
    Engine::GameObject& object = Engine::SceneKit::Child(parent, name, position, eulerAngles);
    // Applied after the Euler angles, so a target decides the direction when both are given.
    if (target) {
        object.GetTransform().LookAt(*target);
    }
    return object;
}

// An empty optional leaves the field as the component initialised it, so zero can still be asked
// for explicitly.
template <typename T> void SetIf(T& field, const std::optional<T>& value) {
    if (value) {
        field = *value;
    }
}

} // namespace

Engine::Camera& KindStage::Camera(Engine::GameObject& parent, const StageCameraDesc& desc) {
    Engine::GameObject& object = Placed(parent, desc.Name, desc.Position, desc.Target, desc.EulerAngles);
    auto& camera = object.AddComponent<Engine::Camera>();
    // Every kind is framed for a 9:16 phone; a taller one shows more above
    // and below instead of cutting the sides.
    camera.NarrowestAspect = 9.0f / 16.0f;
    SetIf(camera.FieldOfView, desc.FieldOfView);
    // Giving a size is also what selects the orthographic projection; without one the camera keeps
    // its default mode.
    if (desc.OrthographicSize) {
        camera.Orthographic = true;
        camera.OrthographicSize = *desc.OrthographicSize;
    }
    SetIf(camera.NearClip, desc.NearClip);
    SetIf(camera.FarClip, desc.FarClip);
    SetIf(camera.Depth, desc.Depth);
    SetIf(camera.Background, desc.Background);
    SetIf(camera.CullingMask, desc.CullingMask);
    // The raycaster is added to every stage camera, and the description can only narrow or change
    // its mask.
    SetIf(object.AddComponent<Engine::CameraRaycaster>().EventMask, desc.EventMask);
    return camera;
}

Engine::Light& KindStage::Light(Engine::GameObject& parent, const StageLightDesc& desc) {
    auto& light = Placed(parent, "Light", desc.Position, desc.Target, desc.EulerAngles).AddComponent<Engine::Light>();
    SetIf(light.Intensity, desc.Intensity);
    return light;
}

} // namespace GameMechBehaviours::MiniGames
