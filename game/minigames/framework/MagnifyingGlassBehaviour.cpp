/*
 * Passes the component's life cycle and presses on to its tool: Awake puts it at rest, Update
 * makes it follow with the frame's time step, a press drags and then grabs it, and the release
 * lets it go.
 */
#include "game/minigames/framework/MagnifyingGlassBehaviour.h"

#include "game/core/SoundManager.h"
#include "game/core/Sounds.h"
#include "engine/app/Context.h"
#include "game/core/VibrationManager.h"

namespace GameMechBehaviours::GameItems {

void MagnifyingGlassBehaviour::Awake() {
    PlayerInputBase::Awake();
    _tool.Rest(GetTransform(), _links.MeshContainer);
}

void MagnifyingGlassBehaviour::Update() {
    _tool.Follow(GetTransform(), velocity, _links.SmoothDampTime, Ctx().GetTime().DeltaTime());
}

void MagnifyingGlassBehaviour::OnObjectSelected(const Engine::PointerEvent& event) {
    // Raised before the tool is dragged or grabbed.
    Clicked.Raise();
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Magnifier);
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
    _tool.Drag(event);
    _tool.Grab(Ctx(), _links.MeshContainer);
}

void MagnifyingGlassBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    _tool.Release(Ctx(), _links.MeshContainer);
}

} // namespace GameMechBehaviours::GameItems
