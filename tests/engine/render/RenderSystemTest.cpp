/*
 * Runs the render system over backends that draw nothing and checks what it would have drawn. The
 * tests put cameras and renderers into a scene, let a frame run, and then read the frame's stats,
 * the recorded draws or the number of clears that reached the backend. Renderers refer to meshes
 * and materials by pointer, so the fixture or the test has to keep those alive while they are
 * being drawn. Quad batching and the per-renderer overrides are checked without a render system.
 */
#include "HeadlessFixture.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/QuadSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using Engine::Camera;
using Engine::Material;
using Engine::MeshRenderer;
using Engine::RenderSystem;
using Engine::Vec3;

// The draw path with the null backend: what would be drawn, in which
// order, with how many state changes.
class RenderSystemTest : public Testing::HeadlessFixture {
protected:
    // The base set-up comes first because the lines after it already use the context.
    void SetUp() override {
        HeadlessFixture::SetUp();
        _render = &Ctx().AddSystem<RenderSystem>(Ctx(), std::make_unique<Engine::NullRenderBackend>());
        // Several tests check the order of draws through Records(). The fixture for coarser meshes
        // further down reads only the stats and does without this.
        _render->SetRecordDraws(true);
    }
    // The camera stands at z = -10, so for objects placed along z a larger z means farther away.
    // The transparent ordering test relies on that.
    Camera& MakeCamera(float depth = 0.0f) {
        Engine::GameObject& object = GetScene().CreateObject("Camera");
        object.GetTransform().SetPosition(Vec3(0.0f, 0.0f, -10.0f));
        Camera& camera = object.AddComponent<Camera>();
        camera.Depth = depth;
        return camera;
    }
    // The object gets the addresses of the shared box and of the material, not copies. Pass a
    // material that outlives the frames drawn with it, never a temporary.
    MeshRenderer& Make(const Material& material, Vec3 position = Vec3(0.0f), int layer = 0) {
        Engine::GameObject& object = GetScene().CreateObject("Thing");
        object.Layer = layer;
        object.GetTransform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(&_box, &material);
    }
    // Steps one frame and hands out a reference to its stats, not a copy. Check the numbers before
    // stepping again.
    const RenderSystem::Stats& Frame() {
        StepFrames(1);
        return _render->LastFrame();
    }

    RenderSystem* _render = nullptr;
    Engine::Mesh _box = Engine::Primitives::Box();
    Material _green{.Name = "green", .MainColor = Engine::Colors::Green};
    Material _gold{.Name = "gold", .MainColor = Engine::Colors::Yellow};
    Material _glass{.Name = "glass", .BlendMode = Material::Blend::Transparent};
};

TEST_F(RenderSystemTest, OpaqueDrawsAreGroupedByMaterial) {
    MakeCamera();
    // Interleaved in the scene; drawn as two runs.
    for (int i = 0; i < 6; ++i) {
        Make(i % 2 == 0 ? _green : _gold, Vec3(static_cast<float>(i), 0.0f, 0.0f));
    }
    const RenderSystem::Stats& stats = Frame();
    EXPECT_EQ(stats.MeshDraws, 6);
    EXPECT_EQ(stats.MaterialBinds, 2);
    EXPECT_EQ(stats.MeshCalls, 2); // one instanced call per material
    EXPECT_EQ(stats.DrawCalls, 2);
    // A box has six faces of two triangles each, so six boxes make 72 triangles although only two
    // calls were issued.
    EXPECT_EQ(stats.Triangles, 6 * 12);
    const auto& records = _render->Records();
    ASSERT_EQ(records.size(), 6u);
    // The first three records share one material. With two binds in total, the other three must
    // then be the second run.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(records[i].Drawn->GetMaterial(), records[0].Drawn->GetMaterial());
    }
}

