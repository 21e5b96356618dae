#include "game/minigames/framework/UVLightBehaviour.h"

#include "game/core/SoundManager.h"
#include "game/core/Sounds.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"

namespace GameMechBehaviours::GameItems {

void UVLightBehaviour::Awake() {
    PlayerInputBase::Awake();
    _tool.Rest(GetTransform(), _links.MeshContainer);
}

void UVLightBehaviour::Update() {
    _tool.Follow(GetTransform(), velocity, _links.SmoothDampTime, Ctx().GetTime().DeltaTime());
}

// Unlike the glass, the lamp does not jump to the finger on the press: it
// lights up where it is and follows once dragged.
void UVLightBehaviour::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    Clicked.Raise();
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::UvLamp);
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::LightImpact, false);
    if (_links.PurplePlane != nullptr) {
        _links.PurplePlane->SetActive(true);
    }
    _tool.Grab(Ctx(), _links.MeshContainer);
}

void UVLightBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    _tool.Release(Ctx(), _links.MeshContainer);
    if (_links.PurplePlane != nullptr) {
        _links.PurplePlane->SetActive(false);
    }
}

} // namespace GameMechBehaviours::GameItems
