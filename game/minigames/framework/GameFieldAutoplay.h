#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace GameMechBehaviours::GameItems {
class MoneyBehaviour;
}

namespace Utilities {

// Plays the game-field levels as a player would, by pointer events only:
// for each note it sweeps the UV lamp and then the magnifying glass over the
// note, then drags the note to the shredder (fake or doodled) or onto the
// stack (genuine). With Mode::Fail it drags every note the wrong way.
// The events go to the items' pointer hooks, the way the engine's pointer
// routing delivers a press on an item's collider.
class GameFieldAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int DragFrames = 12;
    static constexpr int SettleFrames = 30;


protected:
    void Update() override;

private:
    enum class Step { Wait, Lamp, Glass, Note, Flying };
    void Press(const Engine::Vec2& screen);
    void Drag(const Engine::Vec2& screen);
    void Release(const Engine::Vec2& screen);
    Engine::Vec2 ScreenOf(const Engine::Vec3& world) const;
    // Sweeps one tool from its rest to the note over DragFrames; true when done.
    bool SweepTool(Engine::Component& tool, const Engine::Vec3& noteWorld);

    Step _step = Step::Wait;
    int _frame = 0;
    bool _wrong = false;
    GameMechBehaviours::GameItems::MoneyBehaviour* _note = nullptr;
};

} // namespace Utilities
