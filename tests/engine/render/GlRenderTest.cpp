/*
 * Builds small scenes, renders them through the real GL backend and checks chosen pixels of the
 * result. A test first skips when there is no GL, then makes its camera and objects with the
 * fixture's helpers, draws with Capture and reads bytes back with PixelAt, which counts from the
 * bottom left. What a frame should show has to be set up before the draw, and a later capture
 * overwrites the pixels of the one before. Two tests take another way out of the renderer: one
 * reads back a render texture, the other loads a saved PNG.
 */
#include "engine/platform/BuildFolders.h"
#include "GlFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/BanknoteCache.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/QuadSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <filesystem>
#include <optional>
#include <set>
#include <utility>
#include <gtest/gtest.h>

namespace {

using Engine::Camera;
using Engine::Color;
using Engine::Material;
using Engine::Vec2;
using Engine::Vec3;

// Black, so a pixel nothing was drawn on reads 0, 0, 0, and a blended or additive colour can be
// worked out by hand.
constexpr Color Backdrop = Color::FromHex(0x000000);

// Holds what several tests share. Google Test makes a new fixture for each test, so the canvas
// pointer starts out null every time and no scene carries over.
class GlRenderTest : public Testing::GlFixture {
protected:
    // The camera is not turned, so from the default position it looks along +z at the origin,
    // where MakeBox puts its box. Cameras with a lower depth draw first.
    Camera& MakeCamera(Vec3 position = Vec3(0.0f, 0.0f, -5.0f), float depth = 0.0f) {
        Engine::GameObject& object = GetScene().CreateObject("Camera");
        object.GetTransform().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.Background = Backdrop;
        camera.Depth = depth;
        return camera;
    }
    // The mesh and the material are handed over by address. A material local to a test must
    // therefore stay alive until the last capture that draws the box.
    Engine::MeshRenderer& MakeBox(const Material& material, Vec3 position = Vec3(0.0f), int layer = 0) {
        Engine::GameObject& object = GetScene().CreateObject("Box");
        object.Layer = layer;
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Engine::MeshRenderer>(&_box, &material);
    }
    // A screen canvas image placed and sized in pixels, its centre from the
    // bottom left; the first one makes the canvas.
    Engine::Image& MakeImageAt(const char* name, Vec2 centre, Vec2 size, const Color& color) {
        // Made on first use, so tests without screen images pay for no canvas, and all images of
        // one test share a single canvas.
        if (_canvasObject == nullptr) {
            _canvasObject = &GetScene().CreateObject("Canvas");
            _canvasObject->AddComponent<Engine::Canvas>();
        }
        // Callers think in pixels but rectangles are set in canvas units, so positions and sizes
        // are divided by the scale: at a scale of 0.1, 28 pixels would become 280 units.
        const float scale = _canvasObject->GetComponent<Engine::Canvas>()->ScaleFactor();
        auto& image = GetScene().CreateObject(name, _canvasObject).AddComponent<Engine::Image>();
        image.SetColor(color);
        // Both anchors sit on the canvas's bottom left corner. The anchored position then counts
        // from there, like PixelAt, and the size delta is the image's whole size.
        image.Rect().SetAnchors(Vec2(0.0f), Vec2(0.0f));
        image.Rect().SetAnchoredPosition(centre / scale);
        image.Rect().SetSizeDelta(size / scale);
        return image;
    }
    // Needs the canvas to exist: call it only after MakeImageAt has run at least once in the test.
    float CanvasScale() { return _canvasObject->GetComponent<Engine::Canvas>()->ScaleFactor(); }
    // Compares red, green and blue only; the alpha in the wanted value is there to fill the vector
    // and is not checked. The default tolerance leaves room for rounding.
    static void ExpectNear(const glm::ivec4& pixel, const glm::ivec4& wanted, int tolerance = 6) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(pixel[c], wanted[c], tolerance) << "channel " << c;
        }
    }

    // Null until the first MakeImageAt.
    Engine::GameObject* _canvasObject = nullptr;
    // Box and material are fixture members, so they outlive TearDown, which takes the scene that
    // points to them down first.
    Engine::Mesh _box = Engine::Primitives::Box();
    Material _red{.Kind = Material::Shading::UnlitColor, .MainColor = Engine::Colors::Red};
};

// The simplest full path through camera, mesh, material and capture; if this fails, look here
// before the other tests.
TEST_F(GlRenderTest, RedBoxIsRedAtTheCentreAndTheBackgroundAroundIt) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    MakeBox(_red);
    Capture();
    ExpectNear(PixelAt(Width / 2, Height / 2), {255, 0, 0, 255});
    ExpectNear(PixelAt(2, 2), {0, 0, 0, 255});
}

