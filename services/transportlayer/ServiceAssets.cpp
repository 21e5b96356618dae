#include "engine/platform/BuildFolders.h"
#include "services/transportlayer/ServiceAssets.h"

#include <fmt/format.h>
#include <set>

namespace Vesperline::TransportLayer {
namespace {

using Engine::Json;

// T has to be named at the call, because it cannot be deduced from a message.
template <typename T>
Engine::Result<T> Fail(std::string message) {
    return Engine::Result<T>::Error(std::move(message));
}

// Reads the listed string fields; any other key is refused, so a typo in the
// editor data is found at start-up rather than by a missing event.
Engine::Status ReadStrings(const Json& json, const std::string& source,
                           std::initializer_list<std::pair<const char*, std::string*>> fields) {
    if (!json.is_object()) {
        return Engine::Status::Error(fmt::format("{}: must be an object", source));
    }
    // Walks the keys of the file rather than the expected fields, which is how unknown keys are
    // found and why an absent field goes unreported. Fields read before a failure stay written, so
    // callers must discard their config on an error, as the parsers below do.
    for (const auto& [key, value] : json.items()) {
        std::string* target = nullptr;
        for (const auto& [name, field] : fields) {
            if (key == name) {
                target = field;
            }
        }
        if (target == nullptr) {
            return Engine::Status::Error(fmt::format("{}: {}: unknown field", source, key));
        }
        if (!value.is_string()) {
            return Engine::Status::Error(fmt::format("{}: {}: must be a string", source, key));
        }
        *target = value.get<std::string>();
    }
    return Engine::OkStatus();
}

// Reads one list of units and keeps its order. seen belongs to the caller and grows here, so ids
// from lists read earlier count too. The first bad entry ends the reading and drops the units
// gathered so far. An empty list is accepted and gives no units.
Engine::Result<std::vector<AdInfo>> ReadUnits(const Json& json, const std::string& where, std::set<std::string>& seen) {
    using R = Engine::Result<std::vector<AdInfo>>;
    if (!json.is_array()) {
        return R::Error(fmt::format("{}: must be a list of ad units", where));
    }
    std::vector<AdInfo> units;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json& entry = json[i];
        // Entries are counted from 0, so the second unit is reported as entry 1.
        const std::string at = fmt::format("{}: entry {}", where, i);
        // The order of the tests matters: the key is looked up only once the entry is known to be
        // an object, and its type is tested only once it is known to be there.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            return R::Error(fmt::format("{}: needs a text \"id\"", at));
        }
        AdInfo info{.name = entry.value("name", ""), .id = entry["id"].get<std::string>()};
        if (entry.contains("name") && !entry["name"].is_string()) {
            return R::Error(fmt::format("{}: \"name\" must be a string", at));
        }
        if (info.id.empty()) {
            return R::Error(fmt::format("{}: \"id\" is empty", at));
        }
        // insert returns false in second when the id is already in the set, so one call both tests
        // and records it.
        if (!seen.insert(info.id).second) {
            return R::Error(fmt::format("{}: ad unit id \"{}\" is used twice", at, info.id));
        }
        units.push_back(std::move(info));
    }
    return R::Ok(std::move(units));
}

Engine::Result<Json> ReadJson(const std::filesystem::path& file) { return Engine::JsonUtil::ParseFile(file); }

} // namespace

Engine::Result<MoPubAdManagerConfig> ParseAdUnits(const Json& json, const std::string& source) {
    if (!json.is_object()) {
        return Fail<MoPubAdManagerConfig>(fmt::format("{}: must be an object", source));
    }
    MoPubAdManagerConfig config;
    // One set serves the four lists, so an id must be unique over the whole file. An id under both
    // InterstitialAdUnits and BannerAdUnits fails in whichever list is read second, though neither
    // repeats it.
    std::set<std::string> seen;
    for (const auto& [key, value] : json.items()) {
        std::vector<AdInfo>* target = nullptr;
        if (key == "InterstitialAdUnits") target = &config.InterstitialAdUnits;
        else if (key == "RewardedAdUnits") target = &config.RewardedAdUnits;
        else if (key == "RichMediaAdUnits") target = &config.RichMediaAdUnits;
        else if (key == "BannerAdUnits") target = &config.BannerAdUnits;
        else return Fail<MoPubAdManagerConfig>(fmt::format("{}: {}: unknown field", source, key));
        // The key becomes part of the location, so a message leads from the file to the list and
        // then to the entry.
        auto units = ReadUnits(value, fmt::format("{}: {}", source, key), seen);
        if (!units) {
            return Fail<MoPubAdManagerConfig>(units.ErrorMessage());
        }
        *target = std::move(units).Value();
    }
    return Engine::Result<MoPubAdManagerConfig>::Ok(std::move(config));
}

