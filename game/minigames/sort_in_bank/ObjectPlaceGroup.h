#pragma once

#include <array>

namespace SortInBankMiniGame {

class ObjectPlaceTrigger;

// Four slots of the wall that must end up holding one kind of item.
struct ObjectPlaceGroup {
    std::array<ObjectPlaceTrigger*, 4> objectPlaceTriggers{};

    // Satisfied when empty or full of one kind; a full group that holds the
    // last drop lights its rings and plays a success haptic.
    bool ControlGroup(const ObjectPlaceTrigger* lastSelectedObjectPlace) const;
    bool IsLit() const;
};

} // namespace SortInBankMiniGame
