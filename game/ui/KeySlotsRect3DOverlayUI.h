#pragma once

#include "game/ui/Rect3DOverlayUI.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}
namespace UI {
class KeySlotRect3DOverlayUIElement;
}

namespace UI::Overlays {

// The three key slots at the top of the screen, showing the keys held
// toward the chest room. Open for the whole game except while the room is
// shown.
class KeySlotsRect3DOverlayUI : public Rect3DOverlayUI {
public:
    KeySlotsRect3DOverlayUI() : Rect3DOverlayUI(OverlayTypes::KeySlotsRect3DOverlayUI) {}

    struct Links {
        // The key that flies into a slot.
        Engine::GameObject* MovingKey = nullptr;
        // In slot order, left to right.
        std::vector<KeySlotRect3DOverlayUIElement*> KeySlots;
        // Holds the slots in the floating items' space; hidden while closed.
        Engine::GameObject* SlotsRoot = nullptr;
    };
    void SetLinks(Links links);
    const Links& GetLinks() const { return _links; }

    // Flies a copy of the key from keyObject's place into the slot; the
    // slot shows its key at the end. An index beyond the slots is ignored
    // (onComplete still runs).
    void PlaceKey(int slotIndex, const Engine::GameObject& keyObject, std::function<void()> onComplete);
    int ShownKeyCount() const;

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterClose() override;

private:
    Links _links;
};

} // namespace UI::Overlays
