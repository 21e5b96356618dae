#pragma once

#include "engine/events/Event.h"
#include "game/minigames/framework/PlayerInputBase.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::MetaGames::Wheel {

// A button in the wheel's scene: it pops in and out with its animator's
// states and bounces when pressed.
class Wheel3DButton : public InputControllers::PlayerInputBase {
public:
    std::string EnableName = "Button_Enable";
    std::string DisableName = "Button_Disable";
    std::string OnClickAnimName = "Button_Click";

    Engine::Event<> OnTurnClicked;

    void Activate();
    // Plays its leaving state, then goes inactive.
    void Deactivate();

    void PlayAnimationNamed(const std::string& name, Engine::Animator* animator, std::function<void()> onFinished,
                            float speed = 1.0f);
    void PlayAnimationNamed(const std::string& name, Engine::Animator* animator, float percentage,
                            std::function<void()> onFinished, std::function<void()> onPercentageReached,
                            float speed = 1.0f);

protected:
    void Awake() override;
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& /*event*/) override {}
    void OnObjectReleased(const Engine::PointerEvent& /*event*/) override {}
    void InitOnActivate() override {}

private:
    Engine::Animator* _animator = nullptr;
};

} // namespace GameMechBehaviours::MetaGames::Wheel
