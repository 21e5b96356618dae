#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "sdk/ads/AdNetworkScript.h"
#include "services/ads/AdTypes.h"
#include "services/apptracking/AppTrackingConfigs.h"
#include "services/gdpr/Consent.h"
#include "services/rating/IRatingSystem.h"
#include "services/transportlayer/AdTimingSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sdk {
struct SdkSuite;
}

namespace Vesperline::TransportLayer {

class IAdManager;
class IAnalyticManager;
class IAppTrackingManager;
class ICrossPromotionManager;
class ICrashReportManager;
class IGDPRManager;
class INativeStore;
class IShareMediaManager;
class ISocialPlatformManager;
class CoroutineRunner;

// Which managers the service root builds: the production ones over the SDK
// stand-ins, or the development doubles that need no SDK.
enum class ServiceSet { Production, Development };

struct ServiceOptions {
    ServiceSet Set = ServiceSet::Production;
    Sdk::AdNetworkScript AdScript;
};

// How the service root reaches the remote config client, which lives in
// another room: the client sets these when it is assembled.
struct RemoteConfigHooks {
    // Starts the client (with empty user attributes and all-zero app attributes).
    std::function<void()> Initialize;
    // A fetch during the game, asked on every session count change.
    std::function<void()> InGameFetch;
};

// The root of the service layer: one component in the first scene. It holds
// every service manager statically for the life of the process, starts them
// in a fixed order, counts sessions and forwards pause and consent changes.
class TransportLayer final : public Engine::Component {
public:
    static inline const std::string version = "1.1.1";

    // Static construction: the SDK stand-ins, then the managers in the fixed
    // order. Runs once; later calls do nothing until DestroyServices.
    static void CreateServices(Engine::Context& context, ServiceOptions options = {});
    // Tears the managers down (tests; a process never does).
    static void DestroyServices();
    static bool HasServices() { return static_cast<bool>(AdManager); }
    // The context the services were made for; nullptr before CreateServices.
    static Engine::Context* ServiceContext() { return _serviceContext; }
    static ServiceSet BuiltSet() { return _builtSet; }

    static TransportLayer* Instance() { return instance; }

    static std::unique_ptr<Sdk::SdkSuite> Sdks;
    static std::unique_ptr<IAdManager> AdManager;
    static std::unique_ptr<IAnalyticManager> AnalyticManager;
    // Held for a host that starts it; this game never does (nothing calls
    // its Initialize or RequestAd).
    static std::unique_ptr<ICrossPromotionManager> CrossPromotionManager;
    static std::unique_ptr<IAppTrackingManager> AppTrackingManager;
    static std::unique_ptr<ICrashReportManager> CrashReportManager;
    static std::unique_ptr<ISocialPlatformManager> SocialPlatformManager;
    static std::unique_ptr<IShareMediaManager> ShareMediaManager;
    static std::unique_ptr<INativeStore> NativeStore;
    static std::unique_ptr<IGDPRManager> GDPRManager;
    static std::unique_ptr<IRatingSystem> RatingSystem;
    static inline ::Vesperline::TransportLayer::MoPubAdManagerConfig MoPubAdManagerConfig;
    static inline Engine::Event<> AppStoreClosedEvent;
    static AdTimingSettings& AdTiming() { return _adTiming; }

    // Editor-set fields, filled at scene assembly from assets/services/.
    ::Vesperline::TransportLayer::MoPubAdManagerConfig AndroidMoPubAdManagerConfig;
    ::Vesperline::TransportLayer::MoPubAdManagerConfig IOSMoPubAdManagerConfig;
    ::Vesperline::TransportLayer::AdditionalNetworkConfig AdditionalNetworkConfig;
    ::Vesperline::TransportLayer::AppTrackingManagerConfig AppTrackingManagerConfig;
    ::Vesperline::TransportLayer::RatingSystemConfig RatingSystemConfig;
    Engine::Template coroutineRunnerPrefab;

    int ExecutionOrder() const override { return -1000; }

    void SetRemoteConfigHooks(RemoteConfigHooks hooks) { _rCManager = std::move(hooks); }
    // Called once by the game manager when it is created.
    void InitializeRemoteConfig();
    // The remote settings apply calls this after every apply.
    static void RestartAdEngine();
    void AppStoreClosed();

    CoroutineRunner* AdEngineRoutineRunner() const { return _mopubRoutineRunner; }

    // The consent-change handler; public so the SDK-initialised path and
    // tests reach it the same way.
    void HandleConsentStatusChanged(Consent::Status oldStatus, Consent::Status newStatus, bool canCollect);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void HandleSdkInitialized(const std::string& adUnitId);
    void OnSessionChanged();

    static inline TransportLayer* instance = nullptr;
    static inline Engine::Context* _serviceContext = nullptr;
    static inline ServiceSet _builtSet = ServiceSet::Production;
    static inline AdTimingSettings _adTiming;

    RemoteConfigHooks _rCManager;
    CoroutineRunner* _crosspromoRoutineRunner = nullptr;
    CoroutineRunner* _mopubRoutineRunner = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
    bool _isInstance = false;
};

} // namespace Vesperline::TransportLayer
