#pragma once

#include "game/ui/Rect3DOverlayUIElement.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace UI {

// One of the three key slots at the top of the screen; it shows its key
// picture once a key has landed in it.
class KeySlotRect3DOverlayUIElement : public Rect3DOverlayUIElement {
public:
    void SetActiveKey(Engine::GameObject* activeKey) { _activeKey = activeKey; }
    bool IsKeyShown() const;
    void ActivateKey();
    void DeActivateKey();
    // Flies the key object into the slot (ease-in-back, √distance seconds,
    // real time), then calls onComplete and shows the slot's key.
    void PlaceKey(Engine::GameObject& keyObject, std::function<void()> onComplete);

private:
    Engine::GameObject* _activeKey = nullptr;
};

} // namespace UI
