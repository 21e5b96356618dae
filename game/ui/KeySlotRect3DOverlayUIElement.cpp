/*
 * Flies a key object to this slot's position and then activates the slot's key picture, which the
 * other methods show, hide and query.
 */
#include "game/ui/KeySlotRect3DOverlayUIElement.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace UI {

bool KeySlotRect3DOverlayUIElement::IsKeyShown() const { return _activeKey != nullptr && _activeKey->ActiveSelf(); }

void KeySlotRect3DOverlayUIElement::ActivateKey() {
    if (_activeKey != nullptr) {
        _activeKey->SetActive(true);
    }
}

void KeySlotRect3DOverlayUIElement::DeActivateKey() {
    if (_activeKey != nullptr) {
        _activeKey->SetActive(false);
    }
}

void KeySlotRect3DOverlayUIElement::PlaceKey(Engine::GameObject& keyObject, std::function<void()> onComplete) {
    const Engine::Vec3 target = Owner().GetTransform().Position();
    const float distance = glm::length(target - keyObject.GetTransform().Position());
    // The slot may be gone when the flight ends, so the handle is checked before the picture is
    // touched; onComplete runs either way.
    const Engine::Handle<Engine::GameObject> self = Owner().GetHandle();
    // A distance of 4 takes 2 seconds; the 0.05 floor keeps a key that starts at the slot from
    // getting a zero duration.
    Ctx().Tweens()
        .Move(keyObject, target, std::max(std::sqrt(distance), 0.05f))
        .SetEase(Engine::Ease::InBack)
        .SetIgnoreTimeScale(true)
        .SetOnComplete([this, self, onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
            if (self.Get() != nullptr) {
                ActivateKey();
            }
        });
}

} // namespace UI
