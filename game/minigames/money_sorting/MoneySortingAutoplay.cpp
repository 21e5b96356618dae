/*
 * Drives the pointer through a repeating cycle: wait for the manager to offer a note, pause,
 * choose a pile, then drag and let go. Each update handles one step, and the chosen note is kept
 * between updates, so it is checked again before the press.
 */
#include "game/minigames/money_sorting/MoneySortingAutoplay.h"

#include "game/minigames/framework/HumanPlayDirector.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/money_sorting/MoneySortMiniGameManager.h"
#include "game/minigames/money_sorting/SortableMoneyBehaviour.h"
#include "game/minigames/money_sorting/SortingAreasBehaviour.h"
#include "game/minigames/money_sorting/SortingMoneyStackBehaviour.h"

namespace SortingMoneyMiniGame {

Engine::Vec2 MoneySortingAutoplay::ScreenOf(const Engine::Vec3& world) const {
    const auto* manager = GetComponent<MoneySortMiniGameManager>();
    return Utilities::BotDrag::ScreenOf(manager != nullptr ? manager->MiniGameCamera() : nullptr, world);
}

// Returns the first fitting pile from left to right, or null if none fits, as when a wrong pile is
// wanted but all three carry the note's value. Update has already made sure that the manager
// exists.
SortingAreasBehaviour* MoneySortingAutoplay::TargetArea(const SortableMoneyBehaviour& note, bool wrong) const {
    const auto* manager = GetComponent<MoneySortMiniGameManager>();
    for (SortingAreasBehaviour* area : {manager->LeftArea(), manager->MidArea(), manager->RightArea()}) {
        if (area == nullptr || area->Stack() == nullptr) {
            continue;
        }
        const bool matches = area->Stack()->AreaType() == note.PriceType();
        // The right side is true when a matching pile is wanted: Win without a mistake. Win with a
        // mistake, or Fail without one, takes a pile that does not match.
        if (matches == ((PlayMode() == Mode::Win) != wrong)) {
            return area;
        }
    }
    return nullptr;
}

void MoneySortingAutoplay::Update() {
    auto* manager = GetComponent<MoneySortMiniGameManager>();
    if (manager == nullptr) {
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    switch (_step) {
    case Step::Wait:
        _note = manager->ActiveMoney();
        if (_note != nullptr) {
            _step = Step::Think;
            _frame = 0;
        }
        break;
    case Step::Think: {
        // The count starts at 0 and is raised before the test, so the bot acts on the 8th update
        // of this step.
        if (++_frame < ThinkFrames) {
            break;
        }
        // Now and then a person puts a note on the wrong pile.
        const bool wrong = PlayMode() == Mode::Win && Utilities::HumanPlayDirector::ChoosesWrong(Ctx());
        // The note may have stopped being the active one during the pause; the bot then returns to
        // waiting instead of pressing it.
        SortingAreasBehaviour* area = manager->ActiveMoney() == _note ? TargetArea(*_note, wrong) : nullptr;
        if (area == nullptr) {
            _step = Step::Wait;
            break;
        }
        const Engine::Vec3 pile = area->Stack()->GetTransform().Position();
        // Aim where the note's drag plane lies over the pile, so the note
        // itself ends up above it.
        _drop.Press(pointer, ScreenOf(_note->GetTransform().Position()),
                    ScreenOf(Engine::Vec3(pile.x, _note->PositionY(), pile.z)));
        _step = Step::Drop;
        break;
    }
    // The hold test passes at a count of 12, the settle test only at 3, as the first includes its
    // limit and the second does not.
    case Step::Drop:
        // The note flies to the pile (or back to its start); then the next.
        _drop.Step(
            pointer, [](int held) { return held >= HoldFrames; }, [](int settled) { return settled > SettleFrames; });
        if (_drop.IsIdle()) {
            _step = Step::Wait;
        }
        break;
    }
}

} // namespace SortingMoneyMiniGame
