/*
 * Sorts the wall with a small state machine that advances once per frame while the controller is
 * playing. Wait picks a move and presses, Drag glides the pointer, Hold waits for the slot to be
 * claimed before releasing, and Settle gives the item time to come to rest. The item and target
 * chosen in Wait serve the later steps until the next plan.
 */
#include "game/minigames/sort_in_bank/SortInBankAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"
#include "game/minigames/sort_in_bank/ObjectToSort.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDepositController.h"

namespace SortInBankMiniGame {
namespace {

constexpr int BotPointer = 0;

} // namespace

Engine::Vec2 SortInBankAutoplay::ScreenOf(const Engine::Vec3& world) const {
    const Engine::Camera* camera = SortItemsInSafeDepositController::Camera();
    if (camera == nullptr) {
        return Engine::Vec2(0.0f);
    }
    const Engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return Engine::Vec2(screen.x, screen.y);
}

void SortInBankAutoplay::Update() {
    SortItemsInSafeDepositController* controller = SortItemsInSafeDepositController::Instance;
    if (controller == nullptr || !controller->IsPlaying()) {
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    switch (_step) {
    case Step::Wait: {
        // Only the first move is used and the plan is made afresh each time, so a drop that landed
        // elsewhere is simply planned around.
        const auto moves = PlanMoves(controller->CurrentSlots());
        if (moves.empty()) {
            return;
        }
        ObjectPlaceTrigger* from = controller->Slot(moves.front().first);
        ObjectPlaceTrigger* to = controller->Slot(moves.front().second);
        if (from == nullptr || to == nullptr || from->objectToSort == nullptr) {
            return;
        }
        _item = from->objectToSort;
        _target = moves.front().second;
        _from = ScreenOf(_item->GetTransform().Position());
        _to = ScreenOf(to->GetTransform().Position());
        pointer.QueuePress(BotPointer, _from);
        _frame = 0;
        _step = Step::Drag;
        return;
    }
    case Step::Drag:
        ++_frame;
        // Frame 7 of 14 lies halfway, and frame 14 exactly on the target. The cast avoids integer
        // division, which would give 0 until the last frame.
        pointer.QueueMove(BotPointer, glm::mix(_from, _to, static_cast<float>(_frame) / DragFrames));
        if (_frame >= DragFrames) {
            _frame = 0;
            _step = Step::Hold;
        }
        return;
    case Step::Hold:
        ++_frame;
        // Trigger contact may come some frames after the pointer arrives. The limit releases
        // anyway, so a slot that never takes the item cannot stall the bot.
        if (_item->objectPlace == controller->Slot(_target) || _frame > HoldLimitFrames) {
            pointer.QueueRelease(BotPointer, _to);
            _frame = 0;
            _step = Step::Settle;
        }
        return;
    case Step::Settle:
        if (++_frame > SettleFrames) {
            _step = Step::Wait;
        }
        return;
    }
}

} // namespace SortInBankMiniGame
