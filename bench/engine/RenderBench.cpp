// Draw path costs. The null-backend runs count what would be drawn and time
// the CPU side (collection, sorting, UI batching). The GL runs draw a
// 540x960 frame on llvmpipe through SDL's offscreen driver, with glFinish
// before the clock stops (llvmpipe renders on the CPU and the offscreen
// swap does no work), next to a bare loop that only clears.
#include "engine/app/Context.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include "engine/platform/Gl.h"
#include <memory>
#include <vector>

namespace {

using Engine::Material;
using Engine::Vec2;
using Engine::Vec3;

// A UI canvas of 30 elements: ten panels, each with an icon and a label.
void AddUi(Engine::Scene& scene, const Engine::Texture& icon) {
    Engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    for (int i = 0; i < 10; ++i) {
        const Vec2 at(540.0f, 200.0f + 160.0f * static_cast<float>(i));
        Engine::GameObject& panel = scene.CreateObject("Panel", &canvasObject);
        auto& image = panel.AddComponent<Engine::Image>();
        image.SetCornerRadius(30.0f);
        image.SetColor(Engine::Color::FromHex(0x0d3b24, 0.8f));
        image.Rect().SetAnchors(Vec2(0.0f), Vec2(0.0f));
        image.Rect().SetAnchoredPosition(at);
        image.Rect().SetSizeDelta(Vec2(900.0f, 140.0f));
        Engine::GameObject& iconObject = scene.CreateObject("Icon", &panel);
        auto& iconImage = iconObject.AddComponent<Engine::Image>();
        iconImage.SetSprite(&icon);
        iconImage.Rect().SetAnchors(Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f));
        iconImage.Rect().SetAnchoredPosition(Vec2(80.0f, 0.0f));
        Engine::GameObject& label = scene.CreateObject("Label", &panel);
        auto& text = label.AddComponent<Engine::Text>();
        text.SetText("Reward 1,250");
        text.SetFontSize(60.0f);
        text.Rect().Stretch();
    }
}

// What both scenes share: the camera, the light, 200 lit objects over 4
// materials in a grid, 20 transparent ones above them, and the UI canvas of
// 30 elements (panels, icons, labels).
struct LitGrid {
    std::vector<std::unique_ptr<Material>> Materials;
    std::unique_ptr<Engine::Texture> Icon = Engine::Art::IconTexture(Engine::Art::Icon::Coin, 64);

    // meshOf(i) is the mesh of the i-th object; the meshes must outlive the scene.
    template <typename MeshOf>
    void Build(Engine::Scene& scene, bool rim, MeshOf meshOf) {
        const Engine::Color colours[] = {Engine::Color::FromHex(0x2fa35f), Engine::Color::FromHex(0xf7c531),
                                         Engine::Color::FromHex(0xe0433a), Engine::Color::FromHex(0x3f7fe0)};
        for (const Engine::Color& c : colours) {
            Materials.push_back(std::make_unique<Material>(Material{.MainColor = c, .Rim = rim}));
        }
        Materials.push_back(std::make_unique<Material>(
            Material{.BlendMode = Material::Blend::Transparent, .MainColor = Engine::Color{1, 1, 1, 0.4f}}));
        Engine::GameObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition(Vec3(0.0f, 6.0f, -12.0f));
        cameraObject.GetTransform().LookAt(Vec3(0.0f));
        cameraObject.AddComponent<Engine::Camera>();
        scene.CreateObject("Light").AddComponent<Engine::Light>().GetTransform().SetEulerAngles(Vec3(50.0f, -30.0f, 0.0f));
        for (int i = 0; i < 220; ++i) {
            Engine::GameObject& object = scene.CreateObject("Thing");
            const float x = static_cast<float>(i % 20) * 0.6f - 6.0f;
            const float z = static_cast<float>(i / 20) * 0.6f - 3.0f;
            object.GetTransform().SetPosition(Vec3(x, i >= 200 ? 1.0f : 0.0f, z));
            const Material& material = i >= 200 ? *Materials[4] : *Materials[static_cast<std::size_t>(i % 4)];
            object.AddComponent<Engine::MeshRenderer>(meshOf(i), &material);
        }
        AddUi(scene, *Icon);
    }
};