TEST_F(GlRenderTest, InstanceColourChangesOneRendererOnly) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    // Orthographic, so a world position maps straight to a pixel whatever its distance. The size
    // is half the height seen: 3 makes the screen 6 units tall.
    Camera& camera = MakeCamera(Vec3(0.0f, 0.0f, -10.0f));
    camera.Orthographic = true;
    camera.OrthographicSize = 3.0f;
    MakeBox(_red, Vec3(-1.0f, 0.0f, 0.0f));
    // Both boxes share one mesh and one material. If the colour were written to the material
    // instead of this renderer, the left box would turn blue as well.
    MakeBox(_red, Vec3(1.0f, 0.0f, 0.0f)).SetColor(Engine::Colors::Blue);
    Capture();
    // One world unit is Height / 6 pixels in this camera.
    const int unit = Height / 6;
    // The unit is 160 / 6, cut to 26, so the boxes are sampled at x = 22 and x = 74, close to
    // their centres.
    ExpectNear(PixelAt(Width / 2 - unit, Height / 2), {255, 0, 0, 255});
    ExpectNear(PixelAt(Width / 2 + unit, Height / 2), {0, 0, 255, 255});
}

TEST_F(GlRenderTest, QuadShowsItsFrontAndCullsItsBack) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    // Local to the test, so it has to last through both captures below.
    Engine::Mesh quad = Engine::Primitives::Quad();
    Engine::GameObject& object = GetScene().CreateObject("Quad");
    object.AddComponent<Engine::MeshRenderer>(&quad, &_red);
    Capture();
    ExpectNear(PixelAt(Width / 2, Height / 2), {255, 0, 0, 255});
    // Turned about its own centre, the quad still covers the middle of the screen. Black there now
    // means the back was culled, not that the quad moved away.
    object.GetTransform().SetEulerAngles(Vec3(0.0f, 180.0f, 0.0f));
    Capture();
    ExpectNear(PixelAt(Width / 2, Height / 2), {0, 0, 0, 255});
}

TEST_F(GlRenderTest, LitFaceTowardsTheLightIsBrighterThanTheFaceAway) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera(Vec3(0.0f, 0.0f, -6.0f));
    Engine::GameObject& lightObject = GetScene().CreateObject("Light");
    lightObject.AddComponent<Engine::Light>();
    // Shines along +x: the box's left side (-x) faces it.
    lightObject.GetTransform().SetRotation(Engine::MathUtil::LookRotation(Engine::Vectors::Right));
    Material lit{.Kind = Material::Shading::Lit, .MainColor = Engine::Colors::White};
    Engine::MeshRenderer& box = MakeBox(lit);
    box.GetTransform().SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f)); // shows the -x and -z faces
    Capture();
    // After the turn two upright faces meet in the middle of the screen, so 10 pixels to either
    // side lands on one each. The left one leans towards the light at 45 degrees, the right one
    // leans away from it.
    const glm::ivec4 leftFace = PixelAt(Width / 2 - 10, Height / 2);
    const glm::ivec4 rightFace = PixelAt(Width / 2 + 10, Height / 2);
    EXPECT_GT(leftFace.r, rightFace.r + 40);
    EXPECT_GT(rightFace.r, 0); // ambient still lights the far side
}