TEST_F(RenderSystemTest, InstancingNeedsTheSameMeshMaterialAndTexture) {
    MakeCamera();
    Engine::Mesh ball = Engine::Primitives::Sphere();
    auto texture = Engine::Texture::Magenta();
    Make(_green, Vec3(0.0f));
    Make(_green, Vec3(1.0f, 0.0f, 0.0f));
    Make(_green, Vec3(2.0f, 0.0f, 0.0f)).SetMesh(&ball);
    Make(_green, Vec3(3.0f, 0.0f, 0.0f)).SetTexture(texture.get());
    Make(_green, Vec3(4.0f, 0.0f, 0.0f)).SetColor(Engine::Colors::Red); // colour travels per instance
    const RenderSystem::Stats& stats = Frame();
    EXPECT_EQ(stats.MeshDraws, 5);
    // The two plain boxes and the red one share a call, even though the ball and the textured box
    // come between them in the scene. Those two need a call each, which makes three, while all
    // five use the one bound material.
    EXPECT_EQ(stats.MeshCalls, 3);
    EXPECT_EQ(stats.MaterialBinds, 1);
}

// Where the heap put a material must not decide which of two surfaces at
// one depth is drawn first: the runs follow the scene's order.
TEST_F(RenderSystemTest, OpaqueRunsFollowTheSceneNotTheMaterialsAddresses) {
    // Neighbours in an array have a known address order: element 0 lies below element 1. Two
    // separate objects would give no such guarantee.
    std::array<Material, 2> materials{Material{.Name = "a"}, Material{.Name = "b"}};
    for (const bool lowFirst : {true, false}) {
        SCOPED_TRACE(lowFirst);
        // Clears away the previous round, camera included, so that the records hold just this
        // round's three draws. That is why each round makes its own camera.
        GetScene().DestroyAll();
        StepFrames(1);
        MakeCamera();
        // The same scene order both times, with the materials' addresses in
        // either order.
        const Material& first = lowFirst ? materials[0] : materials[1];
        const Material& second = lowFirst ? materials[1] : materials[0];
        MeshRenderer& a = Make(first, Vec3(0.0f));
        MeshRenderer& b = Make(second, Vec3(0.0f));
        MeshRenderer& c = Make(first, Vec3(1.0f, 0.0f, 0.0f));
        Frame();
        const auto& records = _render->Records();
        ASSERT_EQ(records.size(), 3u);
        // The material met first in the scene opens the first run, and c is pulled forward to join
        // a in it. Sorting by address would put b in front in one of the two rounds.
        EXPECT_EQ(records[0].Drawn, &a);
        EXPECT_EQ(records[1].Drawn, &c) << "still one run per material";
        EXPECT_EQ(records[2].Drawn, &b);
    }
}

TEST_F(RenderSystemTest, TransparentDrawsComeLastFromFarToNear) {
    MakeCamera();
    // Seen from z = -10 the glass boxes are 8, 15 and 11 away. They are created as near, far,
    // middle, so neither the creation order nor its reverse gives the expected result.
    MeshRenderer& near = Make(_glass, Vec3(0.0f, 0.0f, -2.0f));
    MeshRenderer& far = Make(_glass, Vec3(0.0f, 0.0f, 5.0f));
    MeshRenderer& middle = Make(_glass, Vec3(0.0f, 0.0f, 1.0f));
    MeshRenderer& solid = Make(_green, Vec3(0.0f, 0.0f, 8.0f));
    Frame();
    const auto& records = _render->Records();
    ASSERT_EQ(records.size(), 4u);
    // The opaque box comes first although it is the farthest of all at a distance of 18: the pass
    // counts before the distance does.
    EXPECT_EQ(records[0].Drawn, &solid);
    EXPECT_EQ(records[1].Drawn, &far);
    EXPECT_EQ(records[2].Drawn, &middle);
    EXPECT_EQ(records[3].Drawn, &near);
}

