/*
 * Runs a small state machine, one step of work per Update: wait for a note, sweep the lamp, sweep
 * the glass, drag the note to a side, then wait for the field to move on. The gestures go through
 * Press, Drag and Release in that order, and _last carries the previous pointer position from one
 * to the next. The steps share the counter _frame, which must be back at 0 whenever a new gesture
 * begins, or its press would be skipped.
 */
#include "game/minigames/framework/GameFieldAutoplay.h"

#include "engine/input/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameFieldManager.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/MagnifyingGlassBehaviour.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/MoneyStackBehaviour.h"
#include "game/minigames/framework/ShredderBehaviour.h"
#include "game/minigames/framework/UVLightBehaviour.h"

namespace Utilities {
namespace {

using GameMechBehaviours::GameItems::MoneyBehaviour;
using GameMechBehaviours::GameItems::MoneyTypes;

// One id for every event, so that press, moves and release read as a single finger's gesture.
constexpr int BotPointer = 0;

// Delta is the way travelled since the last event; Press passes the same point twice, so a gesture
// starts with a zero delta.
Engine::PointerEvent MakeEvent(Engine::PointerEvent::Phase phase, const Engine::Vec2& screen, const Engine::Vec2& last) {
    Engine::PointerEvent event;
    event.PointerId = BotPointer;
    event.Kind = phase;
    event.ScreenPosition = screen;
    event.Delta = screen - last;
    return event;
}

} // namespace

void GameFieldAutoplay::Press(Engine::Component& target, const Engine::Vec2& screen) {
    if (auto* handler = target.GetComponent<InputControllers::InputEventHandler>()) {
        Engine::ComponentHooks::PointerDown(*handler, MakeEvent(Engine::PointerEvent::Phase::Down, screen, screen));
    }
    _last = screen;
}

void GameFieldAutoplay::Drag(Engine::Component& target, const Engine::Vec2& screen) {
    if (auto* handler = target.GetComponent<InputControllers::InputEventHandler>()) {
        Engine::ComponentHooks::PointerDrag(*handler, MakeEvent(Engine::PointerEvent::Phase::Move, screen, _last));
    }
    _last = screen;
}

void GameFieldAutoplay::Release(Engine::Component& target, const Engine::Vec2& screen) {
    if (auto* handler = target.GetComponent<InputControllers::InputEventHandler>()) {
        Engine::ComponentHooks::PointerUp(*handler, MakeEvent(Engine::PointerEvent::Phase::Up, screen, _last));
    }
    _last = screen;
}

// Gives the screen origin when there is no field camera; otherwise the depth is dropped and only x
// and y are kept.
Engine::Vec2 GameFieldAutoplay::ScreenOf(const Engine::Vec3& world) const {
    const Engine::Camera* camera = Managers::GameFieldManager::GameFieldCamera();
    if (camera == nullptr) {
        return Engine::Vec2(0.0f);
    }
    const Engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return Engine::Vec2(screen.x, screen.y);
}

// Takes 14 calls: a press at _frame 0, moves at 1 to 12 and the release at 13. The start point is
// read anew on each call, so it shifts if the tool follows the pointer; the last move still lands
// on the note, because 12 / 12 makes the mix exactly the target.
bool GameFieldAutoplay::SweepTool(Engine::Component& tool, const Engine::Vec3& noteWorld) {
    const Engine::Vec2 from = ScreenOf(tool.GetTransform().Position());
    const Engine::Vec2 to = ScreenOf(noteWorld);
    if (_frame == 0) {
        Press(tool, from);
    } else if (_frame <= DragFrames) {
        Drag(tool, glm::mix(from, to, static_cast<float>(_frame) / DragFrames));
    } else {
        Release(tool, to);
        _frame = 0;
        return true;
    }
    ++_frame;
    return false;
}

void GameFieldAutoplay::Update() {
    Managers::GameFieldManager* field = Managers::GameFieldManager::Instance();
    // Losing the field abandons the gesture under way without a release; Wait resets _frame when
    // it takes up the next note.
    if (field == nullptr || !field->Owner().ActiveInHierarchy()) {
        _step = Step::Wait;
        return;
    }
    MoneyBehaviour* note = field->ActiveMoney();
    switch (_step) {
    case Step::Wait:
        // A note is ready once it is enabled and has had its first frame.
        if (note != nullptr && note->IsActiveAndEnabled() && note->DropMoneyLeftBorder() != note->DropMoneyRightBorder()) {
            _note = note;
            _frame = 0;
            _step = Step::Lamp;
        }
        return;
    case Step::Lamp: {
        auto* lamp = field->Owner().GetComponentInChildren<GameMechBehaviours::GameItems::UVLightBehaviour>();
        // A field without a lamp passes straight on to the glass, and a missing glass passes on to
        // the note in the same way.
        if (lamp == nullptr || SweepTool(*lamp, _note->GetTransform().Position())) {
            _step = Step::Glass;
        }
        return;
    }
    case Step::Glass: {
        auto* glass = field->Owner().GetComponentInChildren<GameMechBehaviours::GameItems::MagnifyingGlassBehaviour>();
        if (glass == nullptr || SweepTool(*glass, _note->GetTransform().Position())) {
            _step = Step::Note;
        }
        return;
    }
    case Step::Note: {
        // Comparing the pointers first means _note is only asked for its state while it is still
        // the field's active note.
        if (note != _note || !_note->Enabled()) {
            _step = Step::Wait;
            return;
        }
        // The cast holds because _note is only set in Wait, from a MoneyBehaviour pointer.
        auto* moneyNote = static_cast<MoneyBehaviour*>(_note);
        const bool isBad = moneyNote->MoneyType() != MoneyTypes::Ok;
        // True when mode and note agree: Win with a bad note or Fail with a good one goes to the
        // shredder, the other two pairs to the stack.
        const bool toShredder = (_mode == Mode::Win) == isBad;
        Engine::Component* place = toShredder ? static_cast<Engine::Component*>(Managers::GameFieldManager::Shredder())
                                              : static_cast<Engine::Component*>(Managers::GameFieldManager::MoneyStack());
        if (place == nullptr) {
            return;
        }
        Engine::Vec3 goal = place->GetTransform().Position();
        // Aims at the note's own height; under a tilted camera, the same x and z at another height
        // fall on a different screen point.
        goal.y = moneyNote->PositionY();
        const Engine::Vec2 from = ScreenOf(_note->GetTransform().Position());
        const Engine::Vec2 to = ScreenOf(goal);
        const auto wanted = toShredder ? MoneyBehaviour::DropAction::ToShredder : MoneyBehaviour::DropAction::ToStack;
        if (_frame == 0) {
            Press(*_note, from);
        } else if (_frame <= DragFrames) {
            Drag(*_note, glm::mix(from, to, static_cast<float>(_frame) / DragFrames));
        } else if (moneyNote->CurrentDropAction() == wanted || _frame > DragFrames * 20) {
            // After the 12 moves the pointer rests, with no events sent, until the note reports
            // the wanted drop action. If it never does, the note is let go at _frame 241, past the
            // limit of 12 * 20, so the run can't hang here.
            Release(*_note, to);
            _frame = 0;
            _step = Step::Flying;
            return;
        }
        ++_frame;
        return;
    }
    case Step::Flying:
        // A note that came back (released short of a side) is tried again.
        if (note != _note || ++_frame > 120) {
            // Reached as soon as the field has another active note, or on the 121st frame with the
            // same one.
            _frame = 0;
            _step = Step::Wait;
        }
        return;
    }
}

} // namespace Utilities
