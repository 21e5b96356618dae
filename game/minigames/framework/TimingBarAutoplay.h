#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::MiniGames {

class TimingBar;

// Plays a timing-bar mini-game (the throw, the match) by pointer input
// only: while the bar waits for a tap, it presses the screen at the bar
// when the indicator stands in the green zone (Mode::Win) or well outside
// it (Mode::Fail), and releases on the next frame. It reads the indicator
// after the frame's tweens have moved it, and the press reaches the bar
// when the next frame begins, before the indicator moves again, so the tap
// lands where the bot saw it. A human-like player now and then taps as soon
// as the bar is ready, wherever the indicator is.
class TimingBarAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    // How far outside the zone a losing tap lands, in the bar's units.
    static constexpr float MissMargin = 0.5f;

    // Both belong to the same mini-game instance as the bot.
    void SetLinks(const TimingBar* bar, const Engine::Camera* camera, Mode mode);
    // Puts the bot on root, playing to win or to lose as bots asks; none
    // when bots are off.
    static void AddTo(Engine::GameObject& root, const TimingBar& bar, const Engine::Camera& camera,
                      CatalogOptions::Autoplay bots);

protected:
    void LateUpdate() override;

private:
    const TimingBar* _bar = nullptr;
    const Engine::Camera* _camera = nullptr;
    // Whether the bar waited for a tap last frame, so each wait is judged once.
    bool _waiting = false;
    bool _hasty = false;
    bool _pressed = false;
};

} // namespace GameMechBehaviours::MiniGames
