#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseAutoplay.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/fit_in_the_suitcase/DragObject.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseController.h"
#include "game/minigames/fit_in_the_suitcase/ObjectToFit.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/HumanPlayDirector.h"

namespace FitInTheSuitcaseMiniGame {
// Takes the first item in level order that is unplaced, visible, at rest and started. Before its
// start the drag plane's height is not known. The caller must have checked that the controller
// exists.
ObjectToFit* FitInTheSuitcaseAutoplay::NextItem() const {
    const FitInTheSuitcaseController* controller = FitInTheSuitcaseController::Instance;
    for (int index : controller->LevelItems()) {
        ObjectToFit* item = controller->Item(index);
        const DragObject* drag = item != nullptr ? item->GetComponent<DragObject>() : nullptr;
        if (item != nullptr && !item->placed && item->Owner().ActiveInHierarchy() && !item->IsSnapping() &&
            drag != nullptr && drag->HasStarted()) {
            return item;
        }
    }
    return nullptr;
}

void FitInTheSuitcaseAutoplay::Update() {
    FitInTheSuitcaseController* controller = FitInTheSuitcaseController::Instance;
    if (controller == nullptr || controller->IsWon()) {
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    switch (_step) {
    case Step::Wait: {
        _item = NextItem();
        if (_item == nullptr) {
            return;
        }
        _itemIndex = _item->triggerId - 1;
        const unsigned bit = 1u << _itemIndex;
        if ((_judged & bit) == 0) {
            // Playing to lose misses every item once; a human-like finger
            // now and then misjudges which slot is its shape (a wrong choice).
            _judged |= bit;
            _misjudged |= PlayMode() == Mode::Fail || Utilities::HumanPlayDirector::ChoosesWrong(Ctx()) ? bit : 0u;
        }
        _missing = (_misjudged & bit) != 0 && (_missed & bit) == 0;
        // Another item's slot for a miss, its own otherwise.
        const int slot = _missing ? (_itemIndex + 1) % FitInTheSuitcaseController::ItemCount : _itemIndex;
        const ObjectToFit* owner = controller->Item(slot);
        if (owner == nullptr || owner->placedLocation == nullptr) {
            return;
        }
        const DragObject* drag = _item->GetComponent<DragObject>();
        // The item is carried a little ahead of the finger: aim the finger
        // that much short of the slot, on the drag plane.
        Engine::Vec3 target = owner->placedLocation->GetTransform().Position();
        target.y = drag->FixedY();
        target.z -= DragObject::AheadOfFinger;
        const Engine::Vec2 from = Utilities::BotDrag::ScreenOf(controller->miniGameCamera(), _item->GetTransform().Position());
        // A bubble floating over the item takes the touch: wait until it
        // has passed, as a player would.
        if (auto* router = Ctx().GetSystem<Engine::PointerRouter>(); router != nullptr && router->IsOverUi(from)) {
            return;
        }
        _drag.Press(pointer, from, Utilities::BotDrag::ScreenOf(controller->miniGameCamera(), target));
        _step = Step::Drag;
        return;
    }
    case Step::Drag:
        if (_drag.Step(
                pointer,
                [this](int held) {
                    return _missing ? held >= MissHoldFrames : (_item->objectInPlace || held > HoldLimitFrames);
                },
                [this](int settled) { return settled > SettleFrames && !_item->IsSnapping(); }) &&
            _missing) {
            _missed |= 1u << _itemIndex;
        }
        if (_drag.IsIdle()) {
            _step = Step::Wait;
        }
        return;
    }
}

} // namespace FitInTheSuitcaseMiniGame
