#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace GameMechBehaviours::GameItems {
class MergeMoneyDeckBehaviour;
}

namespace MergeMoneyMiniGame {

class MergeMoneyMiniGameManager;

// Plays merge money by pointer input only, as a player with a mouse would:
// presses a wad where the camera shows it, drags it over a wad of the same
// value (the highest pair on the table), holds until the lifted wad is over
// it and lets go. Merge money cannot be lost, so Mode::Fail fumbles before
// every merge instead (drops a wad where it merges with nothing, and it
// slides back) and still fills the suitcase.
class MergeMoneyAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    using MergeMoneyDeckBehaviour = GameMechBehaviours::GameItems::MergeMoneyDeckBehaviour;
    static constexpr int PointerId = 0;
    static constexpr int ThinkFrames = 12;
    static constexpr int DragFrames = 16;
    static constexpr int MaxHoldFrames = 90;
    // The lifted wad is let go once it is this near the point aimed at.
    static constexpr float Arrived = 0.08f;


protected:
    void Update() override;

private:
    enum class Step { Wait, Drag, Hold, Released };
    bool IsTableBusy(const MergeMoneyMiniGameManager& manager) const;
    bool PlanMerge(const MergeMoneyMiniGameManager& manager);
    bool PlanFumble(const MergeMoneyMiniGameManager& manager);
    Engine::Vec2 ScreenOf(const MergeMoneyMiniGameManager& manager, const Engine::Vec3& world) const;

    Step _step = Step::Wait;
    int _frame = 0;
    bool _fumbleNext = true;
    MergeMoneyDeckBehaviour* _wad = nullptr;
    // Where the wad is aimed, on its drag plane.
    Engine::Vec3 _aim{0.0f};
    Engine::Vec2 _from{0.0f};
    Engine::Vec2 _to{0.0f};
};

} // namespace MergeMoneyMiniGame
