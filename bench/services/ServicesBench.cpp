// Main-thread cost of one analytics event through the router (all three
// back ends, file writes included) and of one frame of the ad engine with
// every unit loaded and the gap timer running.
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "sdk/SdkSuite.h"
#include "services/ads/IAdManager.h"
#include "services/analytics/TL_AnalyticsUtility.h"
#include "services/transportlayer/ServiceAssets.h"
#include "services/transportlayer/TransportLayer.h"
#include "services/transportlayer/TransportLayerUtilityManager.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

namespace TL = Vesperline::TransportLayer;

// Brings the services up to a steady state in its constructor, so that the timed loops start after
// loading is over. Services are created first, then the scene objects that carry their
// configuration, then frames are run.
struct World {
    explicit World(const std::filesystem::path& dir) : Context(Engine::Context::Options{.DataDir = dir, .Headless = true}) {
        Context.GetLog().SetConsoleLevel(Engine::Log::Level::Off);
        Sdk::AdNetworkScript script;
        // With every request set to be filled, the loaded state does not depend on chance.
        script.Default.FillProbability = 1.0;
        TL::TransportLayer::CreateServices(Context, {.AdScript = script});
        const auto assets = TL::LoadServiceAssets(TL::DefaultServiceAssetsFolder()).Value();
        Engine::Scene& scene = Context.GetScene();
        // The configuration fields are assigned before EndBuild and before the first frame, so no
        // frame runs with them unset.
        scene.BeginBuild();
        auto& root = scene.CreateObject("TransportLayer").AddComponent<TL::TransportLayer>();
        root.AndroidMoPubAdManagerConfig = assets.AdUnits;
        root.AppTrackingManagerConfig = assets.AppTracking;
        scene.CreateObject("Utility").AddComponent<TL::TransportLayerUtilityManager>().TL_AppTrackingConfig = assets.AdGoals;
        scene.EndBuild();
        Context.RunFrame(1.0 / 60.0);
        TL::TransportLayer::AdManager->SetMopubStatus(true);
        // 600 frames of 1/60 s give the ad units ten simulated seconds to load.
        for (int i = 0; i < 60 * 10; ++i) {
            Context.RunFrame(1.0 / 60.0);
        }
    }
    // A destructor's body runs before members are destroyed, so the services shut down while
    // Context still exists.
    ~World() { TL::TransportLayer::DestroyServices(); }
    Engine::Context Context;
};

std::filesystem::path BenchDir() {
    return std::filesystem::temp_directory_path() / ("ma-services-bench-" + std::to_string(::getpid()));
}

void BM_AnalyticsEventWithParameters(benchmark::State& state) {
    // Clears what an earlier run with the same process id may have left; a missing folder is not
    // an error.
    std::filesystem::remove_all(BenchDir());
    {
        // The inner scope destroys the world, and with it the services that write here, before the
        // folder is deleted.
        World world(BenchDir());
        // Built once outside the loop, so only sending is timed. The three values cover an
        // integer, a float and a string.
        const TL::EventParameters parameters{{"level", 12}, {"score", 340.0f}, {"type", std::string("Aa")}};
        for (auto _ : state) {
            TL::TL_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", parameters);
        }
    }
    std::filesystem::remove_all(BenchDir());
}
BENCHMARK(BM_AnalyticsEventWithParameters);

void BM_ServiceFrameWithAdsLoaded(benchmark::State& state) {
    std::filesystem::remove_all(BenchDir());
    {
        World world(BenchDir());
        for (auto _ : state) {
            // Carries on from the ten seconds already run by the constructor, with the same frame
            // step.
            world.Context.RunFrame(1.0 / 60.0);
        }
    }
    std::filesystem::remove_all(BenchDir());
}
BENCHMARK(BM_ServiceFrameWithAdsLoaded);

} // namespace
