/*
 * Plays the game through queued pointer input, as a small state machine stepped once per Update().
 * Wait looks at the active note and chooses between a sweep with the iron and a drag to the pile;
 * Ironing feeds the prepared path to the pointer, and Settle pauses before Wait judges the note
 * again. Dropping hands the pointer to the drag helper until that is idle.
 */
#include "game/minigames/money_ironing/MoneyIroningAutoplay.h"

#include "engine/app/Context.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/HumanPlayDirector.h"
#include "game/minigames/money_ironing/IronBehaviour.h"
#include "game/minigames/money_ironing/IroningMoneyBehaviour.h"
#include "game/minigames/money_ironing/IroningMoneyMiniGameManager.h"
#include "game/minigames/money_ironing/IroningMoneyStackBehaviour.h"

namespace IroningMoneyMiniGame {

using GameMechBehaviours::GameItems::IronBehaviour;
using GameMechBehaviours::GameItems::IroningMoneyBehaviour;

Engine::Vec2 MoneyIroningAutoplay::ScreenOf(const Engine::Vec3& world) const {
    const auto* manager = GetComponent<IroningMoneyMiniGameManager>();
    return Utilities::BotDrag::ScreenOf(manager != nullptr ? manager->MiniGameCamera() : nullptr, world);
}

void MoneyIroningAutoplay::StartIroning(IronBehaviour& iron, const IroningMoneyBehaviour& note) {
    // Rows along the note, back and forth, on the iron's drag plane; the
    // rows overlap by the sole's width so no stripe is left.
    _path.clear();
    const Engine::Transform& transform = note.GetTransform();
    const float planeY = iron.PositionYUp();
    const Engine::Vec3 ironAt = iron.GetTransform().Position();
    constexpr int Rows = 5;
    constexpr int Columns = 10;
    for (int row = 0; row < Rows; ++row) {
        // Rows sit at the centres of five equal strips of the note's 0.75 depth: z runs from -0.3
        // to 0.3 in steps of 0.15.
        const float z = (-0.5f + (static_cast<float>(row) + 0.5f) / Rows) * 0.75f;
        for (int column = 0; column <= Columns; ++column) {
            // Even rows run from x = 0.75 to -0.75 and odd ones back, so each row starts at the
            // side where the last one ended. The first starts on the right, where the iron rests.
            const int c = row % 2 == 0 ? Columns - column : column;
            const float x = (-0.5f + static_cast<float>(c) / Columns) * 1.5f;
            Engine::Vec3 world = transform.TransformPoint(Engine::Vec3(x, 0.0f, z));
            // The point is lifted to the iron's own height before projection; seen by a tilted
            // camera, a point at the note's height would land elsewhere on the screen.
            world.y = planeY;
            _path.push_back(ScreenOf(world));
        }
    }
    Ctx().Pointer().QueuePress(PointerId, ScreenOf(ironAt));
    _step = Step::Ironing;
    _frame = 0;
}

void MoneyIroningAutoplay::StartDragging(const IroningMoneyBehaviour& note) {
    IroningMoneyStackBehaviour* pile = IroningMoneyMiniGameManager::MoneyStack();
    // The step stays at Wait, so the drag is tried again on the next update.
    if (pile == nullptr) {
        return;
    }
    const Engine::Vec3 target = pile->GetTransform().Position();
    _drop.Press(Ctx().Pointer(), ScreenOf(note.GetTransform().Position()),
                ScreenOf(Engine::Vec3(target.x, note.PositionY(), target.z)));
    _step = Step::Dropping;
}

void MoneyIroningAutoplay::Update() {
    auto* manager = GetComponent<IroningMoneyMiniGameManager>();
    IronBehaviour* iron = Owner().GetComponentInChildren<IronBehaviour>();
    if (manager == nullptr || iron == nullptr) {
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    switch (_step) {
    case Step::Wait: {
        const IroningMoneyBehaviour* note = manager->ActiveMoney();
        // Input has no effect on a note still on its way, so the bot waits until it lies on the
        // board.
        if (note == nullptr || !note->IsControlEnabled() || note->IsFlying()) {
            break;
        }
        if (_note != note) {
            _note = note;
            _sweeps = 0;
        }
        // A hurried player now and then takes the note before it is flat.
        const bool hurried = _sweeps > 0 && PlayMode() == Mode::Win && !IroningMoneyMiniGameManager::FullyIroned() &&
                             Utilities::HumanPlayDirector::ChoosesWrong(Ctx());
        // The first sweep is never skipped, since hurried needs a sweep already made. A note still
        // crumpled after MaxSweeps passes goes to the pile anyway, which keeps the bot from
        // ironing forever.
        if (PlayMode() == Mode::Win && !IroningMoneyMiniGameManager::FullyIroned() && _sweeps < MaxSweeps && !hurried) {
            ++_sweeps;
            StartIroning(*iron, *note);
        } else {
            StartDragging(*note);
        }
        break;
    }
    case Step::Ironing: {
        ++_frame;
        // Each point is held for two frames: frames 2 and 3 both give index 1. The path has 5 * 11
        // = 55 points, so the release comes at frame 110.
        const std::size_t index = static_cast<std::size_t>(_frame / FramesPerPoint);
        if (index < _path.size()) {
            pointer.QueueMove(PointerId, _path[index]);
        } else {
            pointer.QueueRelease(PointerId, _path.back());
            _step = Step::Settle;
            _frame = 0;
        }
        break;
    }
    case Step::Settle:
        // The iron goes back to its rest before the note is picked up.
        if (++_frame >= SettleFrames) {
            _step = Step::Wait;
        }
        break;
    case Step::Dropping:
        _drop.Step(
            pointer, [](int held) { return held >= HoldFrames; },
            [](int settled) { return settled > DropSettleFrames; });
        if (_drop.IsIdle()) {
            _step = Step::Wait;
        }
        break;
    }
}

} // namespace IroningMoneyMiniGame
