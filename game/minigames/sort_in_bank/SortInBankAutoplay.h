#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/BotDrag.h"

namespace SortInBankMiniGame {

class ObjectToSort;

// Sorts the wall as a player would, by pointer input only: it plans the
// next move from the slots as they are (PlanMoves), presses on the item,
// drags it onto the free slot, lets go once the slot has taken it, and
// waits for the item to settle before the next move. A human-like player
// now and then puts the item in another group's free slot; the next plan
// starts from there.
class SortInBankAutoplay : public Engine::Component {
public:
    static constexpr int DragFrames = 14;
    static constexpr int HoldLimitFrames = 60;
    static constexpr int SettleFrames = 24;

protected:
    void Update() override;

private:
    enum class Step { Wait, Drag };

    Step _step = Step::Wait;
    Utilities::BotDrag _drag{DragFrames};
    int _target = -1;
    ObjectToSort* _item = nullptr;
};

} // namespace SortInBankMiniGame
