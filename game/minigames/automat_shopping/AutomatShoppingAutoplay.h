#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/minigames/automat_shopping/AutomatShoppingLevel.h"
#include "game/minigames/framework/KindBot.h"

#include <optional>
#include <vector>

namespace GameMechBehaviours::GameItems {
class AutomatMoneyBehaviour;
}

namespace AutomatShoppingMiniGame {

class AutomatShoppingMiniGameManager;

// Plays the level as a player would, by pointer input only: before each
// note it works out which piles pay what is still owed (PlanPayment), then
// presses on the chosen pile's top note, drags it onto the pad in front of
// the machine and lets go once the note has gone in, waiting for the
// display to finish counting before the next. A human-like player now and
// then takes a note from another pile than the plan's, and may over-pay.
// With Mode::Fail it pays so that the level is lost.
class AutomatShoppingAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int DragFrames = 14;
    // A note that never reaches the slot is let go after this many frames.
    static constexpr int HoldLimitFrames = 180;


protected:
    void Update() override;

private:
    enum class Step { Plan, Wait, Drag, Done };
    GameMechBehaviours::GameItems::AutomatMoneyBehaviour* TopNote(AutomatShoppingMiniGameManager& manager, Side side) const;
    // The pile the next note comes from; nothing when no plan pays what is owed.
    std::optional<Side> NextSide(const AutomatShoppingMiniGameManager& manager);

    Step _step = Step::Plan;
    std::vector<Side> _plan;
    std::size_t _next = 0;
    std::optional<Side> _side;
    Utilities::BotDrag _drag{DragFrames};
    GameMechBehaviours::GameItems::AutomatMoneyBehaviour* _note = nullptr;
};

} // namespace AutomatShoppingMiniGame
