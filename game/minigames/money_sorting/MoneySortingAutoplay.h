#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/BotDrag.h"

namespace SortingMoneyMiniGame {

class SortableMoneyBehaviour;
class SortingAreasBehaviour;

// Plays money sorting by pointer input only, as a player with a mouse
// would: presses the active note where the camera shows it, drags it over
// the pile of its denomination (Mode::Fail: over another pile), holds a
// moment so the pile lifts, and releases. The game cannot be lost, so
// failing only costs score.
class MoneySortingAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int PointerId = 0;
    static constexpr int ThinkFrames = 8;
    static constexpr int DragFrames = 18;
    static constexpr int HoldFrames = 12;
    // Frames after letting a note go before the next.
    static constexpr int SettleFrames = 2;

protected:
    void Update() override;

private:
    enum class Step { Wait, Think, Drop };
    // The pile the note goes to: its own to win, another to lose or when
    // `wrong` (a human-like bot's mistake).
    SortingAreasBehaviour* TargetArea(const SortableMoneyBehaviour& note, bool wrong) const;
    Engine::Vec2 ScreenOf(const Engine::Vec3& world) const;

    Step _step = Step::Wait;
    int _frame = 0;
    SortableMoneyBehaviour* _note = nullptr;
    Utilities::BotDrag _drop{DragFrames, PointerId, Utilities::BotDrag::Hold::Wiggling};
};

} // namespace SortingMoneyMiniGame