// Lit and unlit, plain and textured surfaces are shaded by different
// programs; drawn in one frame, each must still get its own lighting and
// texture. The light comes from the side, so the faces the camera sees get
// the ambient light only: a lit surface is its colour times the ambient, an
// unlit one its colour as it is.
TEST_F(GlRenderTest, LitAndUnlitPlainAndTexturedSurfacesShadeTheirOwnWayInOneFrame) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    Camera& camera = MakeCamera(Vec3(0.0f, 0.0f, -10.0f));
    camera.Orthographic = true;
    camera.OrthographicSize = 3.0f;
    Engine::GameObject& lightObject = GetScene().CreateObject("Light");
    lightObject.AddComponent<Engine::Light>();
    lightObject.GetTransform().SetRotation(Engine::MathUtil::LookRotation(Engine::Vectors::Right));
    // One flat colour, so the expected pixel does not depend on texture coordinates or filtering.
    auto green = Engine::Texture::Create(4, 4, Engine::Colors::Green).Value();
    const Material unlitRed{.Kind = Material::Shading::UnlitColor, .MainColor = Engine::Colors::Red};
    const Material unlitGreen{.Kind = Material::Shading::UnlitTexture, .MainTexture = green.get()};
    const Material litRed{.Kind = Material::Shading::Lit, .MainColor = Engine::Colors::Red};
    const Material litGreen{.Kind = Material::Shading::Lit, .MainTexture = green.get()};
    struct Case {
        const Material* Surface;
        Vec3 At;
    };
    // One surface to each quarter of the screen: unlit on the left, lit on the right, plain above,
    // textured below. The kinds alternate, so drawing them in this order changes both lighting and
    // texturing along the way.
    const Case cases[] = {{&unlitRed, Vec3(-1.0f, 1.0f, 0.0f)},
                          {&litRed, Vec3(1.0f, 1.0f, 0.0f)},
                          {&unlitGreen, Vec3(-1.0f, -1.0f, 0.0f)},
                          {&litGreen, Vec3(1.0f, -1.0f, 0.0f)}};
    for (const Case& c : cases) {
        MakeBox(*c.Surface, c.At);
    }
    Capture();
    // One world unit is Height / 6 pixels in this camera.
    const int unit = Height / 6;
    // Turns a grid position into a pixel: with a unit of 26, (-1, 1) is read at 48 - 26 = 22 and
    // 80 + 26 = 106.
    const auto at = [&](int x, int y) { return PixelAt(Width / 2 + x * unit, Height / 2 + y * unit); };
    ExpectNear(at(-1, 1), {255, 0, 0, 255}, 1);
    ExpectNear(at(-1, -1), {0, 255, 0, 255}, 1);
    const float ambient = Render().Ambient.R;
    // Pure red has only a red channel to scale, so the red part of the ambient decides this value;
    // the green box below uses the green part for the same reason.
    ExpectNear(at(1, 1), {static_cast<int>(255.0f * ambient), 0, 0, 255}, 3);
    ExpectNear(at(1, -1), {0, static_cast<int>(255.0f * Render().Ambient.G), 0, 255}, 3);
    // Keeps the test meaningful: with an ambient near 1 the lit boxes would reach 255 too, and the
    // checks above would pass without any lighting.
    EXPECT_LT(ambient, 0.7f) << "the lit and unlit surfaces would look alike";
}

// A rim adds its own colour where a surface turns away from the camera, and
// only on the materials that have one, in any order in a frame.
TEST_F(GlRenderTest, EachRimMaterialGlowsInItsOwnColourAndOthersDoNot) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    Camera& camera = MakeCamera(Vec3(0.0f, 0.0f, -10.0f));
    // Orthographic, so all three boxes are seen from the same direction. In perspective the upper
    // and lower ones would be seen at a slant and their rims would differ for that reason alone.
    camera.Orthographic = true;
    camera.OrthographicSize = 3.0f;
    GetScene().CreateObject("Light").AddComponent<Engine::Light>();
    // Mid grey leaves room above it in each channel, so an added rim shows instead of being
    // clamped at 255. Without a colour the rim is switched off, and the white set in its place
    // should have no effect.
    const auto rimmed = [](std::optional<Color> rim) {
        Material material{.Kind = Material::Shading::Lit, .MainColor = Color::FromHex(0x808080)};
        material.Rim = rim.has_value();
        material.RimColor = rim.value_or(Engine::Colors::White);
        material.RimPower = 1.0f;
        return material;
    };
    const Material plain = rimmed(std::nullopt), blue = rimmed(Engine::Colors::Blue), red = rimmed(Engine::Colors::Red);
    // The plain material sits between the two rimmed ones, so a rim setting left over from the box
    // drawn before it would show on its face.
    const Material* order[] = {&blue, &plain, &red};
    for (int i = 0; i < 3; ++i) {
        // Turned half a right angle: the faces seen lean away from the camera.
        MakeBox(*order[i], Vec3(0.0f, 2.0f - 2.0f * static_cast<float>(i), 0.0f))
            .GetTransform()
            .SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
    }
    Capture();
    const int unit = Height / 6;
    // The boxes stand at y = 2, 0 and -2, read at rows 132, 80 and 28. The step of 8 pixels to the
    // left keeps clear of the edge where the two visible faces meet.
    const auto face = [&](int i) { return PixelAt(Width / 2 - unit / 3, Height / 2 + (1 - i) * 2 * unit); };
    const glm::ivec4 blueFace = face(0), plainFace = face(1), redFace = face(2);
    // The plain box is the reference, since base colour, turn and light are the same for all
    // three. A rim may raise its own channel and must leave the other alone.
    EXPECT_GT(blueFace.b, plainFace.b + 40);
    EXPECT_NEAR(blueFace.r, plainFace.r, 2);
    EXPECT_GT(redFace.r, plainFace.r + 40);
    EXPECT_NEAR(redFace.b, plainFace.b, 2);
}

