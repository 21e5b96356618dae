#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

#include <vector>

namespace Engine {
class Button;
}

namespace GameMechBehaviours::MiniGames::MergeGems {

class MergeGemGridTile;
class MergeGemsMiniGameManager;

// Plays a visit by pointer input only, as a player would: it drags a gem
// onto a free tile where it merges, else buys the tile for money when it
// can, else buys the video tile once when a video is ready, asks once for
// more gems, builds pairs or else just moves, and when the moves run out
// declines more (Mode::Win). The board cannot be lost, so Mode::Fail
// leaves at once with the skip button, which still ends the level well.
class MergeGemsAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    // Its own pointer, apart from the screens' bot.
    static constexpr int PointerId = 3;
    // Frames a drag takes from the gem to the tile.
    static constexpr int DragFrames = 14;
    // A visit ends by the skip button after this many actions.
    static constexpr int MostActions = 40;

    void SetLinks(MergeGemsMiniGameManager* manager, Mode mode) {
        _manager = manager;
        SetMode(mode);
    }

protected:
    void Update() override;

private:
    struct Drag {
        Engine::Vec2 From{0.0f};
        Engine::Vec2 To{0.0f};
    };
    bool IsSettled() const;
    bool TryMerge();
    bool TryBuy();
    bool TryPair();
    bool TryAnyMove();
    void Press(Engine::Button& button);
    void Tap(const Engine::Vec2& screen);
    void StartDrag(MergeGemGridTile& from, MergeGemGridTile& to);
    Engine::Vec2 ScreenOf(const Engine::Vec3& world) const;

    MergeGemsMiniGameManager* _manager = nullptr;
    std::vector<Drag> _drags;
    int _frame = -1;
    bool _pendingRelease = false;
    Engine::Vec2 _releaseAt{0.0f};
    int _actions = 0;
    int _wait = 0;
    bool _askedForGems = false;
    bool _declined = false;
    bool _triedVideo = false;
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
