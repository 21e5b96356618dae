/*
 * Plays the mini-game through the pointer with a two-state machine. In Wait it plans from the
 * controller's current slots, takes just the first move and presses on its item; in Drag it
 * advances the gesture one update at a time until the drag is idle. Planning anew after each drag
 * means that a stray or failed move needs no repair, since the next plan starts from wherever the
 * items are.
 */
#include "game/minigames/sort_in_bank/SortInBankAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"
#include "game/minigames/sort_in_bank/ObjectToSort.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDepositController.h"

namespace SortInBankMiniGame {
namespace {

// A free slot in another group than the planned one, as a hurried player
// picks; the planned slot when there is none.
int StraySlot(const SlotIds& slots, int planned) {
    // The lowest-numbered match wins: with planned slot 5 (group 1) and slots 3, 6 and 9 free, the
    // result is 3; with only slot 6 free, it is 5.
    for (int s = 0; s < SlotCount; ++s) {
        if (slots[static_cast<std::size_t>(s)] == 0 && s / SlotsPerGroup != planned / SlotsPerGroup) {
            return s;
        }
    }
    return planned;
}

} // namespace

void SortInBankAutoplay::Update() {
    SortItemsInSafeDepositController* controller = SortItemsInSafeDepositController::Instance;
    if (controller == nullptr || !controller->IsPlaying()) {
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    switch (_step) {
    case Step::Wait: {
        const SlotIds slots = controller->CurrentSlots();
        const auto moves = PlanMoves(slots);
        // Nothing to do on a sorted wall; the state stays Wait, so the plan is made again on the
        // next update.
        if (moves.empty()) {
            return;
        }
        ObjectPlaceTrigger* from = controller->Slot(moves.front().first);
        if (from == nullptr || from->objectToSort == nullptr || controller->Slot(moves.front().second) == nullptr) {
            return;
        }
        _target = moves.front().second;
        if (Utilities::HumanPlayDirector::ChoosesWrong(Ctx())) {
            _target = StraySlot(slots, _target);
        }
        ObjectPlaceTrigger* to = controller->Slot(_target);
        _item = from->objectToSort;
        const Engine::Camera* camera = SortItemsInSafeDepositController::Camera();
        _drag.Press(pointer, Utilities::BotDrag::ScreenOf(camera, _item->GetTransform().Position()),
                    Utilities::BotDrag::ScreenOf(camera, to->GetTransform().Position()));
        _step = Step::Drag;
        return;
    }
    case Step::Drag:
        _drag.Step(
            pointer,
            [&](int held) { return _item->objectPlace == controller->Slot(_target) || held > HoldLimitFrames; },
            [](int settled) { return settled > SettleFrames; });
        if (_drag.IsIdle()) {
            _step = Step::Wait;
        }
        return;
    }
}

} // namespace SortInBankMiniGame