TEST_F(GlRenderTest, CamerasDrawInDepthOrderInsideTheirViewports) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    // Added first but drawn last: its right half covers the first camera.
    Camera& overlay = MakeCamera(Vec3(0.0f, 0.0f, -5.0f), 5.0f);
    overlay.Background = Engine::Colors::Blue;
    overlay.Viewport = Camera::ViewportRect{.X = 0.5f, .Y = 0.0f, .Width = 0.5f, .Height = 1.0f};
    Camera& main = MakeCamera(Vec3(0.0f, 0.0f, -5.0f), 0.0f);
    main.Background = Engine::Colors::Green;
    Capture();
    // No objects are needed, the backgrounds tell it all. A clear that ignored the viewport would
    // make the left side blue; drawing in order of creation would leave the right side green.
    ExpectNear(PixelAt(4, Height / 2), {0, 255, 0, 255});
    ExpectNear(PixelAt(Width - 4, Height / 2), {0, 0, 255, 255});
}

TEST_F(GlRenderTest, CullingMaskHidesLayersTheCameraDoesNotSee) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    Camera& camera = MakeCamera();
    // Every layer bit except that of layer 3, the one the box is put on.
    camera.CullingMask = ~Engine::LayerRegistry::Mask(3);
    MakeBox(_red, Vec3(0.0f), 3);
    Capture();
    ExpectNear(PixelAt(Width / 2, Height / 2), {0, 0, 0, 255});
}

TEST_F(GlRenderTest, TransparentMaterialBlendsOverWhatIsBehind) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    Material glass{.Kind = Material::Shading::UnlitColor, .BlendMode = Material::Blend::Transparent,
                   .MainColor = Color{1.0f, 1.0f, 1.0f, 0.5f}};
    MakeBox(glass);
    Capture();
    // Half of white over black is 127.5. If the box's back were blended in as well, the result
    // would be about 191.
    ExpectNear(PixelAt(Width / 2, Height / 2), {128, 128, 128, 255}, 3);
}

TEST_F(GlRenderTest, CameraDrawsIntoARenderTextureShownByARawImage) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    // Declared before the camera and the image that are given its address, and kept for the whole
    // test.
    auto target = std::move(Engine::RenderTexture::Create(32, 32, Engine::RenderTexture::DepthBuffer::Depth16)).Value();
    target->SetFilter(Engine::Texture::Filter::Point);
    // The depth of -1 puts this camera ahead of the main one, so the texture is filled before the
    // canvas shows it in the same frame.
    Camera& offscreen = MakeCamera(Vec3(0.0f, 0.0f, -5.0f), -1.0f);
    offscreen.TargetTexture = target.get();
    offscreen.CullingMask = Engine::LayerRegistry::Mask(4);
    MakeBox(_red, Vec3(0.0f), 4).GetTransform().SetLocalScale(Vec3(4.0f)); // fills the texture
    Camera& main = MakeCamera();
    // The main camera must not see the box on layer 4. Red at the centre can then only have come
    // through the texture.
    main.CullingMask = Engine::LayerRegistry::Mask(0);
    main.Background = Engine::Colors::Green;

    Engine::GameObject& canvasObject = GetScene().CreateObject("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    Engine::GameObject& picture = GetScene().CreateObject("Picture", &canvasObject);
    auto& raw = picture.AddComponent<Engine::RawImage>();
    raw.SetTexture(target.get());
    raw.Rect().SetSizeDelta(Vec2(400.0f)); // canvas units
    Capture();
    // The picture is about 34 pixels wide at this screen's scale, so the centre shows the texture
    // and the corner still shows the main camera's green.
    ExpectNear(PixelAt(Width / 2, Height / 2), {255, 0, 0, 255});
    ExpectNear(PixelAt(2, 2), {0, 255, 0, 255});
}

TEST_F(GlRenderTest, DisabledCameraRendersOnceOnDemand) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    auto target = std::move(Engine::RenderTexture::Create(16, 16, Engine::RenderTexture::DepthBuffer::Depth16)).Value();
    Camera& snapshot = MakeCamera();
    snapshot.TargetTexture = target.get();
    snapshot.Background = Engine::Colors::Blue;
    // Switched off so that ordinary frames pass it by; the explicit RenderCamera call below is the
    // only thing that draws it.
    snapshot.SetEnabled(false);
    MakeBox(_red).GetTransform().SetLocalScale(Vec3(0.5f));
    Render().RenderCamera(snapshot);
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(Render().ReadPixels(*target, pixels).IsOk());
    // Four bytes a pixel at the texture's own size, not the screen's: 1024 bytes.
    ASSERT_EQ(pixels.size(), 16u * 16u * 4u);
    // Row 8, column 8 of a 16 wide image, times 4 bytes, is byte 544, the red channel; two further
    // on is the blue one.
    const std::size_t centre = (8 * 16 + 8) * 4;
    EXPECT_GT(pixels[centre], 200);
    EXPECT_LT(pixels[centre + 2], 50);
    EXPECT_GT(pixels[2], 200); // the corner is the camera's blue
    // The camera takes its size from the texture it draws into, not from the 96 pixel wide screen.
    EXPECT_EQ(snapshot.TargetWidth, 16);
}

