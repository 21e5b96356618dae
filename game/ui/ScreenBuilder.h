#pragma once

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Managers {
class UIManager;
}

namespace UI {

struct ScreenArt;

// Builds the screens' canvas as the editor would have laid it out: the
// screen manager at its root, the game panel, the level-end and
// rewarded-option popups, the rate-us overlay, the money transition and the
// feedback label, with their art drawn in code. Every screen starts closed;
// UIManager::Initialize opens the start panel. The scene owns the objects.
Managers::UIManager& BuildScreens(Engine::Scene& scene, Engine::GameObject* parent);
// The same with the art painted already (on a start-up worker).
Managers::UIManager& BuildScreens(Engine::Scene& scene, Engine::GameObject* parent, ScreenArt painted);

} // namespace UI