// Detailed: rounded boxes and smooth spheres (about 140k triangles in all
// up close); plain: boxes and coarse spheres (about 12k), to tell triangle
// cost from the rest.
struct BenchScene {
    Engine::Mesh Box;
    Engine::Mesh Ball;
    LitGrid Grid;

    BenchScene(Engine::Context& context, bool detailed)
        : Box(detailed ? Engine::Primitives::RoundedBox({.Size = Vec3(0.5f), .Radius = 0.08f, .Segments = 2})
                       : Engine::Primitives::Box({.Size = Vec3(0.5f)})),
          Ball(detailed ? Engine::Primitives::Sphere({.Radius = 0.3f})
                        : Engine::Primitives::Sphere({.Radius = 0.3f, .Segments = 10, .Rings = 6})) {
        Grid.Build(context.GetScene(), true, [this](int i) { return i % 3 == 0 ? &Ball : &Box; });
    }
};

// The scene a general-purpose engine is compared on: 200 lit boxes, 20
// transparent boxes, 2,000 particles simulated on the CPU and drawn as
// small camera-facing quads, and 30 UI elements, at 540x960.
struct PeerScene {
    static constexpr int Particles = 2000;
    Engine::Mesh Box = Engine::Primitives::Box({.Size = Vec3(0.5f)});
    LitGrid Grid;
    Engine::ParticleEmitter* Emitter = nullptr;

    explicit PeerScene(Engine::Context& context) {
        Engine::Scene& scene = context.GetScene();
        Grid.Build(scene, false, [this](int) { return &Box; });
        // A fountain that stays at its cap: more are born a second than die.
        Engine::GameObject& fountain = scene.CreateObject("Particles");
        fountain.GetTransform().SetPosition(Vec3(0.0f, 0.5f, 0.0f));
        fountain.GetTransform().SetEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
        Emitter = &fountain.AddComponent<Engine::ParticleEmitter>();
        Emitter->SetSettings({.RateOverTime = 2400.0f,
                              .LifetimeMin = 1.5f,
                              .LifetimeMax = 2.0f,
                              .StartSpeedMin = 2.0f,
                              .StartSpeedMax = 5.0f,
                              .ConeAngle = 40.0f,
                              .GravityModifier = 0.5f,
                              .StartSize = 0.08f,
                              .StartColor = Engine::Color::FromHex(0xffd75e),
                              .MaxParticles = Particles});
        fountain.AddComponent<Engine::ParticleRenderer>();
        Emitter->Play();
        for (int i = 0; i < 180; ++i) {
            Emitter->Simulate(1.0f / 60.0f);
        }
    }
};

// Sorts the caller's samples in place, so their time order is lost, and publishes one of them in
// milliseconds. With no samples it adds no counter.
void ReportP99(benchmark::State& state, std::vector<double>& seconds) {
    if (seconds.empty()) {
        return;
    }
    std::sort(seconds.begin(), seconds.end());
    // The index is 99% of the count, rounded down. 200 samples give index 198, the second slowest;
    // 50 samples give 49, the slowest. The min keeps the index inside the vector.
    const std::size_t index = std::min(seconds.size() - 1, static_cast<std::size_t>(static_cast<double>(seconds.size()) * 0.99));
    state.counters["p99_ms"] = seconds[index] * 1000.0;
}

void DrawPathNull(benchmark::State& state) {
    Engine::Context context(Engine::Context::Options{.Headless = true});
    auto& render = context.AddSystem<Engine::RenderSystem>(context, std::make_unique<Engine::NullRenderBackend>());
    BenchScene scene(context, true);
    render.Render(); // fonts and layouts settle on the first frame
    for (auto _ : state) {
        render.Render();
        benchmark::DoNotOptimize(render.LastFrame().DrawCalls);
    }
    state.counters["draw_calls"] = render.LastFrame().DrawCalls;
    state.counters["material_binds"] = render.LastFrame().MaterialBinds;
    state.counters["quad_runs"] = render.LastFrame().QuadRuns;
}
BENCHMARK(DrawPathNull)->Unit(benchmark::kMicrosecond);

