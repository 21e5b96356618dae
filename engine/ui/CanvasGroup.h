#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Fades and locks a whole subtree of UI: Alpha multiplies every graphic
// below, Interactable false turns its buttons off, BlocksRaycasts false
// lets the pointer pass through to whatever is behind.
class CanvasGroup : public Component {
public:
    struct Effect {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    // This group does not inherit the groups above it.
    bool IgnoreParentGroups = false;

    // The combined effect of the enabled groups on an object and above it.
    static Effect EffectOn(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
