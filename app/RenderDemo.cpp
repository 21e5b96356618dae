/*
 * Builds a show scene in code under one root object: a table with toys, a chest with glints, a
 * world-space price tag, a camera filming into a texture, and a screen canvas with a working
 * button. The builder makes each mesh, material and texture once, hands it to an owner component
 * on the root, and gives the renderers plain pointers to it. After that the scene runs by itself:
 * small components spin the ring, supply glint quads when the renderer asks, and turn pointer
 * events into button clicks.
 */
#include "app/RenderDemo.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/QuadSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"

#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <vector>

namespace App {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;
using Engine::Vec3;

// Owns the demo's meshes, materials and textures for as long as it runs.
class DemoAssets : public Engine::Component {
public:
    // The reference is taken before the pointer is moved away. It stays valid because the asset
    // lives on the heap: when the vector grows, just the owners move.
    template <typename T>
    T& Keep(std::unique_ptr<T> asset) {
        T& ref = *asset;
        // Building the shared_ptr from a typed unique_ptr carries over the deleter for T, so the
        // right destructor runs although the list holds void pointers.
        _keep.push_back(std::shared_ptr<void>(std::move(asset)));
        return ref;
    }

private:
    // Type-erased owners; shared_ptr<void> only for the deleter, never shared.
    std::vector<std::shared_ptr<void>> _keep;
};

class Spinner : public Engine::Component {
public:
    explicit Spinner(Vec3 degreesPerSecond) : _speed(degreesPerSecond) {}

protected:
    // Scaling by the frame time makes the speed independent of the frame rate: 60 degrees per
    // second over a 0.02 s frame turns 1.2 degrees.
    void Update() override { GetTransform().Rotate(_speed * Ctx().GetTime().DeltaTime(), true); }

private:
    Vec3 _speed;
};

// Stands in for the pointer router in the demo only: a press and release
// on the same UI object clicks it.
class DemoClicks : public Engine::Component {
public:
    explicit DemoClicks(Engine::Canvas& canvas) : _canvas(canvas) {}

protected:
    // Goes through the frame's events in order, so a press and release within one frame still make
    // a click. Phases other than Down and Up are passed over.
    void Update() override {
        for (const Engine::PointerEvent& event : Ctx().Pointer().FrameEvents()) {
            auto hit = _canvas.PickAt(event.ScreenPosition);
            Engine::GameObject* target = hit ? hit->Object : nullptr;
            if (event.Kind == Engine::PointerEvent::Phase::Down) {
                // A handle is kept rather than a pointer because the object may be destroyed
                // before the release; Get is then checked for null. A press on empty space stores
                // an empty handle.
                _pressed = target != nullptr ? target->GetHandle() : Engine::Handle<Engine::GameObject>();
                Send(target, event, &Engine::ComponentHooks::PointerDown);
            } else if (event.Kind == Engine::PointerEvent::Phase::Up) {
                // The release goes to the object that was pressed, even if the pointer has since
                // moved off it, so that a button can leave its pressed state. The click needs both
                // to be the same object.
                Engine::GameObject* pressed = _pressed.Get();
                Send(pressed, event, &Engine::ComponentHooks::PointerUp);
                if (pressed != nullptr && pressed == target) {
                    Send(pressed, event, &Engine::ComponentHooks::PointerClick);
                }
                // Forgetting the pressed object means a further release without a new press
                // reaches nobody.
                _pressed = {};
            }
        }
    }

private:
    static void Send(Engine::GameObject* object, const Engine::PointerEvent& event,
                     void (*hook)(Engine::Component&, const Engine::PointerEvent&)) {
        // Null is an ordinary case here: a press or release with no UI object involved.
        if (object == nullptr) {
            return;
        }
        // Just this object's own components hear the event; it does not travel up to parents.
        for (const auto& component : object->Components()) {
            hook(*component, event);
        }
    }

