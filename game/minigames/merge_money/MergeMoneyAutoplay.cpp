/*
 * Plays the game through queued pointer events alone, one step per frame. Update waits for a calm
 * table, lets PlanMerge or PlanFumble pick a wad and an aim point, then presses, moves, holds and
 * releases before waiting again. The planners hand their choice over in _wad and _aim, so a press
 * follows only a planner that returned true. The steps share _frame as their counter, and it is
 * back at zero on each change of step.
 */
#include "game/minigames/merge_money/MergeMoneyAutoplay.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/merge_money/MergeMoneyDeckBehaviour.h"
#include "game/minigames/merge_money/MergeMoneyMiniGameManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace MergeMoneyMiniGame {
namespace {

using GameMechBehaviours::GameItems::MergeMoneyDeckBehaviour;

bool IsOnTable(const MergeMoneyDeckBehaviour& wad) { return !wad.IsDestroyed() && wad.IsShown(); }

// Lifts a table point to the height at which this wad is dragged, so the aim is a place the held
// wad can actually reach.
Engine::Vec3 OnDragPlane(const MergeMoneyDeckBehaviour& wad, const Engine::Vec3& over) {
    return Engine::Vec3(over.x, wad.PositionY(), over.z);
}

} // namespace

Engine::Vec2 MergeMoneyAutoplay::ScreenOf(const MergeMoneyMiniGameManager& manager, const Engine::Vec3& world) const {
    return Utilities::BotDrag::ScreenOf(manager.MiniGameCamera(), world);
}

bool MergeMoneyAutoplay::IsTableBusy(const MergeMoneyMiniGameManager& manager) const {
    // A wad still on its way into another, or one being held.
    for (const MergeMoneyDeckBehaviour* wad : manager.Decks()) {
        if (wad->IsSelected() || (wad->IsDestroyed() && wad->IsShown())) {
            return true;
        }
        // A wad sliding home has neither flag set, so its distance from its start is the only
        // sign; within 0.05 it counts as at rest.
        if (IsOnTable(*wad) && glm::distance(wad->GetTransform().Position(), wad->InitialPosition()) > 0.05f) {
            return true;
        }
    }
    return false;
}

bool MergeMoneyAutoplay::PlanMerge(const MergeMoneyMiniGameManager& manager) {
    // The highest pair first: fewer merges to the goal.
    MergeMoneyDeckBehaviour* from = nullptr;
    MergeMoneyDeckBehaviour* onto = nullptr;
    const auto& wads = manager.Decks();
    for (std::size_t i = 0; i < wads.size(); ++i) {
        for (std::size_t j = i + 1; j < wads.size(); ++j) {
            if (!IsOnTable(*wads[i]) || !IsOnTable(*wads[j]) || wads[i]->NumericType() != wads[j]->NumericType()) {
                continue;
            }
            // The strict comparison keeps the first pair found among equals: with equal wads at
            // indexes 0, 2 and 5, wad 2 is dragged onto wad 0.
            if (from == nullptr || ValueOf(wads[i]->NumericType()) > ValueOf(from->NumericType())) {
                from = wads[j];
                onto = wads[i];
            }
        }
    }
    if (from == nullptr) {
        return false;
    }
    _wad = from;
    _aim = OnDragPlane(*from, onto->InitialPosition());
    return true;
}

