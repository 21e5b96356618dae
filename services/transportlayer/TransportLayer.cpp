/*
 * Owns the process-wide service managers and ties their life to one scene component.
 * CreateServices builds the SDK suite and a production or development set of managers over it;
 * Awake then claims the single instance, copies its configs into shared statics, makes the rating
 * system and subscribes to consent, ad SDK and session events. Start launches the managers, so
 * events they raise from then on find those handlers in place. Consent reaches one handler by two
 * routes: a change reported by the consent manager, or the ad SDK becoming ready. The managers are
 * static and outlive the component until DestroyServices.
 */
#include "services/transportlayer/TransportLayer.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "sdk/SdkSuite.h"
#include "services/ads/TL_AdUtility.h"
#include "services/ads/development/AdManager.h"
#include "services/ads/production/AdManager.h"
#include "services/ads/production/MoPubAdManager.h"
#include "services/analytics/development/AnalyticManager.h"
#include "services/analytics/production/AnalyticManager.h"
#include "services/analytics/production/FirebaseManager.h"
#include "services/apptracking/development/AppTrackingManager.h"
#include "services/apptracking/production/AppTrackingManager.h"
#include "services/crashreport/development/CrashReportManager.h"
#include "services/crashreport/production/CrashReportManager.h"
#include "services/crosspromotion/production/CrossPromotionManager.h"
#include "services/crosspromotion/development/CrossPromotionManager.h"
#include "services/gdpr/ConsentFlag.h"
#include "services/gdpr/development/GDPRManager.h"
#include "services/gdpr/production/GDPRManager.h"
#include "services/nativestore/development/NativeStore.h"
#include "services/nativestore/production/NativeStore.h"
#include "services/rating/development/RatingSystem.h"
#include "services/rating/production/RatingSystem.h"
#include "services/sharemedia/development/ShareMediaManager.h"
#include "services/sharemedia/production/ShareMediaManager.h"
#include "services/socialplatform/development/SocialPlatformManager.h"
#include "services/socialplatform/production/SocialPlatformManager.h"
#include "services/transportlayer/CoroutineRunner.h"
#include "services/transportlayer/SessionCounter.h"