    Engine::Canvas& _canvas;
    Engine::Handle<Engine::GameObject> _pressed;
};

// A ring of gold glints around the chest, drawn as camera-facing quads the
// way particles are.
class Glints : public Engine::Component, public Engine::QuadSource {
public:
    // Both references are borrowed: the render system and the texture must outlive this component.
    Glints(Engine::RenderSystem& render, const Engine::Texture& glint) : _render(render), _glint(glint) {}

    void AppendWorldQuads(const Engine::Camera& camera, Engine::QuadBatch& batch) override {
        // Quads do not pass through a mesh renderer, so the source itself has to respect the
        // enabled state and the camera's layer mask.
        if (!IsActiveAndEnabled() || !camera.Sees(Owner().Layer)) {
            return;
        }
        const Engine::Transform& view = camera.GetTransform();
        const Vec3 centre = GetTransform().Position();
        const auto time = static_cast<float>(Ctx().GetTime().TimeSinceStart());
        // The 24 glints are 0.2618 radians apart, which adds up to about 6.283, one full turn. The
        // whole ring drifts round by 0.8 radians per second.
        for (int i = 0; i < 24; ++i) {
            const float k = static_cast<float>(i);
            const float angle = k * 0.2618f + time * 0.8f;
            // The fraction stays from 0 up to 1, so each glint climbs and then starts again at the
            // bottom about every 3.3 seconds. Steps of 0.37 scatter the heights: at time 0, glint
            // 3 gives 1.11, which wraps to 0.11.
            const float rise = std::fmod(k * 0.37f + time * 0.3f, 1.0f);
            const Vec3 at = centre + Vec3(std::cos(angle) * 1.1f, rise * 1.4f, std::sin(angle) * 0.8f);
            // The sine is squared, so the twinkle adds between 0 and 0.1 and the size stays within
            // 0.12 to 0.22.
            const float size = 0.12f + 0.1f * std::sin(k * 1.7f + time * 3.0f) * std::sin(k * 1.7f + time * 3.0f);
            // The camera's right and up axes turn the quad to face it. Alpha falls from 1 at the
            // bottom towards 0.3 at the top, which softens the jump when the height wraps.
            batch.AddBillboard(at, view.Right(), view.Up(), Vec2(size), k * 20.0f,
                               Color{1.0f, 0.85f, 0.4f, 1.0f - rise * 0.7f}, &_glint, Engine::QuadBatch::Blend::Additive);
        }
    }

protected:
    // Registering on enable and removing on disable keeps the render system from holding a pointer
    // to a source that is switched off or gone.
    void OnEnable() override { _render.AddQuadSource(*this); }
    void OnDisable() override { _render.RemoveQuadSource(*this); }

private:
    Engine::RenderSystem& _render;
    const Engine::Texture& _glint;
};

// The transform values are local to the parent, so a child placed at zero sits at its parent's
// origin and shares its rotation.
Engine::GameObject& Place(Engine::Scene& scene, const char* name, Engine::GameObject* parent, Vec3 position,
                          Vec3 euler = Vec3(0.0f), Vec3 scale = Vec3(1.0f)) {
    Engine::GameObject& object = scene.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(euler);
    object.GetTransform().SetLocalScale(scale);
    return object;
}

// Both anchors are the same point, so the size is a fixed one and does not follow the parent. With
// the pivot in the middle, the position is that of the rectangle's centre, measured from the
// anchor.
Engine::RectTransform& Rect(Engine::GameObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
    auto* rect = object.GetComponent<Engine::RectTransform>();
    // Image and Text objects may already have a rectangle, so an existing one is reused and one is
    // added just when it is missing.
    if (rect == nullptr) {
        rect = &object.AddComponent<Engine::RectTransform>();
    }
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(Vec2(0.5f));
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *rect;
}

} // namespace

