#include "game/minigames/automat_shopping/AutomatShoppingAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/automat_shopping/AutomatMoneyBehaviour.h"
#include "game/minigames/automat_shopping/AutomatShoppingMiniGameManager.h"
#include "game/minigames/automat_shopping/AutomatStackBehaviour.h"
#include "game/minigames/automat_shopping/AutomatStackContainerBehaviour.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/framework/HumanPlayDirector.h"

namespace AutomatShoppingMiniGame {
namespace {

using GameMechBehaviours::GameItems::AutomatMoneyBehaviour;

} // namespace

// Null means that no note can be taken from this pile at the moment; Wait then simply tries again
// on the next update.
AutomatMoneyBehaviour* AutomatShoppingAutoplay::TopNote(AutomatShoppingMiniGameManager& manager, Side side) const {
    auto* place = manager.Stack(side);
    if (place == nullptr || place->ActiveStack() == nullptr) {
        return nullptr;
    }
    return place->ActiveStack()->TopMostMoney();
}

std::optional<Side> AutomatShoppingAutoplay::NextSide(const AutomatShoppingMiniGameManager& manager) {
    if (PlayMode() == Mode::Fail) {
        return _next < _plan.size() ? std::optional<Side>(_plan[_next]) : std::nullopt;
    }
    // Planned afresh from what is still owed, so a wrong note is played on
    // from rather than followed by the old plan.
    NotesLeft notesLeft{};
    for (int s = 0; s < 3; ++s) {
        const auto* place = manager.Stack(static_cast<Side>(s));
        notesLeft[static_cast<std::size_t>(s)] =
            place != nullptr && place->ActiveStack() != nullptr ? place->ActiveStack()->NotesLeft() : 0;
    }
    AutomatShoppingLevel owed = manager.CurrentLevel();
    owed.totalPrice -= manager.InsertedMoneyAmount();
    if (owed.totalPrice <= 0) {
        return std::nullopt;
    }
    const auto plan = PlanPayment(owed, true, notesLeft);
    std::optional<Side> side = plan && !plan->empty() ? std::optional<Side>(plan->front()) : std::nullopt;
    if (!side) {
        // No exact payment is left after a wrong note: play on with the
        // smallest note there is, as a player would, until the level ends.
        for (int s = 0; s < 3; ++s) {
            const auto other = static_cast<Side>(s);
            if (notesLeft[static_cast<std::size_t>(s)] > 0 &&
                (!side || Value(owed.PriceOf(other)) < Value(owed.PriceOf(*side)))) {
                side = other;
            }
        }
        return side;
    }
    if (Utilities::HumanPlayDirector::ChoosesWrong(Ctx())) {
        // The slip a hurried player makes: the next pile along.
        for (int step = 1; step < 3; ++step) {
            const auto other = static_cast<Side>((static_cast<int>(*side) + step) % 3);
            if (notesLeft[static_cast<std::size_t>(other)] > 0) {
                side = other;
                break;
            }
        }
    }
    return side;
}

void AutomatShoppingAutoplay::Update() {
    AutomatShoppingMiniGameManager* manager = AutomatShoppingMiniGameManager::Instance();
    if (manager == nullptr || manager->Levels().empty()) {
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    if (manager->CurrentState() != AutomatShoppingMiniGameManager::State::Playing) {
        _drag.Cancel(pointer);
        _step = Step::Done;
        return;
    }
    switch (_step) {
    case Step::Plan: {
        auto plan = PlanPayment(manager->CurrentLevel(), PlayMode() == Mode::Win);
        if (!plan) {
            // A level that cannot be lost is simply won.
            plan = PlanPayment(manager->CurrentLevel(), true);
        }
        _plan = plan.value_or(std::vector<Side>{});
        _next = 0;
        _side.reset();
        _step = Step::Wait;
        return;
    }
    case Step::Wait: {
        if (manager->IsCounting()) {
            return;
        }
        if (!_side) {
            _side = NextSide(*manager);
            if (!_side) {
                return;
            }
        }
        AutomatMoneyBehaviour* note = TopNote(*manager, *_side);
        if (note == nullptr) {
            // The pile ran out under a slipped gesture: choose again.
            _side.reset();
            return;
        }
        if (!note->IsActiveAndEnabled() || !note->IsControlEnabled()) {
            return;
        }
        _note = note;
        const Engine::Camera* camera = AutomatShoppingMiniGameManager::Camera();
        const Engine::GameObject* trigger = manager->GetLinks().MachineTrigger;
        Engine::Vec3 goal = trigger != nullptr ? trigger->GetTransform().Position() : Engine::Vec3(0.0f, 0.0f, 2.0f);
        // Straight ahead of the pile, on the drag plane.
        goal.x = note->GetTransform().Position().x;
        goal.y = note->PositionY();
        _drag.Press(pointer, Utilities::BotDrag::ScreenOf(camera, note->GetTransform().Position()),
                    Utilities::BotDrag::ScreenOf(camera, goal));
        _step = Step::Drag;
        return;
    }
    case Step::Drag: {
        const auto taken = [this] { return _note->IsInserting() || !_note->Owner().ActiveSelf(); };
        // The note is counted once it is in; the next waits for the display.
        if (_drag.Step(
                pointer, [&](int held) { return taken() || held > HoldLimitFrames; },
                [this](int settled) { return settled > 2 && !_note->IsInserting(); }) &&
            taken()) {
            ++_next;
            _side.reset();
        }
        if (_drag.IsIdle()) {
            _step = Step::Wait;
        }
        return;
    }
    case Step::Done: return;
    }
}

} // namespace AutomatShoppingMiniGame
