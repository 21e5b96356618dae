#include "game/minigames/framework/GameFieldAutoplay.h"
#include "game/minigames/framework/HumanPlayDirector.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/BanknoteLooks.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/FieldInPlay.h"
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

} // namespace

// The bot plays as a player does: its presses, drags and releases go into
// the pointer queue and reach the items through the pointer router on the
// next frame, picked by the field camera like a finger would be.
void GameFieldAutoplay::Press(const Engine::Vec2& screen) { Ctx().Pointer().QueuePress(BotPointer, screen); }

void GameFieldAutoplay::Drag(const Engine::Vec2& screen) { Ctx().Pointer().QueueMove(BotPointer, screen); }

void GameFieldAutoplay::Release(const Engine::Vec2& screen) { Ctx().Pointer().QueueRelease(BotPointer, screen); }

Engine::Vec2 GameFieldAutoplay::ScreenOf(const Engine::Vec3& world) const {
    return Utilities::BotDrag::ScreenOf(Utilities::FieldInPlay::GameFieldCamera(), world);
}

bool GameFieldAutoplay::SweepTool(Engine::Component& tool, const Engine::Vec3& noteWorld) {
    const Engine::Vec2 from = ScreenOf(tool.GetTransform().Position());
    const Engine::Vec2 to = ScreenOf(noteWorld);
    if (_frame == 0) {
        Press(from);
    } else if (_frame <= DragFrames) {
        Drag(glm::mix(from, to, static_cast<float>(_frame) / DragFrames));
    } else if (_frame == DragFrames + 1) {
        Release(to);
    } else if (_frame > DragFrames + SettleFrames) {
        // The tool has flown back to its rest by now and no longer covers the note.
        _frame = 0;
        return true;
    }
    ++_frame;
    return false;
}

void GameFieldAutoplay::Update() {
    const FieldInPlay* field = FieldInPlay::Current();
    if (field == nullptr || !field->FieldObject().ActiveInHierarchy()) {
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
        auto* lamp = field->FieldObject().GetComponentInChildren<GameMechBehaviours::GameItems::UVLightBehaviour>();
        if (lamp == nullptr || SweepTool(*lamp, _note->GetTransform().Position())) {
            _step = Step::Glass;
        }
        return;
    }
    case Step::Glass: {
        auto* glass = field->FieldObject().GetComponentInChildren<GameMechBehaviours::GameItems::MagnifyingGlassBehaviour>();
        if (glass == nullptr || SweepTool(*glass, _note->GetTransform().Position())) {
            _step = Step::Note;
            // The verdict on this note, made once as a person makes it; a
            // subtler look is one more chance to misjudge it.
            const std::string& look = _note->MoneyType() == MoneyTypes::Doodled ? _note->DoodleMaterial()
                                      : _note->MoneyType() == MoneyTypes::Fake  ? _note->FakeUVMaterial()
                                                                                : std::string();
            _wrong = false;
            for (int chance = 0; chance < BanknoteLooks::Subtlety(look) && !_wrong; ++chance) {
                _wrong = HumanPlayDirector::ChoosesWrong(Ctx());
            }
        }
        return;
    }
    case Step::Note: {
        if (note != _note || !_note->Enabled()) {
            _step = Step::Wait;
            return;
        }
        MoneyBehaviour* moneyNote = _note;
        const bool isBad = moneyNote->MoneyType() != MoneyTypes::Ok;
        const bool toShredder = ((PlayMode() == Mode::Win) != _wrong) == isBad;
        Engine::Component* place = toShredder ? static_cast<Engine::Component*>(FieldInPlay::Shredder())
                                              : static_cast<Engine::Component*>(FieldInPlay::MoneyStack());
        if (place == nullptr) {
            return;
        }
        Engine::Vec3 goal = place->GetTransform().Position();
        goal.y = moneyNote->PositionY();
        const Engine::Vec2 from = ScreenOf(_note->GetTransform().Position());
        const Engine::Vec2 to = ScreenOf(goal);
        const auto wanted = toShredder ? MoneyBehaviour::DropAction::ToShredder : MoneyBehaviour::DropAction::ToStack;
        if (_frame == 0) {
            Press(from);
        } else if (_frame <= DragFrames) {
            Drag(glm::mix(from, to, static_cast<float>(_frame) / DragFrames));
        } else if (moneyNote->CurrentDropAction() == wanted || _frame > DragFrames * 20) {
            Release(to);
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
            _frame = 0;
            _step = Step::Wait;
        }
        return;
    }
}

} // namespace Utilities
