/*
 * Checks the particle emitter and the counter volume by comparing counts, positions, sizes and
 * colours with values worked out by hand. Most tests build an emitter from settings, step headless
 * frames and read its particles back, while the flight test calls Emit and Simulate directly to
 * get one exact step. The volume is tested both on a live stream of particles and on single line
 * segments. Tests that loop over cases set up a new world for each pass where particles of an
 * earlier one would disturb the counts.
 */
#include "HeadlessFixture.h"
#include "engine/particles/ParticleCounterVolume.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"

namespace Testing {
namespace {

using Engine::ParticleEmitter;
using Engine::Vec3;

class ParticleEmitterTest : public HeadlessFixture {
protected:
    // The object is put in place before the emitter is added to it. The scene holds both, so the
    // returned reference is good just as long as that scene lasts.
    ParticleEmitter& MakeEmitter(const ParticleEmitter::Settings& settings, const Vec3& position = Vec3(0.0f)) {
        Engine::GameObject& object = GetScene().CreateObject("Emitter");
        object.GetTransform().SetPosition(position);
        auto& emitter = object.AddComponent<ParticleEmitter>();
        emitter.SetSettings(settings);
        return emitter;
    }
};

TEST_F(ParticleEmitterTest, OneShotBurstLivesItsLifetimeThenTheEmitterIsDead) {
    // Emission lasts 0.5 s and a particle lives 1 s. The burst comes at time 0, so after about 0.6
    // s emission is over with all ten still flying, and after about 1.1 s they are gone as well.
    auto& emitter = MakeEmitter({.Duration = 0.5f,
                                 .Looping = false,
                                 .RateOverTime = 0.0f,
                                 .Bursts = {{.Time = 0.0f, .Count = 10}},
                                 .LifetimeMin = 1.0f,
                                 .LifetimeMax = 1.0f});
    StepFrames(1);
    EXPECT_EQ(emitter.ParticleCount(), 10);
    EXPECT_TRUE(emitter.IsAlive());
    StepSeconds(0.6);
    // The end of emission does not remove particles; they stay until their own lifetime runs out.
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_EQ(emitter.ParticleCount(), 10);
    StepSeconds(0.5);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(ParticleEmitterTest, RateOverTimeLoopsUntilStopped) {
    // A lifetime of 10 s outlasts the test, so no particle dies of age and the count is rate times
    // time: 60 after one second, 120 after two. The second 60 also show the loop, as Duration is
    // one second. The tolerance of 1 allows for where a frame boundary falls.
    auto& emitter = MakeEmitter({.Duration = 1.0f, .RateOverTime = 60.0f, .LifetimeMin = 10.0f, .LifetimeMax = 10.0f});
    StepSeconds(1.0);
    EXPECT_NEAR(emitter.ParticleCount(), 60, 1);
    StepSeconds(1.0);
    EXPECT_NEAR(emitter.ParticleCount(), 120, 1);
    // A plain Stop ends emission but keeps the particles, so the count holds at 120 and the
    // emitter is still alive.
    emitter.Stop();
    StepSeconds(1.0);
    EXPECT_NEAR(emitter.ParticleCount(), 120, 1);
    EXPECT_TRUE(emitter.IsAlive());
    emitter.Stop(ParticleEmitter::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(emitter.IsAlive());
    // Play after a clear counts from nothing: half a second at 60 a second gives 30.
    emitter.Play();
    StepSeconds(0.5);
    EXPECT_NEAR(emitter.ParticleCount(), 30, 1);
}

TEST_F(ParticleEmitterTest, ParticlesFlyWithSpeedGravitySizeAndColourOverLife) {
    for (auto space : {ParticleEmitter::SimulationSpace::Local, ParticleEmitter::SimulationSpace::World}) {
        SCOPED_TRACE(static_cast<int>(space));
        // SetUp and TearDown are called by hand around each pass, so that both simulation spaces
        // start from a scene without the other's emitter.
        SetUp();
        // After 1 s of a 2 s life the particle is halfway: its size has gone from 2 towards 0 and
        // is 1, and red to blue has reached 0.5 of each. A cone angle of 0 sends it straight along
        // z at 2 units a second. The emitter's x of 1 must show in the position in both spaces.
        auto& emitter = MakeEmitter({.RateOverTime = 0.0f,
                                     .LifetimeMin = 2.0f,
                                     .LifetimeMax = 2.0f,
                                     .StartSpeedMin = 2.0f,
                                     .StartSpeedMax = 2.0f,
                                     .ConeAngle = 0.0f,
                                     .GravityModifier = 1.0f,
                                     .StartSize = 2.0f,
                                     .StartColor = Engine::Colors::Red,
                                     .EndSizeMultiplier = 0.0f,
                                     .ColorOverLifetime = true,
                                     .EndColor = Engine::Colors::Blue,
                                     .Space = space},
                                    Vec3(1.0f, 0.0f, 0.0f));
        // Emitting and simulating by hand gives the particle one step of exactly one second,
        // whatever the frame time.
        emitter.Emit(1);
        emitter.Simulate(1.0f);
        const Vec3 p = emitter.ParticlePosition(0);
        EXPECT_NEAR(p.x, 1.0f, 1e-4f);
        EXPECT_NEAR(p.z, 2.0f, 1e-4f);
        // Gravity changes the velocity first and the new velocity then moves the particle: 9.81
        // down, not the 4.905 of the exact curve.
        EXPECT_NEAR(p.y, -9.81f, 1e-3f); // one explicit step of a second
        EXPECT_NEAR(emitter.ParticleSize(0), 1.0f, 1e-5f);
        EXPECT_NEAR(emitter.ParticleColor(0).R, 0.5f, 1e-5f);
        EXPECT_NEAR(emitter.ParticleColor(0).B, 0.5f, 1e-5f);
        TearDown();
    }
}

TEST_F(ParticleEmitterTest, StaysWithinMaxParticlesAndTheConeAndRepeatsWithTheSeed) {
    // Builds a new context with the same seed on each call, so two calls compare two complete
    // runs.
    auto positions = [this]() {
        MakeContext({.Seed = 7});
        auto& emitter = MakeEmitter({.RateOverTime = 1000.0f,
                                     .LifetimeMin = 1.0f,
                                     .LifetimeMax = 3.0f,
                                     .StartSpeedMin = 1.0f,
                                     .StartSpeedMax = 4.0f,
                                     .ConeAngle = 30.0f,
                                     .MaxParticles = 50});
        // 1000 a second would make about 500 particles by now, and none dies before 1 s, so the
        // cap of 50 is what limits the count.
        StepSeconds(0.5);
        std::vector<Vec3> out;
        for (int i = 0; i < emitter.ParticleCount(); ++i) {
            out.push_back(emitter.ParticlePosition(i));
            // The angle is taken from the cone's axis, which is Forward; the extra 0.01 degrees
            // allow for rounding.
            const Vec3 v = emitter.ParticleVelocity(i);
            EXPECT_LE(Engine::MathUtil::Angle(v, Engine::Vectors::Forward), 30.01f);
        }
        EXPECT_EQ(emitter.ParticleCount(), 50);
        return out;
    };
    // The positions are compared without a tolerance: the same seed must give the very same
    // values.
    EXPECT_EQ(positions(), positions());
}

TEST_F(ParticleEmitterTest, CounterVolumeCountsEachEnteringParticleOnceAtAnyFrameRate) {
    // The bin is 0.3 deep and the particles fly 10 a second: from 20 frames
    // a second down they step clean over it between two frames.
    for (double frameTime : {1.0 / 60.0, 1.0 / 20.0, 1.0 / 5.0}) {
        for (bool kill : {false, true}) {
            SCOPED_TRACE(testing::Message() << (kill ? "kill on enter" : "keep") << ", frames of " << frameTime << " s");
            SetUp();
            // 20 a second for one second makes 20 particles, which live longer than the 3 s run.
            // They reach the bin at z = 5 after half a second, so even the last one has passed it
            // well before the end.
            auto& emitter = MakeEmitter({.Duration = 1.0f,
                                         .Looping = false,
                                         .RateOverTime = 20.0f,
                                         .LifetimeMin = 10.0f,
                                         .LifetimeMax = 10.0f,
                                         .StartSpeedMin = 10.0f,
                                         .StartSpeedMax = 10.0f,
                                         .ConeAngle = 0.0f});
            Engine::GameObject& bin = GetScene().CreateObject("Bin");
            bin.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
            auto& volume = bin.AddComponent<Engine::ParticleCounterVolume>();
            volume.Size = Vec3(2.0f, 2.0f, 0.3f);
            volume.KillOnEnter = kill;
            int raised = 0;
            // The event passes a number because several particles can enter in one frame: at 5
            // frames a second, about 4 are emitted in each. The sum has to agree with Count.
            auto subscription = volume.ParticlesEntered.Subscribe([&](int n) { raised += n; });
            for (double t = 0.0; t < 3.0; t += frameTime) {
                Ctx().RunFrame(frameTime);
            }
            EXPECT_EQ(volume.Count(), 20);
            EXPECT_EQ(raised, 20);
            // Killing takes a particle away as it enters, yet it must still be counted, so only
            // the number left in the emitter differs.
            EXPECT_EQ(emitter.ParticleCount(), kill ? 0 : 20);
            // Stopped time moves nothing, so nothing new is counted.
            GetTime().SetTimeScale(0.0f);
            for (int i = 0; i < 5; ++i) {
                Ctx().RunFrame(frameTime);
            }
            EXPECT_EQ(volume.Count(), 20);
            TearDown();
        }
    }
}

TEST_F(ParticleEmitterTest, CounterVolumeCrossingFollowsTheBoxOnEveryAxis) {
    Engine::GameObject& bin = GetScene().CreateObject("Bin");
    bin.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    auto& volume = bin.AddComponent<Engine::ParticleCounterVolume>();
    volume.Size = Vec3(1.0f);
    struct Case {
        Vec3 From, To;
        bool Crosses;
    };
    // The box covers x from 0.5 to 1.5, and y and z from -0.5 to 0.5. A line at y = 0.6 passes
    // above it, one ending at x = 0.4 stops short, and a segment of no length inside it counts as
    // crossing. The last diagonal is already at y = 1.5 when x reaches 0.5: it misses, although
    // its range overlaps the box on each axis taken alone.
    for (const Case& c : {Case{{-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, true},
                          Case{{1.0f, 5.0f, 0.2f}, {1.0f, -5.0f, 0.2f}, true},
                          Case{{-5.0f, 0.6f, 0.0f}, {5.0f, 0.6f, 0.0f}, false},
                          Case{{-5.0f, 0.0f, 0.0f}, {0.4f, 0.0f, 0.0f}, false},
                          Case{{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, true},
                          Case{{-1.0f, -2.0f, 0.0f}, {3.0f, 2.0f, 0.0f}, true},
                          Case{{-1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.From.x << "," << c.From.y << "," << c.From.z << " to " << c.To.x << ","
                                        << c.To.y << "," << c.To.z);
        EXPECT_EQ(volume.Crosses(c.From, c.To), c.Crosses);
    }
}

} // namespace
} // namespace Testing
