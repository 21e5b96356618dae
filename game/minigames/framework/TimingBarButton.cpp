#include "game/minigames/framework/TimingBarButton.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SceneKit.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/TimingBar.h"

namespace GameMechBehaviours::MiniGames {

TimingBarButton& TimingBarButton::AddTo(Engine::GameObject& cameraObject, std::string_view name) {
    Engine::GameObject& button = Engine::SceneKit::Child(cameraObject, name, Engine::Vec3(0.0f, 0.0f, 1.0f));
    button.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vec3(6.0f, 6.0f, 0.02f));
    button.AddComponent<InputControllers::InputEventHandler>();
    return button.AddComponent<TimingBarButton>();
}

void TimingBarButton::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    if (_bar != nullptr) {
        _bar->OnClick();
    }
}

} // namespace GameMechBehaviours::MiniGames
