/*
 * Proves that drawing an unchanged scene takes no heap memory. The global new and delete are
 * replaced for the whole test program, with a counter that runs only while a flag is set. The test
 * builds meshes and UI, draws warm-up frames, then counts over two more.
 */
#include "HeadlessFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/MeshRenderer.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

// The compiler cannot see that these new and delete pair up through malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts heap allocations while a test asks for it. The replacement
// operators pass everything else straight to malloc and free.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc may return null for zero bytes, while operator new must return a real pointer or
    // throw, so at least one byte is asked for.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Engine::Vec2;
using Engine::Vec3;

class DrawAllocationTest : public Testing::HeadlessFixture {};

TEST_F(DrawAllocationTest, SteadyFrameDrawsWithoutTouchingTheHeap) {
    auto& render = Ctx().AddSystem<Engine::RenderSystem>(Ctx(), std::make_unique<Engine::NullRenderBackend>());
    // With automatic drawing off, only the explicit Render calls below draw, so the counted span
    // holds exactly two frames.
    render.SetAutoRender(false);
    Engine::Mesh box = Engine::Primitives::Box();
    Engine::Material solid{.MainColor = Engine::Colors::Green};
    Engine::Material glass{.BlendMode = Engine::Material::Blend::Transparent};
    GetScene().CreateObject("Camera").AddComponent<Engine::Camera>().GetTransform().SetPosition(Vec3(0.0f, 0.0f, -10.0f));
    for (int i = 0; i < 40; ++i) {
        Engine::GameObject& object = GetScene().CreateObject("Thing");
        object.GetTransform().SetPosition(Vec3(static_cast<float>(i % 8), 0.0f, static_cast<float>(i / 8)));
        // Every fourth object is transparent, 10 of the 40, so both the solid and the blended
        // paths are covered.
        object.AddComponent<Engine::MeshRenderer>(&box, i % 4 == 0 ? &glass : &solid);
    }
    Engine::GameObject& canvas = GetScene().CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject& panel = GetScene().CreateObject("Panel", &canvas);
        panel.AddComponent<Engine::Image>().SetCornerRadius(20.0f);
        Engine::GameObject& label = GetScene().CreateObject("Label", &panel);
        label.AddComponent<Engine::Text>().SetText("Coins 1,250");
    }
    // The first frames bake the font and grow the lists.
    render.Render();
    render.Render();

    g_allocations = 0;
    g_counting = true;
    render.Render();
    render.Render();
    // Counting stops before the checks, since the test framework may allocate on its own.
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    // Shows that the frame really drew all the objects; an empty frame would also allocate
    // nothing.
    EXPECT_EQ(render.LastFrame().MeshDraws, 40);
    EXPECT_GT(render.LastFrame().QuadRuns, 0);
}

} // namespace