// A hidden GL window for the GL runs; nullptr when none can be made.
struct GlHost {
    // Declared before Backend so that it is destroyed after it: the backend goes away while the
    // window still exists.
    std::unique_ptr<Engine::Window> Window;
    std::unique_ptr<Engine::GlRenderBackend> Backend;
    // Can return a half-filled host. If the window fails, both members are null; if only the
    // backend fails, Window is set and Backend is null. Checking Backend therefore covers both,
    // while a caller that needs only the window can check Window.
    static GlHost Make() {
        // The last argument 0 keeps a driver already set in the environment. This has to come
        // before the window is created, since SDL reads the variable when its video side starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        GlHost host;
        // VSync is off so that a frame's time is not rounded up to a display refresh.
        auto window = Engine::Window::Create(Engine::Window::Desc{.Width = 540, .Height = 960, .VSync = false, .Hidden = true});
        if (!window) {
            return host;
        }
        host.Window = std::move(window).Value();
        // Comes after the window because GL calls need the context that is created with it.
        auto backend = Engine::GlRenderBackend::Create();
        if (backend) {
            host.Backend = std::move(backend).Value();
        }
        return host;
    }
};

// Whole frames of the scene make(context) builds, waiting for the GPU each;
// step(scene) runs before each frame is drawn, counters(scene) at the end.
template <typename MakeScene, typename Step, typename Counters>
void TimeGlFrames(benchmark::State& state, MakeScene make, Step step, Counters counters) {
    GlHost host = GlHost::Make();
    if (!host.Backend) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    Engine::Context context(Engine::Context::Options{.Headless = true});
    auto& render = context.AddSystem<Engine::RenderSystem>(context, std::move(host.Backend));
    auto scene = make(context);
    render.Render();
    glFinish();
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step(*scene);
        render.Render();
        glFinish();
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(spent);
        seconds.push_back(spent);
    }
    ReportP99(state, seconds);
    state.counters["draw_calls"] = render.LastFrame().DrawCalls;
    state.counters["triangles"] = render.LastFrame().Triangles;
    counters(*scene);
}

void FrameGl(benchmark::State& state) {
    TimeGlFrames(
        state, [&state](Engine::Context& context) { return std::make_unique<BenchScene>(context, state.range(0) != 0); },
        [](BenchScene&) {}, [](BenchScene&) {});
}
BENCHMARK(FrameGl)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The peer scene's whole frame: particles simulated, everything drawn,
// waiting for the GPU.
void PeerSceneGl(benchmark::State& state) {
    TimeGlFrames(
        state, [](Engine::Context& context) { return std::make_unique<PeerScene>(context); },
        [](PeerScene& scene) { scene.Emitter->Simulate(1.0f / 60.0f); },
        [&state](PeerScene& scene) { state.counters["particles"] = scene.Emitter->ParticleCount(); });
}
BENCHMARK(PeerSceneGl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Gives the floor to compare FrameGl with: same window size, same clock and same glFinish, but no
// engine context, scene or renderer.
void BareLoopGl(benchmark::State& state) {
    GlHost host = GlHost::Make();
    if (!host.Backend) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        host.Window->Clear(Engine::Color::FromHex(0x1f7a4d));
        host.Window->Present();
        glFinish();
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(spent);
        seconds.push_back(spent);
    }
    ReportP99(state, seconds);
}
BENCHMARK(BareLoopGl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// From nothing to the first finished frame: window, context, backend,
// scene (with font baking) and one frame; against window plus one clear.
void FirstFrameGl(benchmark::State& state) {
    for (auto _ : state) {
        GlHost host = GlHost::Make();
        if (!host.Backend) {
            state.SkipWithError("no offscreen GL ES 3 context");
            return;
        }
        Engine::Context context(Engine::Context::Options{.Headless = true});
        auto& render = context.AddSystem<Engine::RenderSystem>(context, std::move(host.Backend));
        BenchScene scene(context, true);
        render.Render();
        glFinish();
    }
}
BENCHMARK(FirstFrameGl)->Unit(benchmark::kMillisecond)->Iterations(5);

void FirstFrameBare(benchmark::State& state) {
    for (auto _ : state) {
        GlHost host = GlHost::Make();
        // Only the window is needed to clear. Make still tries to create the backend, so that cost
        // is part of both first-frame timings, and the difference between them comes from the
        // context, the scene and the drawn frame.
        if (!host.Window) {
            state.SkipWithError("no offscreen GL ES 3 context");
            return;
        }
        host.Window->Clear(Engine::Color::FromHex(0x1f7a4d));
        glFinish();
    }
}
BENCHMARK(FirstFrameBare)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
