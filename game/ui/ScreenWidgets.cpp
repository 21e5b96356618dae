/*
 * Builds the small pieces from which the screens are put together: positioned nodes, images,
 * labels and buttons. Node and FullNode create a child object with its rect, AddImage and AddLabel
 * put a graphic on an existing object, and MakeButton combines all four into a lip, a face and a
 * label or icon. Outline colours come from one shared palette. The references and pointers handed
 * back point at objects in the parent's scene, so they last no longer than those objects.
 */
#include "game/ui/ScreenWidgets.h"

#include "game/minigames/framework/Sounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI::Widgets {

const ScreenPalette& Palette() {
    static const ScreenPalette palette;
    return palette;
}

// Both anchors get the same point, so Size is the node's full size and not an addition to the
// parent's.
Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name, const Place& place) {
    Engine::GameObject& object = parent.GetScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(place.Anchor, place.Anchor);
    rect.SetPivot(place.Pivot);
    rect.SetAnchoredPosition(place.Position);
    rect.SetSizeDelta(place.Size);
    return object;
}

Engine::GameObject& FullNode(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject& object = parent.GetScene().CreateObject(name, &parent);
    object.AddComponent<Engine::RectTransform>().Stretch();
    return object;
}

// A radius of zero or less leaves the image's own corner setting untouched.
Engine::Image& AddImage(Engine::GameObject& object, const Engine::Color& color, float cornerRadius, bool raycastTarget) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    if (cornerRadius > 0.0f) {
        image.SetCornerRadius(cornerRadius);
    }
    image.RaycastTarget = raycastTarget;
    return image;
}

Engine::Text& AddLabel(Engine::GameObject& object, const std::string& text, float fontSize, const Engine::Color& color,
                       float outline) {
    auto& label = object.AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.RaycastTarget = false;
    label.Wrap = false;
    // The shadow falls 1.2 outlines below the text: an outline of 5 gives an offset of -6. Without
    // an outline there is no shadow either.
    if (outline > 0.0f) {
        label.OutlineWidth = outline;
        label.OutlineColor = Palette().TextOutline;
        label.ShadowOffset = Engine::Vec2(0.0f, -outline * 1.2f);
    }
    return label;
}

ButtonParts MakeButton(Engine::GameObject& parent, const std::string& name, const Place& place, const Engine::Color& face,
                       const std::string& label, float fontSize, const Engine::Texture* icon) {
    ButtonParts parts;
    Engine::GameObject& object = Node(parent, name, place);
    parts.Object = &object;
    // The shorter side sets the rounding, so a 400 x 150 button gets a radius of 48.
    const float radius = std::min(place.Size.x, place.Size.y) * 0.32f;
    // The lip: a darker copy under the face, a little lower.
    Engine::GameObject& lip = Node(object, "Lip", {.Anchor = Engine::Vec2(0.5f), .Position = Engine::Vec2(0.0f, -12.0f),
                                                  .Size = place.Size});
    AddImage(lip, Engine::Color{face.R * 0.55f, face.G * 0.55f, face.B * 0.55f, 1.0f}, radius);
    Engine::GameObject& faceObject = FullNode(object, "Face");
    // The face is the one part made a raycast target; lip, label and icon let the pointer through
    // to it.
    parts.Face = &AddImage(faceObject, face, radius, true);
    parts.Face->OutlineWidth = 5.0f;
    parts.Face->OutlineColor = Palette().TextOutline;
    // The face sits on the button's own object so the button finds it as
    // its target graphic; the click goes to the object under the pointer.
    parts.Button = &faceObject.AddComponent<Engine::Button>();
    parts.Button->TargetGraphic = parts.Face;
    parts.Button->ClickSound = std::string(Managers::Sounds::Click);
    // An icon replaces the label: label and fontSize are then ignored. On a 400 x 150 button the
    // icon is 105 units square, and white keeps the sprite's own colours.
    if (icon != nullptr) {
        Engine::GameObject& iconObject = Node(faceObject, "Icon", {.Size = Engine::Vec2(std::min(place.Size.x, place.Size.y) * 0.7f)});
        parts.Icon = &AddImage(iconObject, Engine::Colors::White);
        parts.Icon->SetSprite(icon);
    } else {
        Engine::GameObject& labelObject = FullNode(faceObject, "Label");
        parts.Label = &AddLabel(labelObject, label, fontSize, Engine::Colors::White, 5.0f);
    }
    return parts;
}

Engine::Vec2 ScreenCentre(const Engine::Canvas& canvas, const Engine::RectTransform& rect) {
    return canvas.CanvasToScreen(rect.CanvasRect().Center());
}

} // namespace UI::Widgets
