#include "app/GameApp.h"
#include "engine/app/Context.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// The demo scene headless (null renderer): it builds, draws every kind of
// thing, and its button changes the title when the pointer clicks it.
TEST(RenderDemoTest, ButtonClickChangesTheTitle) {
    App::AppOptions options;
    options.Headless = true;
    options.Demo = true;
    options.SeedGiven = true;
    App::GameApp app(options);
    ASSERT_TRUE(app.Prepare());
    Engine::Context& context = app.Ctx();
    context.GetLog().SetConsoleLevel(Engine::Log::Level::Off);
    Engine::GameObject* titleObject = context.GetScene().Find("Title");
    ASSERT_NE(titleObject, nullptr);
    auto* title = titleObject->GetComponent<Engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Value(), "Tap the button!");

    // The button is centred 230 canvas units up: 115 pixels on 540x960.
    const Engine::Vec2 button(270.0f, 115.0f);
    context.RunFrame(1.0 / 60.0);
    context.Pointer().QueuePress(0, button);
    context.RunFrame(1.0 / 60.0);
    context.Pointer().QueueRelease(0, button);
    context.RunFrame(1.0 / 60.0);
    EXPECT_EQ(title->Value(), "Collected x1!");

    // A press that slides off the button before release is no click.
    context.Pointer().QueuePress(0, button);
    context.RunFrame(1.0 / 60.0);
    context.Pointer().QueueRelease(0, Engine::Vec2(270.0f, 700.0f));
    context.RunFrame(1.0 / 60.0);
    EXPECT_EQ(title->Value(), "Collected x1!");

    // Headless frames are not drawn on their own; draw one through the null backend.
    Engine::RenderSystem& render = *context.GetSystem<Engine::RenderSystem>();
    render.Render();
    const Engine::RenderSystem::Stats& stats = render.LastFrame();
    EXPECT_EQ(stats.Cameras, 2); // the main camera and the preview into a texture
    EXPECT_GT(stats.MeshDraws, 15);
    EXPECT_GT(stats.QuadRuns, 3);
}

} // namespace
