#pragma once

#include "engine/app/Context.h"

#include <gtest/gtest.h>
#include <memory>

namespace Testing {

// A headless game world for tests: a fresh context with an in-memory store
// and a fixed seed, stepped on the simulated 1/60 s clock.
class HeadlessFixture : public ::testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60.0;

    void SetUp() override { MakeContext({}); }
    void TearDown() override { _context.reset(); }

    void MakeContext(Engine::Context::Options options) {
        _context.reset();
        options.Headless = true;
        _context = std::make_unique<Engine::Context>(std::move(options));
        _context->GetLog().SetConsoleLevel(Engine::Log::Level::Off);
    }

    Engine::Context& Ctx() { return *_context; }
    Engine::Scene& GetScene() { return _context->GetScene(); }
    Engine::Time& GetTime() { return _context->GetTime(); }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            _context->RunFrame(FrameTime);
        }
    }
    // Whole frames covering the given simulated seconds.
    void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds / FrameTime + 0.5)); }
    // Steps frames until the condition holds; false if it never did.
    template <typename Predicate>
    bool StepUntil(Predicate&& condition, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            _context->RunFrame(FrameTime);
        }
        return condition();
    }

    // Pointer events are delivered when the next frame begins.
    void Press(Engine::Vec2 screen, int pointer = 0) { _context->Pointer().QueuePress(pointer, screen); }
    void Move(Engine::Vec2 screen, int pointer = 0) { _context->Pointer().QueueMove(pointer, screen); }
    void Release(Engine::Vec2 screen, int pointer = 0) { _context->Pointer().QueueRelease(pointer, screen); }
    // Press, one frame, release, one frame.
    void Tap(Engine::Vec2 screen, int pointer = 0) {
        Press(screen, pointer);
        StepFrames(1);
        Release(screen, pointer);
        StepFrames(1);
    }

private:
    std::unique_ptr<Engine::Context> _context;
};

} // namespace Testing