TEST_F(RenderSystemTest, SeeThroughInstanceColourMovesARendererToTheTransparentPass) {
    MakeCamera();
    MeshRenderer& fading = Make(_green, Vec3(0.0f, 0.0f, 0.0f));
    MeshRenderer& solid = Make(_green, Vec3(0.0f, 0.0f, 3.0f));
    // The shared material stays opaque; only this renderer's own colour has alpha 0.5. The fading
    // box was created first, so it would also be drawn first if its alpha were ignored.
    fading.SetColor(Engine::Colors::Green.WithAlpha(0.5f));
    Frame();
    const auto& records = _render->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Drawn, &solid);
    EXPECT_EQ(records[1].Drawn, &fading);
}

TEST_F(RenderSystemTest, CullingMaskAndActiveFlagsDecideWhatIsDrawn) {
    Camera& camera = MakeCamera();
    camera.CullingMask = Engine::LayerRegistry::Mask(0) | Engine::LayerRegistry::Mask(2);
    Make(_green, Vec3(0.0f), 0);
    Make(_green, Vec3(0.0f), 1); // culled
    Make(_green, Vec3(0.0f), 2);
    Make(_green, Vec3(0.0f), 0).SetEnabled(false);
    Make(_green, Vec3(0.0f), 0).Owner().SetActive(false);
    const RenderSystem::Stats& stats = Frame();
    // Of five renderers, those on layers 0 and 2 are drawn. Only the one on layer 1 counts as
    // culled; the disabled renderer and the inactive object appear in neither number.
    EXPECT_EQ(stats.MeshDraws, 2);
    EXPECT_EQ(stats.Culled, 1);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderEachWithItsOwnList) {
    // The camera that must draw last is created first, so creation order cannot pass for depth
    // order.
    Camera& second = MakeCamera(2.0f);
    Camera& first = MakeCamera(-1.0f);
    second.CullingMask = Engine::LayerRegistry::Mask(1);
    Make(_green, Vec3(0.0f), 0);
    Make(_gold, Vec3(0.0f), 1);
    const RenderSystem::Stats& stats = Frame();
    EXPECT_EQ(stats.Cameras, 2);
    const auto& records = _render->Records();
    ASSERT_EQ(records.size(), 3u); // first sees both layers, second only layer 1
    EXPECT_EQ(records[0].Through, &first);
    EXPECT_EQ(records[1].Through, &first);
    EXPECT_EQ(records[2].Through, &second);
    EXPECT_EQ(records[2].Drawn->GetMaterial(), &_gold);
}

TEST_F(RenderSystemTest, RenderersWithoutMeshOrMaterialAreSkipped) {
    MakeCamera();
    // A missing material and a missing mesh are both allowed states, and each alone is enough to
    // leave the renderer out of the frame.
    Make(_green).SetMaterial(nullptr);
    Make(_green).SetMesh(nullptr);
    EXPECT_EQ(Frame().MeshDraws, 0);
}

TEST_F(RenderSystemTest, NullBackendCannotTakeAScreenshot) {
    MakeCamera();
    const Engine::Status saved = _render->SaveScreenshot("/tmp/never-written.png");
    // ASSERT rather than EXPECT, so the error message is only read when there is an error.
    ASSERT_FALSE(saved.IsOk());
    EXPECT_NE(saved.ErrorMessage().find("no GPU renderer"), std::string::npos);
}

TEST_F(RenderSystemTest, SteadySceneKeepsItsDrawListsWithoutGrowing) {
    MakeCamera();
    for (int i = 0; i < 50; ++i) {
        // Mixes 17 transparent and 33 opaque renderers, so both kinds of draw are part of the
        // steady scene.
        Make(i % 3 == 0 ? _glass : _green, Vec3(static_cast<float>(i), 0.0f, 0.0f));
    }
    Frame();
    // The capacity is compared because the size says little: it would grow if draws piled up from
    // frame to frame or the list needed new storage.
    const auto firstRecords = _render->Records().capacity();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Frame().MeshDraws, 50);
    }
    EXPECT_EQ(_render->Records().capacity(), firstRecords);
}

