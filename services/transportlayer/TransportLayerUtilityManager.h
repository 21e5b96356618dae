#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "services/ads/AdTypes.h"
#include "services/apptracking/AppTrackingConfigs.h"

#include <string>
#include <vector>

namespace Vesperline::TransportLayer {

// Wires the game-facing ad utilities to the ad facade, asks for the first
// ads and runs the interstitial gap timer (unscaled time).
class TransportLayerUtilityManager final : public Engine::Component {
public:
    static TransportLayerUtilityManager* Instance() { return instance; }

    // Editor-set ad-goal asset (assets/services/ad_goals.json).
    ::Vesperline::TransportLayer::TL_AppTrackingConfig TL_AppTrackingConfig;

    bool CanShowInterstitial() const;
    void HandleInterstitialAdShow(const std::string& unitId, AdResult result);
    float InterstitialWaitTimer() const { return interstitalWaitTimer; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine InterstitialGapController();

    static inline TransportLayerUtilityManager* instance = nullptr;
    float interstitalWaitTimer = 0.0f;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vesperline::TransportLayer
