#pragma once

#include "game/minigames/framework/PlayerInputBase.h"

#include <string_view>

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MiniGames {

class TimingBar;

// An invisible target over the whole screen: any press is a tap on the bar.
class TimingBarButton : public InputControllers::PlayerInputBase {
public:
    // Made as a child of the camera's object just in front of the lens, so
    // every press lands on it; the bar is linked once it is built.
    static TimingBarButton& AddTo(Engine::GameObject& cameraObject, std::string_view name);
    void SetBar(TimingBar* bar) { _bar = bar; }

protected:
    void OnObjectDragged(const Engine::PointerEvent& /*event*/) override {}
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& /*event*/) override {}
    void InitOnActivate() override {}

private:
    TimingBar* _bar = nullptr;
};

} // namespace GameMechBehaviours::MiniGames