// A particle system stand-in: a few billboards for every camera that sees
// its layer.
class Sparks : public Engine::QuadSource {
public:
    void AppendWorldQuads(const Camera& camera, Engine::QuadBatch& batch) override {
        // Noted before the layer check, so cameras that see none of the sparks are listed as well.
        Asked.push_back(&camera);
        if (!camera.Sees(2)) {
            return;
        }
        // The three billboards share texture and blend, which lets the batch keep them in a single
        // run.
        for (int i = 0; i < 3; ++i) {
            batch.AddBillboard(Vec3(static_cast<float>(i), 0.0f, 0.0f), Engine::Vectors::Right, Engine::Vectors::Up,
                               Engine::Vec2(0.2f), 0.0f, Engine::Colors::Yellow, nullptr, Engine::QuadBatch::Blend::Additive);
        }
    }
    // Never cleared, so it lists the cameras of all frames so far in the order they asked.
    std::vector<const Camera*> Asked;
};

TEST_F(RenderSystemTest, QuadSourcesAreAskedPerCameraAndDrawnAsOneRun) {
    Camera& first = MakeCamera(0.0f);
    Camera& blind = MakeCamera(1.0f);
    blind.CullingMask = Engine::LayerRegistry::Mask(0);
    Sparks sparks;
    _render->AddQuadSource(sparks);
    _render->AddQuadSource(sparks); // once is enough
    const RenderSystem::Stats& stats = Frame();
    // Two cameras, one question each. If the second registration had counted, there would be four
    // entries.
    ASSERT_EQ(sparks.Asked.size(), 2u);
    EXPECT_EQ(sparks.Asked[0], &first);
    EXPECT_EQ(sparks.Asked[1], &blind);
    EXPECT_EQ(stats.QuadRuns, 1);
    // The render system refers to this local object, so it has to be taken out before the object
    // goes away. The unchanged count below shows that it is no longer asked.
    _render->RemoveQuadSource(sparks);
    EXPECT_EQ(Frame().QuadRuns, 0);
    EXPECT_EQ(sparks.Asked.size(), 2u);
}

TEST(QuadBatchTest, RunsBreakWhereTextureOrBlendChanges) {
    Engine::QuadBatch batch;
    auto texture = Engine::Texture::Magenta();
    batch.AddRect(Engine::Vec2(0.0f), Engine::Vec2(1.0f), Engine::Colors::White);
    batch.AddRect(Engine::Vec2(0.0f), Engine::Vec2(1.0f), Engine::Colors::White);
    batch.AddRect(Engine::Vec2(0.0f), Engine::Vec2(1.0f), Engine::Colors::White, texture.get());
    batch.AddBillboard(Vec3(0.0f), Engine::Vectors::Right, Engine::Vectors::Up, Engine::Vec2(2.0f, 1.0f), 90.0f,
                       Engine::Colors::White, texture.get(), Engine::QuadBatch::Blend::Additive);
    ASSERT_EQ(batch.Runs().size(), 3u);
    // A quad takes six indices. The two plain rects give 12, the textured rect fills 12 to 17, and
    // the billboard starts at 18.
    EXPECT_EQ(batch.Runs()[0].IndexCount, 12u);
    EXPECT_EQ(batch.Runs()[2].FirstIndex, 18u);
    // Turned a quarter: the 2-wide billboard now stands 2 tall.
    const auto& v = batch.Vertices();
    // Four vertices per quad put the billboard, the fourth quad, at 12 to 15, and 14 is the corner
    // opposite 12. Unturned, that diagonal would be (2, 1); a quarter turn anticlockwise makes it
    // (-1, 2).
    EXPECT_NEAR(v[14].Position.y - v[12].Position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(v[14].Position.x - v[12].Position.x, -1.0f, 1e-5f);
}

TEST(RendererTest, InstanceColourAndTextureOverrideTheSharedMaterial) {
    Engine::Context context(Engine::Context::Options{});
    Material shared{.MainColor = Engine::Colors::Green};
    Engine::GameObject& a = context.GetScene().CreateObject("A");
    Engine::GameObject& b = context.GetScene().CreateObject("B");
    auto& first = a.AddComponent<MeshRenderer>(nullptr, &shared);
    auto& second = b.AddComponent<MeshRenderer>(nullptr, &shared);
    auto texture = Engine::Texture::Magenta();
    first.SetColor(Engine::Colors::Red);
    first.SetTexture(texture.get());
    EXPECT_EQ(first.InstanceColor(), Engine::Colors::Red);
    EXPECT_EQ(first.InstanceTexture(), texture.get());
    // The second renderer shares the material but set nothing itself, so it shows the material's
    // green and no texture. Overrides must not leak through the shared material.
    EXPECT_EQ(second.InstanceColor(), Engine::Colors::Green);
    EXPECT_EQ(second.InstanceTexture(), nullptr);
    first.ClearColor();
    EXPECT_EQ(first.InstanceColor(), Engine::Colors::Green);
}

} // namespace

