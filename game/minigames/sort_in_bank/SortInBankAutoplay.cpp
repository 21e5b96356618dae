#include "game/minigames/sort_in_bank/SortInBankAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/sort_in_bank/ObjectPlaceTrigger.h"
#include "game/minigames/sort_in_bank/ObjectToSort.h"
#include "game/minigames/sort_in_bank/SortItemsInSafeDepositController.h"

namespace SortInBankMiniGame {
namespace {

constexpr int BotPointer = 0;

// A free slot in another group than the planned one, as a hurried player
// picks; the planned slot when there is none.
int StraySlot(const SlotIds& slots, int planned) {
    for (int s = 0; s < SlotCount; ++s) {
        if (slots[static_cast<std::size_t>(s)] == 0 && s / SlotsPerGroup != planned / SlotsPerGroup) {
            return s;
        }
    }
    return planned;
}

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
        const SlotIds slots = controller->CurrentSlots();
        const auto moves = PlanMoves(slots);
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
        _from = ScreenOf(_item->GetTransform().Position());
        _to = ScreenOf(to->GetTransform().Position());
        pointer.QueuePress(BotPointer, _from);
        _frame = 0;
        _step = Step::Drag;
        return;
    }
    case Step::Drag:
        ++_frame;
        pointer.QueueMove(BotPointer, glm::mix(_from, _to, static_cast<float>(_frame) / DragFrames));
        if (_frame >= DragFrames) {
            _frame = 0;
            _step = Step::Hold;
        }
        return;
    case Step::Hold:
        ++_frame;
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
