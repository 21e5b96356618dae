#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "services/ads/AdTypes.h"
#include "services/apptracking/AppTrackingConfigs.h"
#include "services/rating/IRatingSystem.h"

#include <filesystem>

namespace Vesperline::TransportLayer {

// The editor-set service assets, read from assets/services/ at start-up.
struct ServiceAssets {
    MoPubAdManagerConfig AdUnits;
    AdditionalNetworkConfig Networks;
    AppTrackingManagerConfig AppTracking;
    TL_AppTrackingConfig AdGoals;
    RatingSystemConfig Rating;
};

// Each parser names the file and the field it failed at.
Engine::Result<MoPubAdManagerConfig> ParseAdUnits(const Engine::Json& json, const std::string& source);
Engine::Result<AdditionalNetworkConfig> ParseAdNetworks(const Engine::Json& json, const std::string& source);
Engine::Result<AppTrackingManagerConfig> ParseAppTracking(const Engine::Json& json, const std::string& source);
Engine::Result<TL_AppTrackingConfig> ParseAdGoals(const Engine::Json& json, const std::string& source);
Engine::Result<RatingSystemConfig> ParseRating(const Engine::Json& json, const std::string& source);

// ad_units.json, ad_networks.json, app_tracking.json, ad_goals.json, rating.json.
Engine::Result<ServiceAssets> LoadServiceAssets(const std::filesystem::path& folder);
// The folder of the source tree's assets/services.
std::filesystem::path DefaultServiceAssetsFolder();

} // namespace Vesperline::TransportLayer