namespace {

// Curved primitives far away are drawn through their coarser versions; a
// copy whose vertices were changed by hand keeps its own triangles.
class RenderSystemLodTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        _render = &Ctx().AddSystem<RenderSystem>(Ctx(), std::make_unique<Engine::NullRenderBackend>());
        Engine::GameObject& camera = GetScene().CreateObject("Camera");
        camera.GetTransform().SetPosition(Vec3(0.0f, 0.0f, -10.0f));
        camera.AddComponent<Camera>();
    }
    // Places one object at the given distance from the camera, which stands at z = -10: a distance
    // of 2 means z = -8. With nothing else in the scene, the frame's triangle count is that of
    // this mesh.
    int TrianglesAt(const Engine::Mesh& mesh, float distance) {
        Engine::GameObject& object = GetScene().CreateObject("Ball");
        object.GetTransform().SetPosition(Vec3(0.0f, 0.0f, distance - 10.0f));
        object.AddComponent<MeshRenderer>(&mesh, &_material);
        StepFrames(1);
        // Copied into an int here because the frame stepped below replaces the stats.
        const int triangles = _render->LastFrame().Triangles;
        // The renderer points at the caller's mesh, so the object goes at once, and the extra
        // frame leaves an empty scene for the next measurement.
        GetScene().DestroyImmediate(object);
        StepFrames(1);
        return triangles;
    }

    RenderSystem* _render = nullptr;
    Material _material{.Name = "plain"};
};

TEST_F(RenderSystemLodTest, SmallOnScreenDrawsFewerTrianglesUpCloseAllOfThem) {
    const Engine::Mesh ball = Engine::Primitives::Sphere({.Radius = 0.5f});
    ASSERT_TRUE(ball.HasLods());
    const int near = TrianglesAt(ball, 2.0f);
    const int middle = TrianglesAt(ball, 40.0f);
    const int far = TrianglesAt(ball, 400.0f);
    // Up close the full mesh is drawn. The smaller counts farther out are only compared with each
    // other, so the distances at which the versions switch stay free to change.
    EXPECT_EQ(near, ball.TriangleCount());
    EXPECT_LT(middle, near);
    EXPECT_LT(far, middle);
    EXPECT_GT(far, 0);
}

TEST_F(RenderSystemLodTest, AMeshChangedByHandDropsTheVersionsMadeBeforeTheChange) {
    Engine::Mesh dented = Engine::Primitives::Sphere({.Radius = 0.5f});
    dented.Vertices[5].Position *= 1.3f; // changed before its first draw, so no MarkChanged is owed
    // At this distance an untouched ball loses triangles. A full count means that the coarser
    // versions, which lack the dent, were not used.
    EXPECT_EQ(TrianglesAt(dented, 400.0f), dented.TriangleCount());

    Engine::Mesh tinted = Engine::Primitives::Torus({});
    const int full = tinted.TriangleCount();
    // Drawn once unchanged, which proves that the coarser versions were in use before the edit.
    EXPECT_LT(TrianglesAt(tinted, 400.0f), full);
    for (auto& vertex : tinted.Vertices) {
        vertex.Tint = Engine::Colors::Red;
    }
    // This mesh has already been drawn, so the edit has to be announced. Even a change of tint
    // alone makes the coarser versions out of date.
    tinted.MarkChanged();
    EXPECT_EQ(TrianglesAt(tinted, 400.0f), full);

    // An untouched copy shares the coarser versions.
    const Engine::Mesh copy = Engine::Primitives::Cylinder({});
    const Engine::Mesh same = copy;
    EXPECT_LT(TrianglesAt(same, 400.0f), same.TriangleCount());
}

} // namespace

