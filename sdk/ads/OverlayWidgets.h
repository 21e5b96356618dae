#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string>

namespace Engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
} // namespace Engine

// The few UI pieces the ad overlay and the consent dialog are made of. Every
// object made here is owned by the scene.
namespace Sdk::OverlayWidgets {

// Draws over every game screen and takes every pointer first.
constexpr int OverlaySortOrder = 1000;

// A screen canvas root on top of everything, with a full-screen backdrop
// that takes raycasts, so no pointer reaches what lies below.
Engine::GameObject& MakeRoot(Engine::Scene& scene, const std::string& name, const Engine::Color& backdrop);

// A child rectangle anchored at `anchor` (0..1 of the parent), centred on
// `position` from there, `size` canvas units.
Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor, Engine::Vec2 position,
                         Engine::Vec2 size);
Engine::Image& AddPanel(Engine::GameObject& object, const Engine::Color& color, float cornerRadius);
Engine::Text& AddLabel(Engine::GameObject& object, const std::string& text, float fontSize, const Engine::Color& color);

struct ButtonParts {
    Engine::GameObject* Object = nullptr;
    Engine::Button* Button = nullptr;
    Engine::Text* Label = nullptr;
};
ButtonParts MakeButton(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor, Engine::Vec2 position,
                       Engine::Vec2 size, const Engine::Color& face, const std::string& label, float fontSize);

// Where a rectangle's centre lies on the screen, in pixels.
Engine::Vec2 ScreenCentre(const Engine::RectTransform& rect);

} // namespace Sdk::OverlayWidgets
