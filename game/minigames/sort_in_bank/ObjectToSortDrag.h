#pragma once

#include "game/minigames/framework/PlayerInputBase.h"
#include "game/minigames/framework/TweenWrapper.h"

namespace SortInBankMiniGame {

class ObjectToSort;

// The handle of an item (a child of it): pressed, the item follows the
// finger in the wall's plane z = 0.45; let go, it settles into its slot.
class ObjectToSortDrag : public InputControllers::PlayerInputBase {
public:
    static constexpr float ZPosOnHold = 0.45f;
    static constexpr float PlaceDuration = 0.3f;

    void SetObjectToSort(ObjectToSort* item) { objectToSort = item; }
    bool IsHeld() const { return _held; }

protected:
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    Engine::Vec3 PointerOnWall(const Engine::PointerEvent& event) const;

    float _mZCoord = 0.0f;
    Engine::Vec3 _mOffset{0.0f};
    float _zPosOnHold = ZPosOnHold;
    bool _held = false;
    ObjectToSort* objectToSort = nullptr;
    Utilities::TweenWrapper _placeTween;
};

} // namespace SortInBankMiniGame