TEST_F(GlRenderTest, UiCircleCoversItsCentreButNotItsCorners) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    Engine::GameObject& canvasObject = GetScene().CreateObject("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    Engine::GameObject& dot = GetScene().CreateObject("Dot", &canvasObject);
    auto& image = dot.AddComponent<Engine::Image>();
    image.SetColor(Engine::Colors::Yellow);
    image.SetShape(Engine::Image::Shape::Circle);
    image.Rect().SetSizeDelta(Vec2(800.0f));
    Capture();
    // 800 canvas units at this screen's scale (~0.089) is ~71 pixels.
    const float half = 800.0f * 0.5f * std::sqrt((Width / 1080.0f) * (Height / 1920.0f));
    const int cx = Width / 2;
    const int cy = Height / 2;
    ExpectNear(PixelAt(cx, cy), {255, 235, 4, 255});
    // A point inside the image's square but outside its circle. It lies 29 pixels out on both
    // axes, so about 41 from the centre, while the radius is about 34.
    const int corner = static_cast<int>(half * 0.85f);
    ExpectNear(PixelAt(cx + corner, cy + corner), {0, 0, 0, 255});
}

// A plain square, a rounded one and a dial a quarter full, side by side in
// one canvas: each is cut by its own shape and no other's.
TEST_F(GlRenderTest, PlainRoundedAndRadialImagesAreEachCutByTheirOwnShape) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    const float side = 28.0f; // pixels
    // Dress applies what sets one image apart from the others. A lambda without captures converts
    // to the plain function pointer, which is why side and scale come in as arguments.
    struct Case {
        const char* Name;
        float CentreY; // pixels from the bottom
        void (*Dress)(Engine::Image&, float sidePixels, float scale);
    };
    // The centres are 50 pixels apart and the images 28 tall, so none reaches into its neighbour.
    const Case cases[] = {
        {"plain", 130.0f, [](Engine::Image&, float, float) {}},
        {"rounded", 80.0f, [](Engine::Image& image, float s, float scale) { image.SetCornerRadius(s * 0.4f / scale); }},
        {"dial", 30.0f,
         [](Engine::Image& image, float, float) {
             image.Fill = Engine::Image::FillMethod::Radial360;
             image.SetFillAmount(0.25f);
         }},
    };
    for (const Case& c : cases) {
        Engine::Image& image = MakeImageAt(c.Name, Vec2(Width / 2, c.CentreY), Vec2(side), Engine::Colors::White);
        // Comes after MakeImageAt, which has made the canvas whose scale is read here.
        c.Dress(image, side, CanvasScale());
    }
    Capture();
    const int cx = Width / 2;
    const auto near = [&](const Case& c, int dx, int dy) { return PixelAt(cx + dx, static_cast<int>(c.CentreY) + dy); };
    const glm::ivec4 white{255, 255, 255, 255}, black{0, 0, 0, 255};
    // The plain square keeps its corners, the rounded one loses them.
    ExpectNear(near(cases[0], -12, -12), white, 1);
    ExpectNear(near(cases[0], 12, 12), white, 1);
    ExpectNear(near(cases[1], 0, 0), white, 1);
    // The radius is 11.2 pixels, so the corner's arc is centred 2.8 from the middle on each axis.
    // This pixel's centre is 11.5 out on both, about 12.3 from the arc's centre, and so is cut
    // away.
    ExpectNear(near(cases[1], -12, -12), black, 1);
    // A quarter of a dial, clockwise from the top: the top-right quarter only.
    ExpectNear(near(cases[2], 6, 6), white, 1);
    ExpectNear(near(cases[2], -6, 6), black, 1);
    ExpectNear(near(cases[2], -6, -6), black, 1);
    ExpectNear(near(cases[2], 6, -6), black, 1);
}

