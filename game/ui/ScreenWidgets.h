#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/ProceduralArt.h"

#include <string>

namespace Engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace UI::Widgets {

// The screens' palette: the engine's money-green and gold, with the dark
// card and shade colours the screens share.
struct ScreenPalette {
    Engine::Art::Palette Art;
    Engine::Color Card = Engine::Color::FromHex(0x0f4a2b);
    Engine::Color CardEdge = Engine::Color::FromHex(0xf7c531);
    Engine::Color Shade = Engine::Color{0.02f, 0.08f, 0.05f, 0.72f};
    Engine::Color BarShade = Engine::Color{0.03f, 0.16f, 0.09f, 0.82f};
    Engine::Color TextOutline = Engine::Color::FromHex(0x0b2e1b);
};
const ScreenPalette& Palette();

// Where a node sits in its parent: an anchor point (both anchors equal), an
// offset from it and a size, all in canvas units of the 1080x1920 layout.
struct Place {
    Engine::Vec2 Anchor{0.5f};
    Engine::Vec2 Position{0.0f};
    Engine::Vec2 Size{100.0f};
    Engine::Vec2 Pivot{0.5f};
};

// A node with a RectTransform below the parent. Owned by the scene.
Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name, const Place& place);
// A node filling its parent.
Engine::GameObject& FullNode(Engine::GameObject& parent, const std::string& name);

// A plain, rounded or round image on the object; it lets the pointer pass
// unless it is a raycast target.
Engine::Image& AddImage(Engine::GameObject& object, const Engine::Color& color, float cornerRadius = 0.0f,
                        bool raycastTarget = false);
// A bold label that fills the object, outlined for reading over the scene.
Engine::Text& AddLabel(Engine::GameObject& object, const std::string& text, float fontSize, const Engine::Color& color,
                       float outline = 0.0f);

struct ButtonParts {
    Engine::GameObject* Object = nullptr;
    Engine::Button* Button = nullptr;
    Engine::Image* Face = nullptr;
    Engine::Text* Label = nullptr;  // nullptr for an icon button
    Engine::Image* Icon = nullptr;  // nullptr for a text button
};
// A rounded button with a darker lower lip, a face and either a label or
// an icon sprite (not owned).
ButtonParts MakeButton(Engine::GameObject& parent, const std::string& name, const Place& place, const Engine::Color& face,
                       const std::string& label, float fontSize, const Engine::Texture* icon = nullptr);

// The centre of an element in screen pixels (origin bottom-left), where a
// bot or a test presses it.
Engine::Vec2 ScreenCentre(const Engine::Canvas& canvas, const Engine::RectTransform& rect);

} // namespace UI::Widgets