Engine::Result<AdditionalNetworkConfig> ParseAdNetworks(const Json& json, const std::string& source) {
    AdditionalNetworkConfig config;
    // The names on the left are the exact, case-sensitive keys of the file. A new text field needs
    // a line here, or its key is refused as unknown.
    const auto status = ReadStrings(json, source,
                                    {{"AdMobAppIdAndroid", &config.AdMobAppIdAndroid},
                                     {"AdMobAppIdIOS", &config.AdMobAppIdIOS},
                                     {"SmaatoPublisherId", &config.SmaatoPublisherId},
                                     {"FyberAppIdAndroid", &config.FyberAppIdAndroid},
                                     {"FyberAppIdIOS", &config.FyberAppIdIOS},
                                     {"TikTokAppKeyAndroid", &config.TikTokAppKeyAndroid},
                                     {"TikTokAppKeyIOS", &config.TikTokAppKeyIOS}});
    if (!status) {
        return Fail<AdditionalNetworkConfig>(status.ErrorMessage());
    }
    return Engine::Result<AdditionalNetworkConfig>::Ok(std::move(config));
}

Engine::Result<AppTrackingManagerConfig> ParseAppTracking(const Json& json, const std::string& source) {
    AppTrackingManagerConfig config;
    const auto status = ReadStrings(json, source,
                                    {{"appToken", &config.appToken},
                                     {"interstitialEventId", &config.interstitialEventId},
                                     {"interstitialOppEventId", &config.interstitialOppEventId},
                                     {"rewardedEventId", &config.rewardedEventId},
                                     {"rewardedOppEventId", &config.rewardedOppEventId},
                                     {"ucsId", &config.ucsId}});
    if (!status) {
        return Fail<AppTrackingManagerConfig>(status.ErrorMessage());
    }
    // ReadStrings accepts empty text, so this field needs a test of its own. The event ids have
    // none and may be empty.
    if (config.appToken.empty()) {
        return Fail<AppTrackingManagerConfig>(fmt::format("{}: appToken: must not be empty", source));
    }
    return Engine::Result<AppTrackingManagerConfig>::Ok(std::move(config));
}

// Does not use ReadStrings because the file mixes texts, whole numbers and a list, each with its
// own limits.
Engine::Result<TL_AppTrackingConfig> ParseAdGoals(const Json& json, const std::string& source) {
    using R = Engine::Result<TL_AppTrackingConfig>;
    if (!json.is_object()) {
        return R::Error(fmt::format("{}: must be an object", source));
    }
    TL_AppTrackingConfig config;
    for (const auto& [key, value] : json.items()) {
        if (key == "AdGoal1ID" || key == "AdGoal2ID" || key == "AdGoal3ID" || key == "RemoteConfigToken") {
            if (!value.is_string()) {
                return R::Error(fmt::format("{}: {}: must be a string", source, key));
            }
            // The last branch takes whatever key is left, so it relies on the test above to let in
            // just these four. A key added there without a branch here would be written to
            // RemoteConfigToken.
            std::string& target = key == "AdGoal1ID"   ? config.AdGoal1ID
                                  : key == "AdGoal2ID" ? config.AdGoal2ID
                                  : key == "AdGoal3ID" ? config.AdGoal3ID
                                                       : config.RemoteConfigToken;
            target = value.get<std::string>();
        } else if (key == "InterstitialPoint" || key == "RewardedPoint") {
            // The type is tested first, so 2.5 is refused before it could be cut to 2. The limits
            // are compared as long long, so 3000000000 is judged at its full size and not after
            // narrowing to int. Both 0 and 1000000 are accepted.
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 1000000) {
                return R::Error(fmt::format("{}: {}: must be a whole number from 0 to 1000000", source, key));
            }
            (key == "InterstitialPoint" ? config.InterstitialPoint : config.RewardedPoint) = value.get<int>();
        } else if (key == "GoalThresholdArray") {
            if (!value.is_array() || value.size() != 3) {
                return R::Error(fmt::format("{}: GoalThresholdArray: must list three thresholds, one per ad goal", source));
            }
            // Cleared because entries are appended below, and the comparison with back() must see
            // only thresholds from this file, not values the struct may start with.
            config.GoalThresholdArray.clear();
            for (std::size_t i = 0; i < value.size(); ++i) {
                // Unlike the points above, 0 is refused here; the accepted range is 1 to
                // 100000000, which also keeps the later read as int in range.
                if (!value[i].is_number_integer() || value[i].get<long long>() <= 0 || value[i].get<long long>() > 100000000) {
                    return R::Error(fmt::format("{}: GoalThresholdArray: entry {}: must be a positive whole number", source, i));
                }
                const int threshold = value[i].get<int>();
                // Equal neighbours are refused too: 100, 200, 300 passes, while 100, 200, 200
                // fails at entry 2 because 200 is not above the stored 200. The empty test lets
                // entry 0 through, when back() would have nothing to return.
                if (!config.GoalThresholdArray.empty() && threshold <= config.GoalThresholdArray.back()) {
                    return R::Error(fmt::format("{}: GoalThresholdArray: entry {}: thresholds must be ascending", source, i));
                }
                config.GoalThresholdArray.push_back(threshold);
            }
        } else {
            return R::Error(fmt::format("{}: {}: unknown field", source, key));
        }
    }
    return R::Ok(std::move(config));
}

