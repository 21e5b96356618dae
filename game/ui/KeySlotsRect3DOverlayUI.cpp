/*
 * Keeps the row of key slots in step with the number of keys held and runs the flight of a new key
 * into its slot. Opening activates the slots' root, lets the base class place the slots and then
 * sets each picture from the key count. A flight reuses the single MovingKey object, which takes
 * the source key's pose and is hidden again on landing.
 */
#include "game/ui/KeySlotsRect3DOverlayUI.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameDataManager.h"
#include "game/ui/KeySlotRect3DOverlayUIElement.h"

namespace UI::Overlays {

void KeySlotsRect3DOverlayUI::SetLinks(Links links) {
    _links = std::move(links);
    // The base class needs the same slots as base pointers in order to place them; both lists
    // point to the same objects.
    std::vector<Rect3DOverlayUIElement*> elements(_links.KeySlots.begin(), _links.KeySlots.end());
    SetElements(std::move(elements));
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const std::any& parameters) {
    if (_links.SlotsRoot != nullptr) {
        _links.SlotsRoot->SetActive(true);
    }
    Rect3DOverlayUI::OnBeforeOpen(parameters);
    const int held = Managers::GameDataManager::KeyCount();
    for (std::size_t i = 0; i < _links.KeySlots.size(); ++i) {
        if (KeySlotRect3DOverlayUIElement* slot = _links.KeySlots[i]) {
            // With 2 keys held, slots 0 and 1 show their picture and slot 2 hides it.
            if (static_cast<int>(i) < held) {
                slot->ActivateKey();
            } else {
                slot->DeActivateKey();
            }
        }
    }
}

void KeySlotsRect3DOverlayUI::OnAfterClose() {
    if (_links.SlotsRoot != nullptr) {
        _links.SlotsRoot->SetActive(false);
    }
}

// Counts the pictures that are active now, so a key still in flight is not included until it
// lands.
int KeySlotsRect3DOverlayUI::ShownKeyCount() const {
    int shown = 0;
    for (const KeySlotRect3DOverlayUIElement* slot : _links.KeySlots) {
        shown += slot != nullptr && slot->IsKeyShown() ? 1 : 0;
    }
    return shown;
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const Engine::GameObject& keyObject, std::function<void()> onComplete) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_links.KeySlots.size()) || _links.KeySlots[slotIndex] == nullptr ||
        _links.MovingKey == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Engine::GameObject& moving = *_links.MovingKey;
    // One key flies at a time: a key still on its way lands at once.
    Ctx().Tweens().CancelOwner(moving.Id(), true);
    // The pose is set only after the earlier flight has ended, because that flight's completion
    // hides this same object.
    moving.GetTransform().SetPosition(keyObject.GetTransform().Position());
    moving.GetTransform().SetRotation(keyObject.GetTransform().Rotation());
    moving.SetActive(true);
    const Engine::Handle<Engine::GameObject> movingHandle = moving.GetHandle();
    // The moving key is hidden before the caller's onComplete runs, and the slot activates its own
    // picture after both.
    _links.KeySlots[slotIndex]->PlaceKey(moving, [movingHandle, onComplete = std::move(onComplete)] {
        if (Engine::GameObject* key = movingHandle.Get()) {
            key->SetActive(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
}

} // namespace UI::Overlays