namespace Vesperline::TransportLayer {
namespace {

// The extra network ids the engine reads when it starts; copied from the
// root's editor field when the root is created.
AdditionalNetworkConfig& AdditionalNetworks() {
    // One shared object: CreateServices hands it to the ad manager's constructor, and Awake and
    // DestroyServices assign to that same object.
    static AdditionalNetworkConfig networks;
    return networks;
}

Engine::Template DefaultRunnerTemplate() {
    return Engine::Template{.Name = "CoroutineRunner", .Build = [](Engine::GameObject& root) { root.AddComponent<CoroutineRunner>(); }};
}

} // namespace

// Defined here because the header only forward-declares these types, and unique_ptr needs the
// complete type to delete one. Statics of one file are destroyed in reverse order of definition,
// so with Sdks first, the managers are gone at process exit before the suite they were built on.
std::unique_ptr<Sdk::SdkSuite> TransportLayer::Sdks;
std::unique_ptr<IAdManager> TransportLayer::AdManager;
std::unique_ptr<IAnalyticManager> TransportLayer::AnalyticManager;
std::unique_ptr<ICrossPromotionManager> TransportLayer::CrossPromotionManager;
std::unique_ptr<IAppTrackingManager> TransportLayer::AppTrackingManager;
std::unique_ptr<ICrashReportManager> TransportLayer::CrashReportManager;
std::unique_ptr<ISocialPlatformManager> TransportLayer::SocialPlatformManager;
std::unique_ptr<IShareMediaManager> TransportLayer::ShareMediaManager;
std::unique_ptr<INativeStore> TransportLayer::NativeStore;
std::unique_ptr<IGDPRManager> TransportLayer::GDPRManager;
std::unique_ptr<IRatingSystem> TransportLayer::RatingSystem;

void TransportLayer::CreateServices(Engine::Context& context, ServiceOptions options) {
    // AdManager stands for the whole set, here and in HasServices. A second call keeps the
    // existing services and ignores its options, even if they ask for the other set.
    if (AdManager) {
        return;
    }
    _serviceContext = &context;
    _builtSet = options.Set;
    // The suite comes before everything else, since the Firebase binding and the production
    // managers below are given pointers or references into it.
    Sdks = std::make_unique<Sdk::SdkSuite>(context, std::move(options.AdScript));
    Production::FirebaseManager::Bind(Sdks->Firebase.get(), &context.MainThread(), &context.GetLog());
    if (options.Set == ServiceSet::Production) {
        AdManager = std::make_unique<Production::AdManager>(
            context, std::make_unique<Production::MoPubAdManager>(context, *Sdks->Ads, AdditionalNetworks()));
        AnalyticManager = std::make_unique<Production::AnalyticManager>(context, *Sdks);
        auto crossPromotion = std::make_unique<Production::CrossPromotionManager>();
        // The lambda keeps a raw pointer into the suite, which stays valid because DestroyServices
        // resets Sdks after the managers.
        Sdk::UrlOpener* urls = Sdks->Urls.get();
        crossPromotion->SetUrlOpener([urls](const std::string& url) { urls->Open(url); });
        CrossPromotionManager = std::move(crossPromotion);
        AppTrackingManager = std::make_unique<Production::AppTrackingManager>(context.GetLog(), *Sdks->Attribution);
        CrashReportManager =
            std::make_unique<Production::CrashReportManager>(*Sdks->CrashReporter, context.GetLog(), context.Trace());
        SocialPlatformManager = std::make_unique<Production::SocialPlatformManager>(*Sdks->Social);
        // The platform is asked at each call of the lambda, not once here, so the context must
        // outlive the share manager.
        Engine::DeviceInfo* device = &context.Device();
        ShareMediaManager = std::make_unique<Production::ShareMediaManager>(*Sdks->Share, [device] { return device->IsAndroid(); });
        NativeStore = std::make_unique<Production::NativeStore>(*Sdks->Urls);
        GDPRManager = std::make_unique<Production::GDPRManager>(context, *Sdks->Ads);
    } else {
        AdManager = std::make_unique<Development::AdManager>(context);
        AnalyticManager = std::make_unique<Development::AnalyticManager>(context.GetLog());
        CrossPromotionManager = std::make_unique<Development::CrossPromotionManager>();
        AppTrackingManager = std::make_unique<Development::AppTrackingManager>();
        CrashReportManager = std::make_unique<Development::CrashReportManager>();
        SocialPlatformManager = std::make_unique<Development::SocialPlatformManager>();
        ShareMediaManager = std::make_unique<Development::ShareMediaManager>();
        NativeStore = std::make_unique<Development::NativeStore>();
        GDPRManager = std::make_unique<Development::GDPRManager>();
    }
}

void TransportLayer::DestroyServices() {
    instance = nullptr;
    // Managers go in the reverse order of their making. The rating system is first because Awake
    // makes it after all the others.
    RatingSystem.reset();
    GDPRManager.reset();
    NativeStore.reset();
    ShareMediaManager.reset();
    SocialPlatformManager.reset();
    CrashReportManager.reset();
    AppTrackingManager.reset();
    CrossPromotionManager.reset();
    AnalyticManager.reset();
    AdManager.reset();
    // Firebase was bound to a raw pointer into the suite, so it is reset while Sdks still exists.
    Production::FirebaseManager::Reset();
    SessionCounter::Reset();
    TL_AdUtility::Reset();
    AppStoreClosedEvent.Clear();
    MoPubAdManagerConfig = {};
    AdditionalNetworks() = {};
    _adTiming = {};
    Sdks.reset();
    _serviceContext = nullptr;
}

void TransportLayer::Awake() {
    // A second root destroys its own object and returns with _isInstance still false, which keeps
    // its Start and OnApplicationPause from touching the shared managers.
    if (instance != nullptr && instance != this) {
        GetScene().Destroy(Owner());
        return;
    }
    instance = this;
    _isInstance = true;
    Owner().Name = "TransportLayer";
    // A host may have built the services already, for instance the development set; only without
    // them is the default, production, built here.
    if (!HasServices()) {
        CreateServices(Ctx());
    }
    MoPubAdManagerConfig = AndroidMoPubAdManagerConfig;
    AdditionalNetworks() = AdditionalNetworkConfig;

    // Built on the first Awake and kept; it serves only when no valid prefab was set in the
    // editor.
    static const Engine::Template fallback = DefaultRunnerTemplate();
    const Engine::Template& source = coroutineRunnerPrefab.IsValid() ? coroutineRunnerPrefab : fallback;
    _crosspromoRoutineRunner = GetScene().Instantiate(source, &Owner()).GetComponent<CoroutineRunner>();
    _mopubRoutineRunner = GetScene().Instantiate(source, &Owner()).GetComponent<CoroutineRunner>();

    const std::string applicationId = Ctx().Device().BundleId;
    // Made here and not in CreateServices because the production version needs this component's
    // RatingSystemConfig. _builtSet keeps the choice in step with the other managers.
    if (_builtSet == ServiceSet::Production) {
        RatingSystem = std::make_unique<Production::RatingSystem>(RatingSystemConfig, *Sdks->Urls, applicationId);
    } else {
        RatingSystem = std::make_unique<Development::RatingSystem>(*Sdks->Urls, applicationId);
    }
    AppTrackingManager->Initialize(AppTrackingManagerConfig);
    // The handlers capture this, and they are registered in Awake so that they stand before Start
    // initialises the ad SDK and counts the session.
    _subscriptions.push_back(GDPRManager->OnConsentStatusChanged().Subscribe(
        [this](Consent::Status oldStatus, Consent::Status newStatus, bool canCollect) {
            HandleConsentStatusChanged(oldStatus, newStatus, canCollect);
        }));
    _subscriptions.push_back(AdManager->OnSdkInitializedEvent().Subscribe([this](std::string unit) { HandleSdkInitialized(unit); }));
    SessionCounter::DayCountCalculation();
    _subscriptions.push_back(SessionCounter::OnSessionCountChanged.Subscribe([this] { OnSessionChanged(); }));
}

void TransportLayer::Start() {
    if (!_isInstance) {
        return;
    }
    // The ad SDK starts with the consent stored so far; a later answer arrives through
    // HandleConsentStatusChanged.
    AdManager->InitializeMoPub(_mopubRoutineRunner, MoPubAdManagerConfig, ReadConsentFlag());
    AnalyticManager->Initialize();
    AnalyticManager->EnableAnalytics();
    SocialPlatformManager->Initialize(false);
    // OnApplicationPause sets this flag from the authentication state, so sign-in is attempted
    // only for a player recorded as signed in.
    if (SocialPlatformManager->IsLoggedin()) {
        SocialPlatformManager->Authenticate();
    }
    CrashReportManager->Initialize();
    SessionCounter::Start();
}

void TransportLayer::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the live root.
    if (instance == this) {
        instance = nullptr;
    }
}

