#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/BotDrag.h"

#include <vector>

namespace GameMechBehaviours::GameItems {
class IronBehaviour;
class IroningMoneyBehaviour;
} // namespace GameMechBehaviours::GameItems

namespace IroningMoneyMiniGame {

// Plays money ironing by pointer input only: when a note lies on the board
// it grabs the iron, sweeps it over the note row by row, lifts it (again if
// the note is still crumpled), then drags the flat note onto the pile. A
// human-like player now and then gives up on a note still crumpled after a
// pass and drags it to the pile as it is. With Mode::Fail it drags every
// note to the pile crumpled. The level always
// ends with success, so failing only costs score.
class MoneyIroningAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int PointerId = 0;
    static constexpr int FramesPerPoint = 2;
    static constexpr int SettleFrames = 30;
    // Frames after letting a note go before the next move.
    static constexpr int DropSettleFrames = 2;
    static constexpr int DragFrames = 18;
    static constexpr int HoldFrames = 14;
    static constexpr int MaxSweeps = 3;


protected:
    void Update() override;

private:
    enum class Step { Wait, Ironing, Settle, Dropping };
    void StartIroning(GameMechBehaviours::GameItems::IronBehaviour& iron,
                      const GameMechBehaviours::GameItems::IroningMoneyBehaviour& note);
    void StartDragging(const GameMechBehaviours::GameItems::IroningMoneyBehaviour& note);
    Engine::Vec2 ScreenOf(const Engine::Vec3& world) const;

    Step _step = Step::Wait;
    int _frame = 0;
    int _sweeps = 0;
    std::vector<Engine::Vec2> _path;
    Utilities::BotDrag _drop{DragFrames, PointerId, Utilities::BotDrag::Hold::Wiggling};
    const GameMechBehaviours::GameItems::IroningMoneyBehaviour* _note = nullptr;
};

} // namespace IroningMoneyMiniGame
