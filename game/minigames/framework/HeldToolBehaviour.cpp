/*
 * Passes the engine's lifecycle and pointer calls to the one HeldTool, with the Tool type
 * supplying the sound and the press behaviour. Awake records the rest pose that a release returns
 * to, presses, drags and releases change the tool's state, and Update moves the transform by it.
 */
#include "game/minigames/framework/HeldToolBehaviour.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/Feedback.h"

namespace GameMechBehaviours::GameItems {

template <typename Tool>
void HeldToolBehaviour<Tool>::Awake() {
    PlayerInputBase::Awake();
    _tool.Rest(GetTransform(), _links.MeshContainer);
}

template <typename Tool>
void HeldToolBehaviour<Tool>::Update() {
    _tool.Follow(GetTransform(), velocity, _links.SmoothDampTime, Ctx().GetTime().DeltaTime());
}

template <typename Tool>
void HeldToolBehaviour<Tool>::OnObjectSelected([[maybe_unused]] const Engine::PointerEvent& event) {
    Clicked.Raise();
    Managers::Feedback::PlayWithHaptic(Tool::Sound);
    Managers::Feedback::Vibrate(Haptics::HapticTypes::LightImpact, false);
    if (_links.PurplePlane != nullptr) {
        _links.PurplePlane->SetActive(true);
    }
    // Without this flag the press leaves the target alone, and the first OnObjectDragged sets it.
    if constexpr (Tool::JumpsToFingerOnPress) {
        _tool.Drag(event);
    }
    _tool.Grab(Ctx(), _links.MeshContainer);
}

template <typename Tool>
void HeldToolBehaviour<Tool>::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    _tool.Release(Ctx(), _links.MeshContainer);
    if (_links.PurplePlane != nullptr) {
        _links.PurplePlane->SetActive(false);
    }
}

// The bodies above are visible only here, so a new Tool needs its own instantiation to link.
template class HeldToolBehaviour<UvLampTool>;
template class HeldToolBehaviour<MagnifierTool>;

} // namespace GameMechBehaviours::GameItems
