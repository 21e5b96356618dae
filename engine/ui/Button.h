#pragma once

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

class Graphic;

// Clicks on release inside (the pointer router sends the click hook) while
// interactable, and tints its target graphic for normal, pressed and
// disabled. A canvas group above with Interactable false disables it too.
class Button : public Component {
public:
    Color NormalColor = Colors::White;
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    // The graphic tinted; nullptr uses the first graphic on this object.
    Graphic* TargetGraphic = nullptr;

    // A sound of the audio system's bank played on every click; empty: none.
    std::string ClickSound;

    Event<> OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Own flag, enabled, active, and every canvas group above allowing it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ApplyTint();

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Engine
