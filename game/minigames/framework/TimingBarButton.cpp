/*
 * Puts a press target over the camera's view and passes each press to the linked bar's OnClick,
 * while drags and releases do nothing.
 */
#include "game/minigames/framework/TimingBarButton.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/TimingBar.h"

namespace GameMechBehaviours::MiniGames {

TimingBarButton& TimingBarButton::AddTo(Engine::GameObject& cameraObject, std::string_view name) {
    return InputControllers::InputEventHandler::CoverScreen(cameraObject, name).Owner().AddComponent<TimingBarButton>();
}

void TimingBarButton::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    // The target exists before SetBar is called, so earlier presses are dropped.
    if (_bar != nullptr) {
        _bar->OnClick();
    }
}

} // namespace GameMechBehaviours::MiniGames