Engine::Result<RatingSystemConfig> ParseRating(const Json& json, const std::string& source) {
    RatingSystemConfig config;
    // An empty object passes and leaves appleAppID as it was; a key other than this one is an
    // error.
    const auto status = ReadStrings(json, source, {{"appleAppID", &config.appleAppID}});
    if (!status) {
        return Fail<RatingSystemConfig>(status.ErrorMessage());
    }
    return Engine::Result<RatingSystemConfig>::Ok(std::move(config));
}

// Goes through the files in a fixed order and returns at the first failure, so with two bad files
// only the earlier one is reported. The partly filled assets are dropped then, and a caller never
// receives an incomplete set.
Engine::Result<ServiceAssets> LoadServiceAssets(const std::filesystem::path& folder) {
    using R = Engine::Result<ServiceAssets>;
    ServiceAssets assets;
    // Captures folder by reference, which is fine as the lambda is used only inside this call.
    auto load = [&folder](const char* name) { return ReadJson(folder / name); };
    {
        auto json = load("ad_units.json");
        if (!json) return R::Error(json.ErrorMessage());
        // The full path is passed as the source, so a parser's message says which file to open.
        // The inner braces let json and parsed be declared anew for the next file.
        auto parsed = ParseAdUnits(json.Value(), (folder / "ad_units.json").string());
        if (!parsed) return R::Error(parsed.ErrorMessage());
        assets.AdUnits = std::move(parsed).Value();
    }
    {
        auto json = load("ad_networks.json");
        if (!json) return R::Error(json.ErrorMessage());
        auto parsed = ParseAdNetworks(json.Value(), (folder / "ad_networks.json").string());
        if (!parsed) return R::Error(parsed.ErrorMessage());
        assets.Networks = std::move(parsed).Value();
    }
    {
        auto json = load("app_tracking.json");
        if (!json) return R::Error(json.ErrorMessage());
        auto parsed = ParseAppTracking(json.Value(), (folder / "app_tracking.json").string());
        if (!parsed) return R::Error(parsed.ErrorMessage());
        assets.AppTracking = std::move(parsed).Value();
    }
    {
        auto json = load("ad_goals.json");
        if (!json) return R::Error(json.ErrorMessage());
        auto parsed = ParseAdGoals(json.Value(), (folder / "ad_goals.json").string());
        if (!parsed) return R::Error(parsed.ErrorMessage());
        assets.AdGoals = std::move(parsed).Value();
    }
    {
        auto json = load("rating.json");
        if (!json) return R::Error(json.ErrorMessage());
        auto parsed = ParseRating(json.Value(), (folder / "rating.json").string());
        if (!parsed) return R::Error(parsed.ErrorMessage());
        assets.Rating = std::move(parsed).Value();
    }
    return R::Ok(std::move(assets));
}

std::filesystem::path DefaultServiceAssetsFolder() { return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "services"; }

} // namespace Vesperline::TransportLayer
