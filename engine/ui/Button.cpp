/*
 * Turns pointer hooks into press state, a click event and a state colour. The hooks and
 * SetInteractable change _pressed or _interactable and then call ApplyTint, which works the tint
 * out afresh from both. A click depends on IsInteractable at the moment it arrives, not on
 * _pressed.
 */
#include "engine/ui/Button.h"

#include "engine/app/Context.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Button::Awake() {
    if (TargetGraphic == nullptr) {
        TargetGraphic = GetComponent<Graphic>();
    }
    ApplyTint();
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        _pressed = false;
    }
    ApplyTint();
}

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(Owner()).Interactable;
}

// Disabled wins over pressed: if a group above locks a held button, it shows DisabledColor even
// while _pressed is still true.
void Button::ApplyTint() {
    if (TargetGraphic == nullptr) {
        return;
    }
    if (!IsInteractable()) {
        TargetGraphic->SetStateTint(DisabledColor);
    } else {
        TargetGraphic->SetStateTint(_pressed ? PressedColor : NormalColor);
    }
}

// Groups above may change without telling the button; catch up once a frame.
void Button::LateUpdate() { ApplyTint(); }

void Button::OnDisable() {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    _pressed = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    _pressed = false;
    ApplyTint();
}

// Coming back with the pointer still held does not restore the press; that takes another
// OnPointerDown.
void Button::OnPointerExit(const PointerEvent& /*event*/) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) {
        // A missing audio system skips only the sound; OnClick is still raised.
        if (!ClickSound.empty()) {
            if (AudioSystem* audio = Ctx().GetSystem<AudioSystem>(); audio != nullptr) {
                audio->Play(audio->Find(ClickSound));
            }
        }
        OnClick.Raise();
    }
}

} // namespace Engine
