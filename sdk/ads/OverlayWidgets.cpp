/*
 * Assembles overlay screens from plain scene objects: a canvas root with a backdrop, anchored
 * child rectangles, and panels, labels and buttons put on them. A caller makes the root first,
 * then hangs nodes under it and dresses each one. The references and pointers returned are only
 * views, so they must not be used after the object is destroyed. One further helper turns a
 * rectangle into a screen point for queued input.
 */
#include "sdk/ads/OverlayWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Sdk::OverlayWidgets {

Engine::GameObject& MakeRoot(Engine::Scene& scene, const std::string& name, const Engine::Color& backdrop) {
    Engine::GameObject& root = scene.CreateObject(name);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SortOrder = OverlaySortOrder;
    canvas.MatchWidthOrHeight = 0.0f;
    // The backdrop is a child of its own, stretched over the root, so the root carries only the
    // canvas.
    Engine::GameObject& back = scene.CreateObject("Backdrop", &root);
    back.AddComponent<Engine::RectTransform>().Stretch();
    auto& image = back.AddComponent<Engine::Image>();
    image.SetColor(backdrop);
    image.RaycastTarget = true;
    return root;
}

Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor, Engine::Vec2 position,
                         Engine::Vec2 size) {
    Engine::GameObject& object = parent.GetScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    // Both anchors are the same point, so the rectangle does not stretch with its parent and the
    // size delta is its whole size.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

Engine::Image& AddPanel(Engine::GameObject& object, const Engine::Color& color, float cornerRadius) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    // A radius of zero or less leaves the image's own corner setting untouched.
    if (cornerRadius > 0.0f) {
        image.SetCornerRadius(cornerRadius);
    }
    return image;
}

Engine::Text& AddLabel(Engine::GameObject& object, const std::string& text, float fontSize, const Engine::Color& color) {
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    // Text takes no raycasts, so a label lying over a button does not catch the pointer meant for
    // the button's image.
    label.RaycastTarget = false;
    return label;
}

ButtonParts MakeButton(Engine::GameObject& parent, const std::string& name, Engine::Vec2 anchor, Engine::Vec2 position,
                       Engine::Vec2 size, const Engine::Color& face, const std::string& label, float fontSize) {
    ButtonParts parts;
    Engine::GameObject& object = Node(parent, name, anchor, position, size);
    parts.Object = &object;
    // The radius follows the shorter side: a button of 700 by 150 gets 150 * 0.3 = 45, and one of
    // 700 by 120 gets 36.
    auto& image = AddPanel(object, face, std::min(size.x, size.y) * 0.3f);
    parts.Button = &object.AddComponent<Engine::Button>();
    parts.Button->TargetGraphic = &image;
    Engine::GameObject& text = parent.GetScene().CreateObject("Label", &object);
    text.AddComponent<Engine::RectTransform>().Stretch();
    parts.Label = &AddLabel(text, label, fontSize, Engine::Colors::White);
    parts.Label->Wrap = false;
    return parts;
}

Engine::Vec2 ScreenCentre(const Engine::RectTransform& rect) {
    const Engine::Canvas* canvas = rect.GetCanvas();
    const Engine::Vec2 centre = rect.CanvasRect().Center();
    // Without a canvas there is nothing to convert with, so the centre is returned in the
    // rectangle's own canvas coordinates.
    return canvas != nullptr ? canvas->CanvasToScreen(centre) : centre;
}

} // namespace Sdk::OverlayWidgets