// A large rounded panel is drawn in pieces; half see-through over black,
// a pixel drawn twice would show brighter and one left out black. Off the
// pixel grid, so the edges are smoothed.
TEST_F(GlRenderTest, AHalfSeeThroughRoundedPanelCoversEachPixelOnce) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    const Vec2 centre(48.3f, 80.7f), size(70.4f, 50.2f); // pixels
    const float radius = 9.3f;
    // The image is made before the argument of SetCornerRadius is evaluated, an order C++17
    // guarantees, so the canvas already exists when CanvasScale asks for it.
    MakeImageAt("Panel", centre, size, Engine::Colors::White.WithAlpha(0.5f)).SetCornerRadius(radius / CanvasScale());
    Capture();
    int inside = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // One layer of half white over black gives 127 or 128, a second would give about 191.
            // The upper limit holds for the whole screen, smoothed edges included.
            const int value = PixelAt(x, y).r;
            ASSERT_LE(value, 129) << "drawn twice at " << x << ", " << y;
            // Measured from the pixel's centre and folded into one quarter, so a single test
            // serves all four corners.
            const Vec2 from = glm::abs(Vec2(x + 0.5f, y + 0.5f) - centre);
            // True outside the four corner squares, where rounding cannot reach: here x below 24.9
            // or y below 14.8 from the centre. The spare pixel keeps smoothed edges out of the
            // lower limit.
            const bool wellInside = from.x < size.x * 0.5f - radius - 1.0f || from.y < size.y * 0.5f - radius - 1.0f;
            if (from.x < size.x * 0.5f - 1.0f && from.y < size.y * 0.5f - 1.0f && wellInside) {
                ASSERT_GE(value, 127) << "left out at " << x << ", " << y;
                ++inside;
            }
        }
    }
    // About 2950 pixels should qualify. The count makes sure the lower limit was really put to use
    // and not skipped by a slip in the geometry.
    EXPECT_GT(inside, 2500);
    // The corner itself is cut away.
    const Vec2 corner = centre + size * 0.5f - Vec2(1.0f);
    // Reads pixel 82, 104, a pixel in from the square corner. It is about 11.5 from the arc's
    // centre against a radius of 9.3, so even smoothing leaves it black.
    EXPECT_EQ(PixelAt(static_cast<int>(corner.x), static_cast<int>(corner.y)).r, 0);
}

TEST_F(GlRenderTest, TextLabelLightsPixelsOnlyInsideItsRectangle) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    Engine::GameObject& canvasObject = GetScene().CreateObject("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    Engine::GameObject& label = GetScene().CreateObject("Label", &canvasObject);
    auto& text = label.AddComponent<Engine::Text>();
    text.SetText("$$$");
    text.SetFontSize(300.0f);
    text.Rect().SetSizeDelta(Vec2(1000.0f, 400.0f));
    Capture();
    int lit = 0;
    int outside = 0;
    // The geometric mean of the width and height ratios to 1080 by 1920, about 0.086. The label's
    // 1000 by 400 units come to about 86 by 34 pixels.
    const float scale = std::sqrt((Width / 1080.0f) * (Height / 1920.0f));
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Half brightness as the limit, so the faint edges of smoothed glyphs count neither
            // for nor against.
            if (PixelAt(x, y).r > 128) {
                const bool inside = std::abs(x - Width / 2) <= 500.0f * scale + 1 && std::abs(y - Height / 2) <= 200.0f * scale + 1;
                (inside ? lit : outside) += 1;
            }
        }
    }
    // Without this the test would pass on an empty label, which puts nothing outside its rectangle
    // either.
    EXPECT_GT(lit, 60);
    EXPECT_EQ(outside, 0);
}

TEST_F(GlRenderTest, WorldQuadsAreDepthTestedAgainstTheScene) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    struct Glow : Engine::QuadSource {
        // Called while a camera is being drawn. Using that camera's own right and up axes turns
        // the quads to face it.
        void AppendWorldQuads(const Camera& camera, Engine::QuadBatch& batch) override {
            const Engine::Transform& t = camera.GetTransform();
            // One in front of the box, one hidden behind it.
            batch.AddBillboard(Vec3(-0.3f, 0.0f, -1.0f), t.Right(), t.Up(), Vec2(0.4f), 0.0f, Engine::Colors::Green, nullptr,
                               Engine::QuadBatch::Blend::Additive);
            batch.AddBillboard(Vec3(0.3f, 0.0f, 2.0f), t.Right(), t.Up(), Vec2(0.4f), 0.0f, Engine::Colors::Green, nullptr,
                               Engine::QuadBatch::Blend::Additive);
        }
    } glow;
    MakeCamera();
    MakeBox(_red);
    Render().AddQuadSource(glow);
    Capture();
    // The source was registered by reference and is local to this test, so it is taken out again
    // once the frame is drawn.
    Render().RemoveQuadSource(glow);
    // Additive green over the red box, from 5 units away: 0.3 units is
    // about 0.3 / (2 * 5 * tan 30) of the screen height.
    const int offset = static_cast<int>(0.3f / (10.0f * std::tan(30.0f * Engine::MathUtil::Deg2Rad)) * Height);
    // The offset comes to 8 pixels. Perspective moves the near quad outwards and the far one
    // inwards, but both still cover that column. Red plus green gives yellow in front; behind the
    // box the depth test leaves plain red.
    ExpectNear(PixelAt(Width / 2 - offset, Height / 2), {255, 255, 0, 255});
    ExpectNear(PixelAt(Width / 2 + offset, Height / 2), {255, 0, 0, 255});
}

