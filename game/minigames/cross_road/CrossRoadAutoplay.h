#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MiniGames::CrossRoad {

class CrossRoadMiniGameManager;
class RoadMoney;

// Plays the road by pressing the road button only, as a player watching the
// cars would. To win it plans the crossing a few seconds ahead from where
// the cars are and which way they drive, and presses only for a step of a
// way that reaches the finish line untouched. To lose it steps into the
// path of a car. It presses once per decision and waits for that press to
// land; a human-like finger now and then steps on where it should have
// waited (a wrong choice).
class CrossRoadAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    enum class Step { Wait, Jump };

    // A car as the bot sees it, in road rows and road units.
    struct Car {
        int Row = 1;
        float X = 0.0f;
        bool GoingLeft = true;
        float Speed = 1.5f;
        float HalfLength = 0.6f;
    };

    // The frame length the planner thinks in unless told the real one (a
    // browser or a slow phone gives longer frames than 60 a second).
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;
    static constexpr float HorizonSeconds = 8.0f;
    // Kept clear of a car's ends beyond touching, for the frame's slack.
    static constexpr float Margin = 0.2f;

    void SetLinks(CrossRoadMiniGameManager* manager, Engine::GameObject* button, Mode mode) {
        _manager = manager;
        _button = button;
        SetMode(mode);
    }

    // The car after the seconds, turned round at the ends as often as it
    // reached them.
    static Car Advanced(const Car& car, float seconds);
    static bool IsBlocked(const std::vector<Car>& cars, int row, float seconds, float moneyX);
    // The first step of the earliest safe way from row on to the next row
    // without a car (or the finish); Wait when none is in sight yet.
    static Step NextWinStep(const std::vector<Car>& cars, int row, int finishRow, float moneyX,
                            float frameTime = DefaultFrameTime);
    // Steps on through empty rows and into a car row just as a car arrives.
    static Step NextFailStep(const std::vector<Car>& cars, int row, int finishRow, float moneyX,
                             float frameTime = DefaultFrameTime);

protected:
    void LateUpdate() override;

private:
    CrossRoadMiniGameManager* _manager = nullptr;
    Engine::GameObject* _button = nullptr;
    // Where the last wait was weighed, so a human-like finger grows
    // impatient at most once per banknote and row.
    const RoadMoney* _waitedMoney = nullptr;
    int _waitedRow = -1;
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
