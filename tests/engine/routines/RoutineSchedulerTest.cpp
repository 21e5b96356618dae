/*
 * Checks when coroutine-based routines resume, and what ends them. A routine is started on a host
 * component, runs at once to its first wait, and then goes on as the fixture steps frames. The
 * tests watch it through counters, flags or a journal of strings that the coroutine bodies refer
 * to, so those variables have to outlive the last resumption.
 */
#include "HeadlessFixture.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::Routine;
namespace Wait = Engine::Wait;

// Adds no behaviour; it only gives a routine an owner that can be destroyed or deactivated.
class Host : public Engine::Component {};

class RoutineTest : public Testing::HeadlessFixture {
protected:
    Host& MakeHost(const char* name = "host") { return GetScene().CreateObject(name).AddComponent<Host>(); }
    std::vector<std::string> Journal;
};

// Counts before it waits, so the counter rises once at the start and once per resumption. It never
// finishes by itself, and it keeps a reference to the caller's counter.
Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await Wait::NextFrame{};
    }
}

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenOncePerFrame) {
    int counter = 0;
    MakeHost().StartRoutine(CountFrames(counter));
    EXPECT_EQ(counter, 1);
    StepFrames(3);
    // One count from the start and three from the frames.
    EXPECT_EQ(counter, 4);
}