TEST_F(GlRenderTest, WorldCanvasDrawsInTheSceneBehindNearerObjects) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    Engine::GameObject& board = GetScene().CreateObject("Board");
    board.GetTransform().SetPosition(Vec3(0.0f, 0.0f, 1.0f));
    auto& canvas = board.AddComponent<Engine::Canvas>();
    // In world space the canvas is placed by its object's transform and takes part in the depth
    // test, instead of lying over the finished picture.
    canvas.Mode = Engine::Canvas::RenderMode::WorldSpace;
    canvas.WorldSize = Vec2(300.0f, 300.0f);
    Engine::GameObject& panel = GetScene().CreateObject("Panel", &board);
    auto& image = panel.AddComponent<Engine::Image>();
    image.SetColor(Engine::Colors::Green);
    image.Rect().Stretch();
    // A small red box in front covers the middle of the green board.
    MakeBox(_red, Vec3(0.0f, 0.0f, -1.0f)).GetTransform().SetLocalScale(Vec3(0.3f));
    Capture();
    // Three depths in one frame: the near box at the centre, the board 25 pixels beside it, and
    // the bare background in the corner.
    ExpectNear(PixelAt(Width / 2, Height / 2), {255, 0, 0, 255});
    ExpectNear(PixelAt(Width / 2 + 25, Height / 2), {0, 255, 0, 255});
    ExpectNear(PixelAt(2, 2), {0, 0, 0, 255});
}

TEST_F(GlRenderTest, UnusedMeshesAndTexturesLeaveTheGpuAndComeBackWhenDrawn) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    auto texture = std::move(Engine::Texture::Create(2, 2, Engine::Colors::White)).Value();
    Material textured{.Kind = Material::Shading::UnlitTexture, .MainColor = Engine::Colors::Red, .MainTexture = texture.get()};
    Engine::MeshRenderer& box = MakeBox(textured);
    Capture();
    EXPECT_EQ(Gl().CachedMeshCount(), 1u);
    // Taken while the box is still drawn, as the base for the count after eviction.
    const std::size_t texturesWhileDrawn = Gl().CachedTextureCount();
    box.SetEnabled(false);
    // Runs past the eviction limit with 61 frames to spare while nothing draws the box. Render is
    // enough here, since no pixels are needed.
    for (std::uint64_t i = 0; i < Engine::GlRenderBackend::EvictAfterFrames + 61; ++i) {
        Render().Render();
    }
    EXPECT_EQ(Gl().CachedMeshCount(), 0u);
    EXPECT_EQ(Gl().CachedTextureCount(), texturesWhileDrawn - 1); // the capture target stays
    box.SetEnabled(true);
    // Drawing again has to upload both mesh and texture anew. White texels times the red main
    // colour give red, so a missing texture upload or a lost mesh would show.
    Capture();
    ExpectNear(PixelAt(Width / 2, Height / 2), {255, 0, 0, 255});
}