bool MergeMoneyAutoplay::PlanFumble(const MergeMoneyMiniGameManager& manager) {
    // Over a wad of another value, where no wad of its own value is near
    // enough to take it; failing that, a short drag and back.
    const auto& wads = manager.Decks();
    for (MergeMoneyDeckBehaviour* wad : wads) {
        if (!IsOnTable(*wad) || wad->NumericType() == manager.GoalValues.type) {
            continue;
        }
        for (MergeMoneyDeckBehaviour* other : wads) {
            if (other == wad || !IsOnTable(*other) || other->NumericType() == wad->NumericType()) {
                continue;
            }
            const Engine::Vec3 aim = OnDragPlane(*wad, other->InitialPosition());
            float nearest = MergeMoneyMiniGameManager::NoMatchDistance;
            for (const MergeMoneyDeckBehaviour* same : wads) {
                if (same != wad && IsOnTable(*same) && same->NumericType() == wad->NumericType()) {
                    nearest = std::min(nearest, glm::distance(aim, same->InitialPosition()));
                }
            }
            // The aim must favour the wad's own start over its nearest partner, with 0.3 to spare.
            // If the start is 1.2 from the aim, the partner's distance plus the margin has to
            // exceed 1.5.
            if (glm::distance(aim, wad->InitialPosition()) + 0.3f <
                nearest + MergeMoneyMiniGameManager::BackToStartMargin) {
                _wad = wad;
                _aim = aim;
                return true;
            }
        }
    }
    for (MergeMoneyDeckBehaviour* wad : wads) {
        if (IsOnTable(*wad)) {
            _wad = wad;
            _aim = OnDragPlane(*wad, wad->InitialPosition() + Engine::Vec3(0.3f, 0.0f, 0.2f));
            return true;
        }
    }
    return false;
}

void MergeMoneyAutoplay::Update() {
    auto* manager = GetComponent<MergeMoneyMiniGameManager>();
    if (manager == nullptr || manager->IsLevelOver()) {
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    switch (_step) {
    case Step::Wait: {
        // Any disturbance restarts the count, so a plan needs twelve quiet frames in a row.
        if (!MergeMoneyMiniGameManager::EnableInput || IsTableBusy(*manager) || !pointer.IsSettled()) {
            _frame = 0;
            break;
        }
        if (++_frame < ThinkFrames) {
            break;
        }
        _frame = 0;
        // A human-like finger now and then drags a wad onto one of another
        // value (a wrong choice), as playing to lose does every other move.
        const bool fumble =
            PlayMode() == Mode::Fail ? _fumbleNext : Utilities::HumanPlayDirector::ChoosesWrong(Ctx());
        if (!(fumble ? PlanFumble(*manager) : PlanMerge(*manager))) {
            break;
        }
        // Flips only once a plan was found, so a failed search does not use up the turn. Starting
        // from true, the moves run fumble, merge, fumble.
        if (PlayMode() == Mode::Fail) {
            _fumbleNext = !_fumbleNext;
        }
        const Engine::Vec3 top = _wad->GetTransform().Position() + Engine::Vec3(0.0f, 0.2f, 0.0f);
        _from = ScreenOf(*manager, top);
        _to = ScreenOf(*manager, _aim);
        pointer.QueuePress(PointerId, _from);
        _step = Step::Drag;
        break;
    }
    case Step::Drag: {
        ++_frame;
        // Runs from 1/16 on the first move to 1 on the sixteenth, so the last one lands on _to.
        const float t = static_cast<float>(_frame) / static_cast<float>(DragFrames);
        pointer.QueueMove(PointerId, _from + (_to - _from) * t);
        if (_frame >= DragFrames) {
            _step = Step::Hold;
            _frame = 0;
        }
        break;
    }
    case Step::Hold: {
        // Small moves keep the drag alive while the wad catches up.
        pointer.QueueMove(PointerId, _to + Engine::Vec2((_frame % 2 == 0) ? 0.5f : -0.5f, 0.0f));
        const Engine::Vec3 at = _wad->GetTransform().Position();
        // Only x and z are compared, so a wad still rising to its drag height can already count as
        // arrived.
        const bool there = glm::distance(Engine::Vec2(at.x, at.z), Engine::Vec2(_aim.x, _aim.z)) < Arrived;
        // The frame limit ends the hold even if the wad never gets near, so the bot cannot stay
        // stuck here.
        if (there || ++_frame >= MaxHoldFrames) {
            pointer.QueueRelease(PointerId, _to);
            _step = Step::Released;
            _frame = 0;
        }
        break;
    }
    case Step::Released:
        if (++_frame > 2) {
            _step = Step::Wait;
            _frame = 0;
        }
        break;
    }
}

} // namespace MergeMoneyMiniGame