void TransportLayer::OnApplicationPause(bool paused) {
    if (!_isInstance) {
        return;
    }
    if (paused) {
        SocialPlatformManager->SetIsLoggedin(SocialPlatformManager->IsAuthenticated());
    }
    SessionCounter::OnApplicationPause(paused);
    AnalyticManager->OnApplicationPause(paused);
}

void TransportLayer::InitializeRemoteConfig() {
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (_rCManager.Initialize) {
        _rCManager.Initialize();
    }
}

void TransportLayer::OnSessionChanged() {
    if (_rCManager.InGameFetch) {
        _rCManager.InGameFetch();
    }
}

void TransportLayer::RestartAdEngine() {
    // Static, so it can be called before CreateServices or after DestroyServices; it then does
    // nothing.
    if (AdManager) {
        AdManager->Restart();
    }
}

void TransportLayer::AppStoreClosed() {
    if (AppStoreClosedEvent.HasSubscribers()) {
        AppStoreClosedEvent.Raise();
    }
}

void TransportLayer::HandleConsentStatusChanged(Consent::Status /*oldStatus*/, Consent::Status /*newStatus*/, bool canCollect) {
    // The old flag must be read before the write, or the comparison would never see a change. With
    // false stored and true passed in, TrackUCS(true) is sent; a repeated true finds them equal
    // and only analytics is told again.
    const bool stored = ReadConsentFlag();
    WriteConsentFlag(canCollect);
    if (stored != canCollect) {
        AppTrackingManager->TrackUCS(canCollect);
    }
    AnalyticManager->SetConsentStatus(canCollect);
}

void TransportLayer::HandleSdkInitialized(const std::string& /*adUnitId*/) {
    if (GDPRManager->ShouldShowConsentDialog()) {
        GDPRManager->ShowConsentDialog();
        // The answer comes back through OnConsentStatusChanged, so nothing is stored or reported
        // yet.
        return;
    }
    // No dialog is due but collection is allowed, so the consent is applied directly. Both
    // statuses are placeholders that the handler ignores. If collection is not allowed, the stored
    // flag stays as it was.
    if (GDPRManager->CanCollectPersonalInfo()) {
        HandleConsentStatusChanged(Consent::Status::Unknown, Consent::Status::Unknown, true);
    }
}

} // namespace Vesperline::TransportLayer