// A painted texture frees its CPU copy once the GPU holds it; after the GPU
// lets it go, it is painted again and the frame is the same, pixel for pixel.
TEST_F(GlRenderTest, APaintedTextureLeavesTheCpuOnceUploadedAndDrawsTheSameAfterAnEviction) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    auto note = Engine::Art::BanknoteTexture({.Value = 20, .Doodled = true, .Seed = 5}, 48, 24);
    // Read through const, since the other overload hands out pixels that can be written to. The
    // copy is kept to compare with the texture painted again at the end.
    const std::vector<std::uint8_t> drawn = std::as_const(*note).Pixels();
    Material textured{.Kind = Material::Shading::UnlitTexture, .MainColor = Engine::Colors::White, .MainTexture = note.get()};
    Engine::MeshRenderer& box = MakeBox(textured);
    box.GetTransform().SetLocalScale(Vec3(3.0f, 3.0f, 1.0f));
    Capture();
    // A copy, not a reference: the second capture writes into the same buffer.
    const std::vector<std::uint8_t> before = Pixels();
    EXPECT_FALSE(note->HoldsPixels()) << "the GPU has the texture; the CPU copy should have gone";
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < before.size(); i += 4) {
        // Packs red, green and blue into one number so the set can count distinct colours. Two
        // identical blank frames would otherwise pass the comparison below.
        colours.insert(static_cast<std::uint32_t>(before[i]) << 16 | static_cast<std::uint32_t>(before[i + 1]) << 8 | before[i + 2]);
    }
    EXPECT_GT(colours.size(), 8u) << "the note's face should show, not one flat colour";

    box.SetEnabled(false);
    const std::size_t texturesWhileDrawn = Gl().CachedTextureCount();
    for (std::uint64_t i = 0; i < Engine::GlRenderBackend::EvictAfterFrames + 61; ++i) {
        Render().Render();
    }
    // Fatal, because if the texture were still on the GPU the second capture would simply reuse it
    // and prove nothing about painting it again.
    ASSERT_LT(Gl().CachedTextureCount(), texturesWhileDrawn) << "the note was not evicted";
    box.SetEnabled(true);
    Capture();
    // Compared without tolerance, so the same value and seed must paint exactly the same bytes
    // each time.
    EXPECT_EQ(Pixels(), before);
    EXPECT_FALSE(note->HoldsPixels());
    // Checked last: the CPU copy has just been shown to be gone, so this read has to bring the
    // pixels back by painting them.
    EXPECT_EQ(std::as_const(*note).Pixels(), drawn);
}

// Too big to be painted whole for its upload, a painted texture goes up a
// band of rows at a time; the frame is the one a whole copy draws.
TEST_F(GlRenderTest, ABigPaintedTextureGoesUpInBandsAndDrawsLikeAWholeCopy) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    MakeCamera();
    // Declared ahead of the textures made from it, so it is destroyed after them.
    Engine::Art::BanknoteCache cache;
    auto banded = cache.Make({.Value = 500, .Doodled = true, .Seed = 2}, 640, 416);
    // Fatal, since a texture that already held its pixels would not test the upload in bands.
    // Whole, it would take 640 * 416 * 4 bytes, a little over a megabyte.
    ASSERT_FALSE(banded->HoldsPixels());
    auto whole = std::move(Engine::Texture::Create(640, 416)).Value();
    // The same note painted in full and copied into an ordinary texture. The temporary from the
    // cache lives until the end of this statement, long enough for the copy.
    whole->Pixels() = std::as_const(*cache.Make({.Value = 500, .Doodled = true, .Seed = 2}, 640, 416)).Pixels();
    Material material{.Kind = Material::Shading::UnlitTexture, .MainColor = Engine::Colors::White, .MainTexture = banded.get()};
    Engine::MeshRenderer& box = MakeBox(material);
    box.GetTransform().SetLocalScale(Vec3(3.0f, 3.0f, 1.0f));
    Capture();
    const std::vector<std::uint8_t> fromBands = Pixels();
    EXPECT_FALSE(banded->HoldsPixels()) << "the upload kept a whole copy";
    // Only the texture changes between the captures. Box, camera and material stay, so any
    // difference comes from the way the texels were uploaded.
    material.MainTexture = whole.get();
    Capture();
    EXPECT_EQ(fromBands, Pixels());
}

TEST_F(GlRenderTest, ScreenshotPngHasTheTopOfTheScreenAtTheTop) {
    if (!HasGl()) {
        GTEST_SKIP() << SkipReason();
    }
    Camera& camera = MakeCamera(Vec3(0.0f, 0.0f, -10.0f));
    camera.Orthographic = true;
    camera.OrthographicSize = 1.0f; // the screen is 2 units tall
    // The band is centred at 0.75 and half a unit tall, so it fills the top quarter of the screen,
    // and it is wide enough to cross it from side to side.
    MakeBox(_red, Vec3(0.0f, 0.75f, 0.0f)).GetTransform().SetLocalScale(Vec3(4.0f, 0.5f, 1.0f));
    const std::filesystem::path path = std::filesystem::path(Engine::Platform::BinaryFolder()) / "tests" / "gl_screenshot_test.png";
    ASSERT_TRUE(Render().SaveScreenshot(path).IsOk());
    int w = 0;
    int h = 0;
    int channels = 0;
    // Asking for 4 channels makes the loaded data RGBA whatever the file holds, which is why the
    // offsets below step by 4.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, Width);
    EXPECT_EQ(h, Height);
    // Row 4 of the file is near the top of the screen: the red band.
    EXPECT_GT(data[(4 * w + w / 2) * 4], 200);
    // GL counts rows from the bottom and PNG from the top. If the rows were saved unflipped, these
    // two checks would find red and black swapped.
    EXPECT_LT(data[((h - 4) * w + w / 2) * 4], 50);
    stbi_image_free(data);
}

} // namespace
