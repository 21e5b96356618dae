/*
 * Brings up a full service layer for one test in stages: assets are loaded, the static
 * TransportLayer is filled, two components are placed in the scene, and the first frame runs
 * before ads are switched on. Tests that want another service set, script or asset content must
 * change it before StartServices, since the root takes its configuration while it is being built.
 * The services live in statics, so each test has to destroy them for the next one to begin empty.
 */
#pragma once

#include "HeadlessFixture.h"
#include "engine/scene/GameObject.h"
#include "sdk/SdkSuite.h"
#include "services/ads/IAdManager.h"
#include "services/ads/TL_AdUtility.h"
#include "services/transportlayer/ServiceAssets.h"
#include "services/transportlayer/TransportLayer.h"
#include "services/transportlayer/TransportLayerUtilityManager.h"

namespace Testing {

namespace TL = Vesperline::TransportLayer;

// The service layer over the SDK stand-ins, with the editor assets of
// assets/services and a mediation script that fills every load after half a
// second and shows ads for two seconds.
class ServiceFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RemoteConfigStarts = 0;
        InGameFetches = 0;
        // A fixed clock keeps dates the same on every run.
        Ctx().Clock().SetManual(Engine::DateTime::FromCivil(2026, 1, 31, 22, 0, 0));
        auto assets = TL::LoadServiceAssets(TL::DefaultServiceAssetsFolder());
        ASSERT_TRUE(assets.IsOk()) << assets.ErrorMessage();
        _assets = std::move(assets).Value();
    }
    void TearDown() override {
        // The services go last, so whatever the base tears down can still reach them.
        HeadlessFixture::TearDown();
        TL::TransportLayer::DestroyServices();
    }

    // Equal minimum and maximum latency leaves no spread, so tests can calculate times: a load
    // asked for at 6 s is filled at 6.5 s, and a step of 2.1 s outlasts a show.
    static Sdk::AdNetworkScript FillingScript() {
        Sdk::AdNetworkScript script;
        script.Default.FillProbability = 1.0;
        script.Default.LatencyMin = 0.5;
        script.Default.LatencyMax = 0.5;
        script.Default.ShowSeconds = 2.0;
        return script;
    }

    void CreateServices(TL::ServiceSet set = TL::ServiceSet::Production, Sdk::AdNetworkScript script = FillingScript()) {
        TL::TransportLayer::CreateServices(Ctx(), TL::ServiceOptions{.Set = set, .AdScript = std::move(script)});
    }

    // Builds the root and the utility manager the way the scene does; their
    // first frame runs on the next step.
    void BuildRoot() {
        // Keeps the set and script a test has already created; the production default applies only
        // when there is none.
        if (!TL::TransportLayer::HasServices()) {
            CreateServices();
        }
        Engine::Scene& scene = GetScene();
        // The configuration is assigned between BeginBuild and EndBuild, so both components are
        // complete before their first frame.
        scene.BeginBuild();
        Engine::GameObject& rootObject = scene.CreateObject("ServiceRoot");
        _root = &rootObject.AddComponent<TL::TransportLayer>();
        _root->AndroidMoPubAdManagerConfig = _assets.AdUnits;
        _root->AdditionalNetworkConfig = _assets.Networks;
        _root->AppTrackingManagerConfig = _assets.AppTracking;
        _root->RatingSystemConfig = _assets.Rating;
        _root->SetRemoteConfigHooks(TL::RemoteConfigHooks{.Initialize = [this] { ++RemoteConfigStarts; },
                                                          .InGameFetch = [this] { ++InGameFetches; }});
        Engine::GameObject& utilityObject = scene.CreateObject("Utility");
        _utility = &utilityObject.AddComponent<TL::TransportLayerUtilityManager>();
        _utility->TL_AppTrackingConfig = _assets.AdGoals;
        scene.EndBuild();
    }

    // Root built, first frame run, ads switched on as the remote defaults do.
    void StartServices(float showGap = 15.0f) {
        // Set before the root exists, so the gap already holds in the first frame.
        TL::TransportLayer::AdTiming().InterstitialShowGap = showGap;
        BuildRoot();
        StepFrames(1);
        TL::TransportLayer::AdManager->SetMopubStatus(true);
    }

    Sdk::SdkSuite& Sdks() { return *TL::TransportLayer::Sdks; }
    Sdk::SimulatedAdMediation& Mediation() { return *Sdks().Ads; }
    // Needs a non-empty list, as front() on an empty one is undefined. A test that clears the
    // interstitial units must not call this.
    const std::string& InterstitialUnit() const { return _assets.AdUnits.InterstitialAdUnits.front().id; }
    const std::string& RewardedUnit() const { return _assets.AdUnits.RewardedAdUnits.front().id; }

    int Count(const std::vector<std::string>& list, const std::string& value) const {
        return static_cast<int>(std::count(list.begin(), list.end(), value));
    }
    static bool HasEvent(const Sdk::AnalyticsBackend& backend, const std::string& name) {
        for (const auto& event : backend.Events()) {
            if (event.Name == name) {
                return true;
            }
        }
        return false;
    }

    TL::ServiceAssets _assets;
    // Both pointers are null until BuildRoot sets them, and the fixture does not delete what they
    // point to.
    TL::TransportLayer* _root = nullptr;
    TL::TransportLayerUtilityManager* _utility = nullptr;
    int RemoteConfigStarts = 0;
    int InGameFetches = 0;
};

} // namespace Testing
