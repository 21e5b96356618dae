/*
 * Turns the JSON script of the simulated ad network into an AdNetworkScript, checking each setting
 * on the way. LoadAdNetworkScript reads the file and hands it to ParseAdNetworkScript, which uses
 * ParseUnit for the default behaviour and for each ad unit. The first problem ends the parse with
 * an error that names the source and the setting, so a caller never gets a half-filled script.
 */
#include "sdk/ads/AdNetworkScript.h"

#include <fmt/format.h>

namespace Sdk {
namespace {

using Engine::Json;

// The unit comes in by value as the starting point, and only the keys present in the JSON replace
// its fields. The where text grows on the way down, so a message reads like "ads.json:
// default.fill: must be a number".
Engine::Result<AdUnitBehaviour> ParseUnit(const Json& json, AdUnitBehaviour unit, const std::string& where) {
    using R = Engine::Result<AdUnitBehaviour>;
    if (!json.is_object()) {
        return R::Error(fmt::format("{}: must be an object", where));
    }
    for (const auto& [key, value] : json.items()) {
        const std::string at = fmt::format("{}.{}", where, key);
        if (key == "fill" || key == "latencyMin" || key == "latencyMax" || key == "showSeconds" ||
            key == "showFailure" || key == "closeEarly" || key == "expireSeconds" || key == "networkResponseShare") {
            if (!value.is_number()) {
                return R::Error(fmt::format("{}: must be a number", at));
            }
            const double number = value.get<double>();
            // Probabilities and shares must lie in 0 to 1, while times only have to be
            // non-negative: a showSeconds of 30 passes, but a fill of 1.5 or a latencyMin of -1 is
            // refused.
            const bool probability =
                key == "fill" || key == "showFailure" || key == "closeEarly" || key == "networkResponseShare";
            if (number < 0.0 || (probability && number > 1.0)) {
                return R::Error(fmt::format("{}: {} is out of range", at, number));
            }
            if (key == "fill") unit.FillProbability = number;
            if (key == "latencyMin") unit.LatencyMin = number;
            if (key == "latencyMax") unit.LatencyMax = number;
            if (key == "showSeconds") unit.ShowSeconds = number;
            if (key == "showFailure") unit.ShowFailureProbability = number;
            if (key == "closeEarly") unit.CloseEarlyProbability = number;
            if (key == "expireSeconds") unit.ExpireSeconds = number;
            if (key == "networkResponseShare") unit.NetworkResponseShare = number;
        } else if (key == "failureText" || key == "offlineFailureText" || key == "busyFailureText") {
            if (!value.is_string()) {
                return R::Error(fmt::format("{}: must be a string", at));
            }
            // The reference picks the field to write; the branch condition has already limited the
            // key to these three.
            std::string& text = key == "failureText"          ? unit.FailureText
                                : key == "offlineFailureText" ? unit.OfflineFailureText
                                                              : unit.BusyFailureText;
            text = value.get<std::string>();
        } else if (key == "neverAnswers") {
            if (!value.is_boolean()) {
                return R::Error(fmt::format("{}: must be true or false", at));
            }
            unit.NeverAnswers = value.get<bool>();
        } else {
            return R::Error(fmt::format("{}: unknown setting", at));
        }
    }
    // Checked after the loop because the keys may come in any order and either bound may be
    // inherited. With the built-in range of 0.5 to 2.0, a unit that sets only latencyMin to 3
    // fails here, as its latencyMax is still 2.0.
    if (unit.LatencyMax < unit.LatencyMin) {
        return R::Error(fmt::format("{}: latencyMax is below latencyMin", where));
    }
    return R::Ok(std::move(unit));
}

} // namespace

Engine::Result<AdNetworkScript> ParseAdNetworkScript(const Json& json, const std::string& source) {
    using R = Engine::Result<AdNetworkScript>;
    if (!json.is_object()) {
        return R::Error(fmt::format("{}: must be an object", source));
    }
    AdNetworkScript script;
    // Read ahead of the other keys, wherever it stands in the file, because each unit starts from
    // a copy of it. If default sets fill to 0.5 and a unit sets only latencyMax to 3, that unit
    // gets fill 0.5 and latencyMax 3.
    if (const auto it = json.find("default"); it != json.end()) {
        auto unit = ParseUnit(*it, script.Default, source + ": default");
        if (!unit) {
            // The message already carries the source and the path of the setting, so it is passed
            // on unchanged.
            return R::Error(unit.ErrorMessage());
        }
        script.Default = std::move(unit).Value();
    }
    for (const auto& [key, value] : json.items()) {
        if (key == "default") {
            continue;
        }
        if (key == "units") {
            if (!value.is_object()) {
                return R::Error(fmt::format("{}: units: must be an object of ad unit ids", source));
            }
            for (const auto& [unitId, unitJson] : value.items()) {
                auto unit = ParseUnit(unitJson, script.Default, fmt::format("{}: units.{}", source, unitId));
                if (!unit) {
                    return R::Error(unit.ErrorMessage());
                }
                script.Units[unitId] = std::move(unit).Value();
            }
        } else if (key == "throwing") {
            if (!value.is_array()) {
                return R::Error(fmt::format("{}: throwing: must be a list of call names", source));
            }
            for (const auto& name : value) {
                if (!name.is_string()) {
                    return R::Error(fmt::format("{}: throwing: every entry must be a string", source));
                }
                // The names are not compared with the real SDK calls, so a misspelt one is
                // accepted here. Repeated names collapse in the set.
                script.ThrowingCalls.insert(name.get<std::string>());
            }
        } else if (key == "bannerHeight") {
            // Zero is refused too, unlike the unit settings, where it is allowed.
            if (!value.is_number() || value.get<double>() <= 0.0) {
                return R::Error(fmt::format("{}: bannerHeight: must be a positive number", source));
            }
            script.BannerHeight = value.get<float>();
        } else if (key == "consent") {
            if (!value.is_object()) {
                return R::Error(fmt::format("{}: consent: must be an object", source));
            }
            for (const auto& [ckey, cvalue] : value.items()) {
                const std::string at = fmt::format("{}: consent.{}", source, ckey);
                // Null is a value of its own here: it empties the optional, whereas leaving the
                // key out keeps the default of true. For the other consent keys null fails the
                // boolean check below.
                if (ckey == "gdprApplies" && cvalue.is_null()) {
                    script.Consent.GdprApplies.reset();
                    continue;
                }
                if (!cvalue.is_boolean()) {
                    return R::Error(fmt::format("{}: must be true or false", at));
                }
                const bool flag = cvalue.get<bool>();
                if (ckey == "gdprApplies") script.Consent.GdprApplies = flag;
                else if (ckey == "shouldShowDialog") script.Consent.ShouldShowDialog = flag;
                else if (ckey == "dialogLoadFails") script.Consent.DialogLoadFails = flag;
                else if (ckey == "playerConsents") script.Consent.PlayerConsents = flag;
                else if (ckey == "remembered") script.Consent.Remembered = flag;
                else return R::Error(fmt::format("{}: unknown setting", at));
            }
        } else {
            return R::Error(fmt::format("{}: {}: unknown setting", source, key));
        }
    }
    return R::Ok(std::move(script));
}

// A file that cannot be parsed returns the JSON reader's own message. Otherwise the file's path
// becomes the source that starts each later error.
Engine::Result<AdNetworkScript> LoadAdNetworkScript(const std::filesystem::path& file) {
    auto json = Engine::JsonUtil::ParseFile(file);
    if (!json) {
        return Engine::Result<AdNetworkScript>::Error(json.ErrorMessage());
    }
    return ParseAdNetworkScript(json.Value(), file.string());
}

} // namespace Sdk
