#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"

#include <optional>
#include <vector>

namespace GameMechBehaviours::GameItems {
class AutomatMoneyBehaviour;
}

namespace AutomatShoppingMiniGame {

class AutomatShoppingMiniGameManager;

// Plays the level as a player would, by pointer input only: it plans which
// piles to pay from (PlanPayment), then for each note presses on the pile's
// top note, drags it onto the pad in front of the machine and lets go once
// the note has gone in, waiting for the display to finish counting before
// the next. With Mode::Fail it pays so that the level is lost.
class AutomatShoppingAutoplay : public Engine::Component {
public:
    enum class Mode { Win, Fail };
    static constexpr int DragFrames = 14;
    // A note that never reaches the slot is let go after this many frames.
    static constexpr int HoldLimitFrames = 180;

    void SetMode(Mode mode) { _mode = mode; }

protected:
    void Update() override;

private:
    enum class Step { Plan, Wait, Drag, Hold, Settle, Done };
    Engine::Vec2 ScreenOf(const Engine::Vec3& world) const;
    GameMechBehaviours::GameItems::AutomatMoneyBehaviour* TopNote(AutomatShoppingMiniGameManager& manager, Side side) const;

    Mode _mode = Mode::Win;
    Step _step = Step::Plan;
    std::vector<Side> _plan;
    std::size_t _next = 0;
    int _frame = 0;
    Engine::Vec2 _from{0.0f};
    Engine::Vec2 _to{0.0f};
    GameMechBehaviours::GameItems::AutomatMoneyBehaviour* _note = nullptr;
};

} // namespace AutomatShoppingMiniGame