Engine::Status BuildRenderDemo(Engine::Context& context) {
    Engine::RenderSystem* render = context.GetSystem<Engine::RenderSystem>();
    // Checked before anything is created, so a failed call leaves the scene as it was.
    if (render == nullptr) {
        return Engine::Status::Error("the demo needs the render system");
    }
    Engine::Scene& scene = context.GetScene();
    const Engine::Art::Palette palette;
    Engine::GameObject& root = scene.CreateObject("RenderDemo");
    // The owner sits on the root so that the assets share the lifetime of the objects that point
    // to them.
    auto& assets = root.AddComponent<DemoAssets>();
    auto mesh = [&](Engine::Mesh m) -> Engine::Mesh& { return assets.Keep(std::make_unique<Engine::Mesh>(std::move(m))); };
    auto material = [&](Material m) -> Material& { return assets.Keep(std::make_unique<Material>(std::move(m))); };
    auto texture = [&](std::unique_ptr<Engine::Texture> t) -> Engine::Texture& { return assets.Keep(std::move(t)); };
    // The renderer gets bare addresses, so the mesh and material passed in must be ones kept by
    // the owner, not temporaries.
    auto draw = [&](Engine::GameObject& object, const Engine::Mesh& m, const Material& mat) -> Engine::MeshRenderer& {
        return object.AddComponent<Engine::MeshRenderer>(&m, &mat);
    };

    // Camera and light.
    Engine::GameObject& cameraObject = Place(scene, "Main Camera", &root, Vec3(0.0f, 5.2f, -8.4f));
    cameraObject.Tag = "MainCamera";
    cameraObject.GetTransform().LookAt(Vec3(0.0f, 0.6f, 0.4f));
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.FieldOfView = 52.0f;
    camera.Background = Color::FromHex(0x155e3a);
    // The main camera is limited to layer 0; an object on another layer would be missing from its
    // view.
    camera.CullingMask = Engine::LayerRegistry::Mask(0);
    Engine::GameObject& lightObject = Place(scene, "Sun", &root, Vec3(0.0f), Vec3(52.0f, -35.0f, 0.0f));
    lightObject.AddComponent<Engine::Light>().Intensity = 0.72f;
    // Ambient light belongs to the render system, not to an object under the root.
    render->Ambient = Color{0.4f, 0.44f, 0.44f, 1.0f};

    // The table.
    const Material& felt = material({.Name = "Felt", .MainColor = Color::FromHex(0x2f8f5b)});
    const Material& wood = material({.Name = "Wood", .MainColor = palette.Wood});
    // The slab is 0.4 thick with its centre at -0.2, which puts the table top at height 0. The
    // toys rely on this: each one's height is its distance above the table.
    draw(Place(scene, "Table", &root, Vec3(0.0f, -0.2f, 0.6f)), mesh(Engine::Primitives::RoundedBox({.Size = Vec3(7.6f, 0.4f, 6.6f), .Radius = 0.18f})), felt);
    // The rim is 0.2 wider on each side and its top is at -0.25, below the felt, so the two
    // surfaces do not fight for the same depth.
    draw(Place(scene, "Rim", &root, Vec3(0.0f, -0.45f, 0.6f)), mesh(Engine::Primitives::RoundedBox({.Size = Vec3(8.0f, 0.4f, 7.0f), .Radius = 0.2f})), wood);

    // Toys on it.
    const Material& gold = material({.Name = "Gold", .MainColor = Color::FromHex(0xe0a526), .Rim = true, .RimColor = palette.LightGold.WithAlpha(0.35f), .RimPower = 3.0f});
    const Material& red = material({.Name = "Red", .MainColor = palette.Red});
    const Material& blue = material({.Name = "Blue", .MainColor = Color::FromHex(0x3f7fe0), .Rim = true, .RimColor = Color{1, 1, 1, 0.35f}});
    const Material& orange = material({.Name = "Orange", .MainColor = Color::FromHex(0xff9a3c)});
    const Material& glass = material({.Name = "Glass", .BlendMode = Material::Blend::Transparent, .MainColor = Color{0.75f, 0.95f, 1.0f, 0.35f},
                                      .Rim = true, .RimColor = Color{1, 1, 1, 0.8f}});
    const Engine::Mesh& coin = mesh(Engine::Primitives::Cylinder({.Radius = 0.42f, .Height = 0.12f, .Segments = 32}));
    for (int i = 0; i < 6; ++i) {
        // Coins are 0.12 thick and 0.13 apart, so a gap of 0.01 keeps their faces from coinciding.
        // The first centre at 0.06 rests it on the table, and the sixth is at 0.71. Every other
        // coin is shifted by 0.02 to make the stack look less perfect.
        draw(Place(scene, "Coin", &root, Vec3(-2.4f + 0.02f * static_cast<float>(i % 2), 0.06f + 0.13f * static_cast<float>(i), 1.2f)), coin, gold);
    }
    draw(Place(scene, "Coin", &root, Vec3(-1.6f, 0.06f, 0.4f)), coin, gold);
    draw(Place(scene, "Ball", &root, Vec3(2.3f, 0.5f, 1.6f)), mesh(Engine::Primitives::Sphere({.Radius = 0.5f, .Segments = 32, .Rings = 20})), red);
    Engine::GameObject& ring = Place(scene, "Ring", &root, Vec3(2.5f, 0.75f, -0.6f), Vec3(70.0f, 0.0f, 0.0f));
    draw(ring, mesh(Engine::Primitives::Torus({.Radius = 0.45f, .TubeRadius = 0.15f})), gold);
    ring.AddComponent<Spinner>(Vec3(0.0f, 60.0f, 0.0f));
    // The roll of 90 degrees lays the capsule on its side, so its radius of 0.3, not its height,
    // decides how high the centre must be.
    draw(Place(scene, "Pill", &root, Vec3(1.3f, 0.3f, -1.5f), Vec3(0.0f, -25.0f, 90.0f)), mesh(Engine::Primitives::Capsule({.Radius = 0.3f, .Height = 1.3f})), blue);
    draw(Place(scene, "Cone", &root, Vec3(-1.5f, 0.45f, 2.7f)), mesh(Engine::Primitives::Cone({.Radius = 0.4f, .Height = 0.9f})), orange);
    draw(Place(scene, "Bubble", &root, Vec3(0.9f, 0.65f, 1.0f)), mesh(Engine::Primitives::Sphere({.Radius = 0.65f, .Segments = 32, .Rings = 20})), glass);

    // A chest with its amount floating above it.
    Engine::GameObject& chest = Place(scene, "Chest", &root, Vec3(0.0f, 0.5f, 1.5f), Vec3(0.0f, -8.0f, 0.0f));
    draw(chest, mesh(Engine::Primitives::RoundedBox({.Size = Vec3(1.6f, 1.0f, 1.0f), .Radius = 0.12f})), wood);
    // The band is a child at the chest's origin, so it turns with it. It is 0.04 larger in width
    // and depth, standing out 0.02 on each side to stay visible over the wood.
    draw(Place(scene, "Band", &chest, Vec3(0.0f, 0.0f, 0.0f)), mesh(Engine::Primitives::RoundedBox({.Size = Vec3(1.64f, 0.18f, 1.04f), .Radius = 0.05f})), gold);
    // The text hangs on the root rather than on the chest, so it does not take over the chest's
    // turn of -8 degrees.
    Engine::GameObject& amount = Place(scene, "Amount", &root, Vec3(0.0f, 1.55f, 1.3f), Vec3(30.0f, 0.0f, 0.0f));
    auto& amountText = amount.AddComponent<Engine::TextMesh>();
    amountText.SetText("$1,250");
    amountText.SetSize(0.6f);
    amountText.SetColor(palette.LightGold);
    amountText.SetOutline(0.035f, palette.DarkGreen);
    Engine::PixelCanvas glintCanvas(32, 32);
    // The edge colour is white with zero alpha rather than black, so the glow fades without
    // darkening. The two lines cross at the centre to make a star.
    glintCanvas.FillCircleGradient(Vec2(16.0f), 15.0f, Engine::Colors::White, Engine::Colors::White.WithAlpha(0.0f));
    glintCanvas.DrawLine(Vec2(16.0f, 2.0f), Vec2(16.0f, 30.0f), 2.0f, Engine::Colors::White);
    glintCanvas.DrawLine(Vec2(2.0f, 16.0f), Vec2(30.0f, 16.0f), 2.0f, Engine::Colors::White);
    Engine::Texture& glint = texture(glintCanvas.ToTexture());
    Place(scene, "Glints", &root, Vec3(0.0f, 0.2f, 1.5f)).AddComponent<Glints>(*render, glint);

    // A price tag standing in the world next to the ball.
    Engine::GameObject& tag = Place(scene, "Price Tag", &root, Vec3(2.1f, 1.3f, 1.7f), Vec3(25.0f, 0.0f, 8.0f));
    auto& tagCanvas = tag.AddComponent<Engine::Canvas>();
    tagCanvas.Mode = Engine::Canvas::RenderMode::WorldSpace;
    tagCanvas.WorldSize = Vec2(220.0f, 90.0f);
    // Sets the physical size of the tag: 220 by 90 canvas units become 1.21 by 0.495 world units.
    tagCanvas.WorldUnitsPerCanvasUnit = 0.0055f;
    Engine::GameObject& tagBack = scene.CreateObject("Back", &tag);
    auto& tagImage = tagBack.AddComponent<Engine::Image>();
    tagImage.SetColor(Engine::Colors::White);
    tagImage.SetCornerRadius(30.0f);
    tagImage.OutlineWidth = 5.0f;
    tagImage.OutlineColor = palette.Red;
    tagImage.Rect().Stretch();
    Engine::GameObject& tagLabel = scene.CreateObject("Label", &tag);
    auto& tagText = tagLabel.AddComponent<Engine::Text>();
    tagText.SetText("-50%");
    tagText.SetFontSize(62.0f);
    tagText.SetColor(palette.Red);
    tagText.Rect().Stretch();

    // Banknotes drawn in code, lying on the table.
    const Engine::Font& bold = render->Fonts().Get(Engine::FontLibrary::Style::Bold);
    // The face is twice as wide as it is high, like the 2.2 by 1.1 note it is put on, so the print
    // is not stretched.
    Engine::Texture& noteFace = texture(Engine::Art::BanknoteTexture({.Value = 100, .ValueFont = &bold}, 512, 256, palette));
    Engine::Texture& doodledFace = texture(Engine::Art::BanknoteTexture({.Value = 50, .Doodled = true, .Seed = 7, .ValueFont = &bold}, 512, 256, palette));
    const Material& paper = material({.Name = "Banknote", .Kind = Material::Shading::Lit, .MainTexture = &noteFace});
    const Engine::Mesh& note = mesh(Engine::Primitives::Box({.Size = Vec3(2.2f, 0.02f, 1.1f)}));
    draw(Place(scene, "Banknote", &root, Vec3(-1.3f, 0.02f, -1.0f), Vec3(0.0f, 12.0f, 0.0f)), note, paper);
    // The second note lies 0.03 higher; at 0.02 thick, that leaves 0.01 between them where they
    // overlap. Setting the texture on this renderer lets both notes share one material.
    draw(Place(scene, "Banknote", &root, Vec3(-1.1f, 0.05f, -1.25f), Vec3(0.0f, -6.0f, 0.0f)), note, paper).SetTexture(&doodledFace);

    // A little camera filming the ring into a texture shown by the UI.
    auto preview = std::move(Engine::RenderTexture::Create(256, 256, Engine::RenderTexture::DepthBuffer::Depth16)).Value();
    // The texture has two users, the preview camera that draws into it and the raw image that
    // shows it, so the asset owner holds it for both.
    Engine::RenderTexture& previewTexture = assets.Keep(std::move(preview));
    Engine::GameObject& previewCamera = Place(scene, "Preview Camera", &root, Vec3(2.5f, 1.6f, -2.2f));
    previewCamera.GetTransform().LookAt(Vec3(2.5f, 0.75f, -0.6f));
    auto& previewCam = previewCamera.AddComponent<Engine::Camera>();
    previewCam.Depth = -1.0f;
    // The same colour as the dial hole below, so the square picture blends into the round frame.
    previewCam.Background = Color::FromHex(0x0f3d26);
    previewCam.TargetTexture = &previewTexture;
    previewCam.FieldOfView = 40.0f;

    // The screen.
    Engine::GameObject& canvasObject = scene.CreateObject("Canvas", &root);
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::GameObject& bar = scene.CreateObject("Top Bar", &canvasObject);
    auto& barImage = bar.AddComponent<Engine::Image>();
    barImage.SetColor(Color::FromHex(0x0d3b24, 0.85f));
    barImage.SetCornerRadius(60.0f);
    // Hung from the top centre of the canvas: the bar covers 55 to 205 units below the top edge.
    Rect(bar, Vec2(0.5f, 1.0f), Vec2(0.0f, -130.0f), Vec2(980.0f, 150.0f));
    Engine::Texture& coinIcon = texture(Engine::Art::IconTexture(Engine::Art::Icon::Coin, 128, palette));
    Engine::GameObject& coinObject = scene.CreateObject("Coin Icon", &bar);
    coinObject.AddComponent<Engine::Image>().SetSprite(&coinIcon);
    Rect(coinObject, Vec2(0.0f, 0.5f), Vec2(90.0f, 0.0f), Vec2(110.0f));
    Engine::GameObject& moneyObject = scene.CreateObject("Money", &bar);
    auto& money = moneyObject.AddComponent<Engine::Text>();
    money.SetText("12,500");
    money.SetFontSize(84.0f);
    money.Alignment = Engine::Text::Anchor::MiddleLeft;
    money.SetColor(palette.LightGold);
    money.ShadowOffset = Vec2(0.0f, -5.0f);
    // The left edge is at 400 - 220 = 180, clear of the icon, which ends at 145. The right edge is
    // at 620, just where the progress track begins in the 980 wide bar.
    Rect(moneyObject, Vec2(0.0f, 0.5f), Vec2(400.0f, 0.0f), Vec2(440.0f, 120.0f));
    // Level progress, as a bar and as a dial.
    Engine::GameObject& track = scene.CreateObject("Progress", &bar);
    auto& trackImage = track.AddComponent<Engine::Image>();
    trackImage.SetColor(Color::FromHex(0x082a19));
    trackImage.SetCornerRadius(20.0f);
    Rect(track, Vec2(1.0f, 0.5f), Vec2(-210.0f, 0.0f), Vec2(300.0f, 40.0f));
    Engine::GameObject& fillObject = scene.CreateObject("Fill", &track);
    auto& fill = fillObject.AddComponent<Engine::Image>();
    fill.SetColor(palette.Green);
    fill.SetCornerRadius(20.0f);
    fill.Fill = Engine::Image::FillMethod::Horizontal;
    // The fill image is stretched over the whole 300 unit track and then cut to 65 percent, so 195
    // units show. Progress changes need just this amount, not a new size.
    fill.SetFillAmount(0.65f);
    fill.Rect().Stretch();

    Engine::GameObject& titleObject = scene.CreateObject("Title", &canvasObject);
    auto& title = titleObject.AddComponent<Engine::Text>();
    title.SetText("Tap the button!");
    title.SetFontSize(80.0f);
    title.SetColor(Engine::Colors::White);
    title.OutlineWidth = 5.0f;
    title.OutlineColor = palette.DarkGreen;
    Rect(titleObject, Vec2(0.5f, 1.0f), Vec2(0.0f, -300.0f), Vec2(1000.0f, 120.0f));

    // Icons drawn in code.
    const Engine::Art::Icon icons[] = {Engine::Art::Icon::Banknote, Engine::Art::Icon::Key, Engine::Art::Icon::Chest,
                                       Engine::Art::Icon::Star, Engine::Art::Icon::CheckMark, Engine::Art::Icon::Cross};
    // The bound must match the number of entries in the icons array.
    for (int i = 0; i < 6; ++i) {
        Engine::Texture& iconTexture = texture(Engine::Art::IconTexture(icons[i], 128, palette));
        Engine::GameObject& slot = scene.CreateObject("Icon Slot", &canvasObject);
        auto& slotImage = slot.AddComponent<Engine::Image>();
        slotImage.SetColor(Color::FromHex(0xffffff, 0.18f));
        slotImage.SetCornerRadius(30.0f);
        // Centres run from -375 to 375 in steps of 150, which centres the row; slots 130 wide
        // leave gaps of 20.
        Rect(slot, Vec2(0.5f, 1.0f), Vec2(-375.0f + 150.0f * static_cast<float>(i), -440.0f), Vec2(130.0f));
        Engine::GameObject& icon = scene.CreateObject("Icon", &slot);
        icon.AddComponent<Engine::Image>().SetSprite(&iconTexture);
        Rect(icon, Vec2(0.5f), Vec2(0.0f), Vec2(110.0f));
    }

    // The ring preview with a round frame and a dial around it.
    Engine::GameObject& dialObject = scene.CreateObject("Dial", &canvasObject);
    auto& dial = dialObject.AddComponent<Engine::Image>();
    dial.SetShape(Engine::Image::Shape::Circle);
    dial.SetColor(palette.Gold);
    dial.Fill = Engine::Image::FillMethod::Radial360;
    dial.SetFillAmount(0.7f);
    Rect(dialObject, Vec2(1.0f, 0.0f), Vec2(-170.0f, 560.0f), Vec2(250.0f));
    Engine::GameObject& holeObject = scene.CreateObject("Dial Hole", &dialObject);
    auto& hole = holeObject.AddComponent<Engine::Image>();
    hole.SetShape(Engine::Image::Shape::Circle);
    hole.SetColor(Color::FromHex(0x0f3d26));
    // The hole covers all but the outer 18 units of the 250 wide disc, which turns the filled disc
    // into a ring.
    Rect(holeObject, Vec2(0.5f), Vec2(0.0f), Vec2(214.0f));
    Engine::GameObject& previewObject = scene.CreateObject("Preview", &dialObject);
    auto& previewImage = previewObject.AddComponent<Engine::RawImage>();
    previewImage.SetTexture(&previewTexture);
    // A square of 150 has a diagonal of about 212, so its corners just stay inside the round hole
    // of 214.
    Rect(previewObject, Vec2(0.5f), Vec2(0.0f), Vec2(150.0f));

    // The button.
    Engine::GameObject& buttonObject = scene.CreateObject("Collect Button", &canvasObject);
    auto& face = buttonObject.AddComponent<Engine::Image>();
    face.SetColor(palette.Gold);
    face.SetCornerRadius(70.0f);
    face.OutlineWidth = 8.0f;
    face.OutlineColor = palette.DarkGold;
    Rect(buttonObject, Vec2(0.5f, 0.0f), Vec2(0.0f, 230.0f), Vec2(640.0f, 170.0f));
    // The button shares an object with its face image because DemoClicks sends events to the
    // components of the object that was hit.
    auto& button = buttonObject.AddComponent<Engine::Button>();
    Engine::GameObject& labelObject = scene.CreateObject("Label", &buttonObject);
    auto& label = labelObject.AddComponent<Engine::Text>();
    label.SetText("COLLECT");
    label.SetFontSize(76.0f);
    label.SetColor(palette.DarkGreen);
    label.Rect().Stretch();
    // The count is on the heap because it must outlive this function and be the same one if the
    // handler is copied.
    auto clicks = std::make_shared<int>(0); // shared with the handler only
    // The subscription is kept with the assets, since letting it go here would end it at once. The
    // handler holds the title by reference, so the title must exist for as long as clicks can
    // arrive; the second click shows "Collected x2!".
    assets.Keep(std::make_unique<Engine::Subscription>(button.OnClick.Subscribe([&title, clicks] {
        ++*clicks;
        title.SetText(fmt::format("Collected x{}!", *clicks));
    })));
    // Just the screen canvas is tested for hits, so the price tag's own canvas takes no clicks.
    canvasObject.AddComponent<DemoClicks>(canvas);
    return Engine::OkStatus();
}

} // namespace App