namespace {

// Counts the colour clears in the backdrop's colour: the frame's own clear
// of the screen, as opposed to a camera's.
class ClearCountingBackend final : public Engine::RenderBackend {
public:
    // The counter belongs to the caller, because the backend itself is handed over to the render
    // system. It must exist for as long as frames are rendered.
    explicit ClearCountingBackend(int& backdropClears) : _backdropClears(backdropClears) {}
    bool IsNull() const override { return true; }
    void BeginTarget(Engine::RenderTexture*, int, int, const PixelRect&) override {}
    void Clear(bool color, bool, const Engine::Color& clearColor) override {
        // Depth-only clears do not count, and neither do clears in another colour, such as the red
        // a camera uses in the test below.
        _backdropClears += color && clearColor == Backdrop ? 1 : 0;
    }
    void BeginPass(const PassState&) override {}
    void BindMaterial(const Material&) override {}
    void UploadInstances(const std::vector<Instance>&) override {}
    void DrawMesh(const Engine::Mesh&, const Engine::Texture*, std::uint32_t, std::uint32_t) override {}
    void DrawQuads(const Engine::QuadBatch&, const Engine::Mat4&, bool) override {}
    bool ReadPixels(Engine::RenderTexture*, int, int, std::vector<std::uint8_t>&) override { return false; }

    static inline const Engine::Color Backdrop = Engine::Color::FromHex(0x123456);

private:
    int& _backdropClears;
};

class RenderSystemClearTest : public Testing::HeadlessFixture {};

// The backdrop clear is needed unless the camera that draws first fills the whole screen with a
// solid colour. Each other case leaves something unfilled: half the screen, the colour buffer, or
// the time before a camera that draws over the UI.
TEST_F(RenderSystemClearTest, TheScreenIsClearedOnceWhenTheFirstCameraClearsAllOfIt) {
    struct Case {
        const char* Name;
        Camera::ClearMode Clear;
        float ViewportWidth;
        bool FirstDrawsOverTheUi;
        int BackdropClears;
    };
    const Case cases[] = {
        {"whole screen, solid colour", Camera::ClearMode::SolidColor, 1.0f, false, 0},
        {"half the screen", Camera::ClearMode::SolidColor, 0.5f, false, 1},
        {"depth only", Camera::ClearMode::DepthOnly, 1.0f, false, 1},
        {"the first camera draws last, over the UI", Camera::ClearMode::SolidColor, 1.0f, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new context per case, so no camera from an earlier case takes part.
        MakeContext(Engine::Context::Options{});
        int backdropClears = 0;
        auto& render = Ctx().AddSystem<RenderSystem>(Ctx(), std::make_unique<ClearCountingBackend>(backdropClears));
        render.Backdrop = ClearCountingBackend::Backdrop;
        Camera& first = GetScene().CreateObject("First").AddComponent<Camera>();
        first.Clear = c.Clear;
        // Any colour but the backdrop's will do; with the same one, the camera's own clear would
        // be counted too.
        first.Background = Engine::Colors::Red;
        first.Viewport.Width = c.ViewportWidth;
        if (c.FirstDrawsOverTheUi) {
            first.OverCanvasOrder = 0;
        }
        if (c.FirstDrawsOverTheUi) {
            // This camera now draws before the other one and clears only depth, so without the
            // backdrop clear it would draw over old colours.
            Camera& second = GetScene().CreateObject("Second").AddComponent<Camera>();
            second.Depth = 1.0f;
            second.Clear = Camera::ClearMode::DepthOnly;
        }
        render.Render();
        EXPECT_EQ(backdropClears, c.BackdropClears);
    }
}

} // namespace