TEST_F(RoutineTest, WaitsCountFramesAndBothKindsOfTime) {
    struct Case {
        const char* Name;
        std::function<Routine(bool&)> Make;
        float TimeScale;
        int FramesUntilDone; // -1: never within the run
    };
    // A frame lasts 1/60 s, so one second of game time takes 60 frames at scale 1 and 120 at scale
    // 0.5. Real time ignores the scale: 0.5 s is 30 frames even at scale 0.
    const std::vector<Case> cases{
        {"3 frames", [](bool& done) -> Routine { co_await Wait::Frames{3}; done = true; }, 1.0f, 3},
        {"1 s game time", [](bool& done) -> Routine { co_await Wait::Seconds{1.0}; done = true; }, 1.0f, 60},
        {"1 s game time at half speed", [](bool& done) -> Routine { co_await Wait::Seconds{1.0}; done = true; }, 0.5f, 120},
        {"game time stops at scale 0", [](bool& done) -> Routine { co_await Wait::Seconds{0.5}; done = true; }, 0.0f, -1},
        {"real time runs at scale 0", [](bool& done) -> Routine { co_await Wait::RealSeconds{0.5}; done = true; }, 0.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own context, so the time scale and a routine that never finished do
        // not reach the next one.
        MakeContext({});
        GetTime().SetTimeScale(c.TimeScale);
        bool done = false;
        MakeHost().StartRoutine(c.Make(done));
        int frames = 0;
        // The limit ends the case that never finishes; it lies well above the longest expected
        // wait of 120 frames.
        while (!done && frames < 400) {
            StepFrames(1);
            ++frames;
        }
        EXPECT_EQ(done ? frames : -1, c.FramesUntilDone);
    }
}

TEST_F(RoutineTest, UntilIsCheckedFromTheNextFrame) {
    bool flag = true;
    bool done = false;
    // The closure is a named local because a coroutine lambda reads its captures from the closure
    // object, which must still exist when the routine resumes.
    auto routine = [&]() -> Routine {
        co_await Wait::Until{[&] { return flag; }};
        done = true;
    };
    MakeHost().StartRoutine(routine());
    // The condition is true already, yet it is not looked at during StartRoutine.
    EXPECT_FALSE(done);
    StepFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto inner = [this]() -> Routine {
        Journal.push_back("inner start");
        co_await Wait::Frames{2};
        Journal.push_back("inner end");
    };
    auto outer = [&, this]() -> Routine {
        Journal.push_back("outer start");
        co_await inner();
        Journal.push_back("outer end");
    };
    MakeHost().StartRoutine(outer());
    // The inner wait of two frames began inside StartRoutine, so the first step adds nothing. The
    // second ends the inner routine and resumes the outer one within the same frame.
    StepFrames(1);
    EXPECT_EQ(Journal, (std::vector<std::string>{"outer start", "inner start"}));
    StepFrames(1);
    EXPECT_EQ(Journal, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDestroyedOrDeactivatedOrStopped) {
    int destroyedCount = 0;
    int deactivatedCount = 0;
    int stoppedCount = 0;
    Host& destroyed = MakeHost("destroyed");
    Host& deactivated = MakeHost("deactivated");
    Host& stopped = MakeHost("stopped");
    destroyed.StartRoutine(CountFrames(destroyedCount));
    deactivated.StartRoutine(CountFrames(deactivatedCount));
    const auto handle = stopped.StartRoutine(CountFrames(stoppedCount));
    // Brings all three counters to 2: one from the start, one from this frame.
    StepFrames(1);

    GetScene().Destroy(destroyed.Owner());
    deactivated.Owner().SetActive(false);
    stopped.StopRoutine(handle);
    StepFrames(5);
    EXPECT_EQ(destroyedCount, 3) << "the frame of Destroy still runs";
    EXPECT_EQ(deactivatedCount, 2);
    EXPECT_EQ(stoppedCount, 2);
    deactivated.Owner().SetActive(true);
    StepFrames(2);
    EXPECT_EQ(deactivatedCount, 2) << "reactivation does not revive a routine";
    // Covers all three ways of stopping: none may leave an entry behind in the scheduler.
    EXPECT_EQ(Ctx().Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, RefusedOnAnInactiveObject) {
    Host& host = MakeHost();
    host.Owner().SetActive(false);
    int counter = 0;
    Engine::LogCapture log(Ctx().GetLog());
    EXPECT_FALSE(host.StartRoutine(CountFrames(counter)));
    // The body does not even run to its first wait.
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 1);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndDestroyItsOwner) {
    Host& host = MakeHost();
    int after = 0;
    auto selfStopping = [&]() -> Routine {
        co_await Wait::NextFrame{};
        // Destroys the owner while its routine is executing. The body continues to the next wait
        // and is not resumed from there, so after stays at 1. The host reference is not used past
        // this point.
        GetScene().DestroyImmediate(host.Owner());
        ++after; // still runs to the next wait
        co_await Wait::NextFrame{};
        ++after;
    };
    host.StartRoutine(selfStopping());
    StepFrames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
    struct Probe : Engine::Component {
        std::vector<std::string>* Out = nullptr;
        void LateUpdate() override { Out->push_back("late"); }
    };
    GetScene().CreateObject("probe").AddComponent<Probe>().Out = &Journal;
    auto routine = [this]() -> Routine {
        co_await Wait::EndOfFrame{};
        Journal.push_back("end of frame");
        co_await Wait::FixedStep{};
        Journal.push_back("fixed");
    };
    // Lets the probe get past its first frame, then clears the journal so that it shows only
    // frames in which the routine exists.
    StepFrames(1);
    Journal.clear();
    MakeHost().StartRoutine(routine());
    StepFrames(1);
    ASSERT_GE(Journal.size(), 2u);
    EXPECT_EQ(Journal[0], "late");
    EXPECT_EQ(Journal[1], "end of frame");
    // Two frames last about 0.033 s, longer than one 0.02 s physics step, so at least one step
    // falls within them.
    StepFrames(2);
    const auto fixed = std::find(Journal.begin(), Journal.end(), "fixed");
    ASSERT_NE(fixed, Journal.end());
    // A physics step runs before the frame's LateUpdate.
    EXPECT_EQ(*(fixed + 1), "late");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithAnExceptionEntry) {
    Engine::LogCapture log(Ctx().GetLog());
    auto throwing = []() -> Routine {
        co_await Wait::NextFrame{};
        throw std::runtime_error("boom");
    };
    MakeHost().StartRoutine(throwing());
    // The exception is thrown on the first resumption, not in StartRoutine, and must not escape
    // from the frame loop.
    StepFrames(2);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Exception, "Routine stopped by an exception: boom"));
    EXPECT_EQ(Ctx().Routines().RunningCount(), 0);
}

} // namespace
