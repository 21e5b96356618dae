#include "app/SceneAssembly.h"

#include "engine/app/Context.h"
#include "engine/input/FingerTracker.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "services/ads/IAdManager.h"
#include "services/transportlayer/ServiceAssets.h"
#include "services/transportlayer/TransportLayer.h"
#include "services/transportlayer/TransportLayerUtilityManager.h"

namespace App {
namespace {

namespace TL = Vesperline::TransportLayer;

// The service root and its utility manager, as the first scene holds them.
// The root's execution order (-1000) makes it wake before everything else.
Engine::Status AssembleServices(Engine::Context& context, const AppOptions& options) {
    auto assets = TL::LoadServiceAssets(TL::DefaultServiceAssetsFolder());
    if (!assets) {
        return Engine::Status::Error(assets.ErrorMessage());
    }
    Sdk::AdNetworkScript adScript;
    if (!options.AdsFile.empty()) {
        auto loaded = Sdk::LoadAdNetworkScript(options.AdsFile);
        if (!loaded) {
            return Engine::Status::Error(loaded.ErrorMessage());
        }
        adScript = std::move(loaded).Value();
    }
    TL::TransportLayer::CreateServices(
        context, TL::ServiceOptions{.Set = options.Services == "development" ? TL::ServiceSet::Development : TL::ServiceSet::Production,
                                    .AdScript = std::move(adScript)});
    // The remote settings apply sets these on every apply; until it runs the
    // ads follow the remote defaults.
    TL::TransportLayer::AdManager->SetMopubStatus(true);
    TL::TransportLayer::AdManager->SetInterstitialParameters({3, 1, 15, 30});
    TL::TransportLayer::AdManager->SetRewardedVideoParameters({3, 1, 20, 30});

    Engine::Scene& scene = context.GetScene();
    Engine::GameObject& rootObject = scene.CreateObject("TransportLayer");
    auto& root = rootObject.AddComponent<TL::TransportLayer>();
    root.AndroidMoPubAdManagerConfig = assets.Value().AdUnits;
    root.AdditionalNetworkConfig = assets.Value().Networks;
    root.AppTrackingManagerConfig = assets.Value().AppTracking;
    root.RatingSystemConfig = assets.Value().Rating;
    Engine::GameObject& utilityObject = scene.CreateObject("TransportLayerUtilityManager");
    utilityObject.AddComponent<TL::TransportLayerUtilityManager>().TL_AppTrackingConfig = assets.Value().AdGoals;
    return Engine::OkStatus();
}

} // namespace

Engine::Status AssembleScene(Engine::Context& context, const AppOptions& options) {
    // Pointer routing picks against the colliders of the last physics step,
    // before this frame's steps move them.
    context.AddSystem<Engine::PointerRouter>(context);
    context.AddSystem<Engine::FingerTracker>(context);
    context.AddSystem<Engine::PhysicsWorld>(context);
    // The game's managers and screens join this scene as they are built.
    Engine::Scene& scene = context.GetScene();
    scene.BeginBuild();
    scene.FindOrCreateRoot("Game");
    const Engine::Status services = AssembleServices(context, options);
    scene.EndBuild();
    return services;
}

} // namespace App
