/*
 * Turns the configuration that RCManager's getters read into settings records and hands them out
 * through static events. ApplyConfiguration runs in a fixed order: game settings, ad settings,
 * configuration tag, ad engine restart; its two flags leave out the first or the third step. The
 * restart comes last so that it finds the new ad parameters already delivered. Optional fields in
 * the game record separate "set this" from "leave the game as it is". Bind supplies the log and
 * the version, and belongs before the first apply.
 */
#include "config/RCClientSetup.h"

#include "config/RCDefaultValues.h"
#include "config/RCManager.h"
#include "config/Utilities.h"
#include "engine/log/Log.h"
#include "game/core/LevelIDs.h"

namespace Config {
namespace {

// Used before Bind; nothing is written to the console from it.
Engine::Log& FallbackLog() {
    // The lambda runs once, on the first call, so the console level is already off before a caller
    // can write to this log.
    static Engine::Log log = [] {
        Engine::Log l;
        l.SetConsoleLevel(Engine::Log::Level::Off);
        return l;
    }();
    return log;
}

} // namespace

nlohmann::ordered_json AppAttributes::ToJson() const {
    // An ordered_json keeps insertion order where the plain json type sorts its keys, so moving a
    // line below changes the order of the result.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["CurrentConfigID"] = CurrentConfigID;
    json["DaysPassedFromLastLogin"] = DaysPassedFromLastLogin;
    json["IsFirstSession"] = IsFirstSession;
    json["TotalSpentHoursInGame"] = TotalSpentHoursInGame;
    json["TotalInterstitialShown"] = TotalInterstitialShown;
    json["TotalRewardedShown"] = TotalRewardedShown;
    return json;
}

void RCClientSetup::Bind(Engine::Log& log, std::string appVersion) {
    // Kept as a bare pointer: the log has to outlive this object and its copies.
    _log = &log;
    _appVersion = std::move(appVersion);
}

void RCClientSetup::ClearEvents() {
    GameSettingsApplied.Clear();
    AdParametersApplied.Clear();
    ConfigTagReported.Clear();
    AdEngineRestartRequested.Clear();
}

void RCClientSetup::ApplyConfiguration(bool isStartupApply, bool isAppResumeApply) {
    Engine::Log& log = _log != nullptr ? *_log : FallbackLog();
    // RCManager passes true for fetches after the first one, so these refresh the ads without
    // touching values such as the level order.
    if (!isAppResumeApply) {
        ApplySettingsOnApplicationStart();
    }
    RemoteAdSettings ad;
    // Lists come as texts; any other kind counts as empty.
    constexpr std::string_view DefaultsUsed = "the defaults are used";
    // A missing key, a value of another kind and an empty text all become "" here and select the
    // list from RCDefaultValues. A partly bad text is not replaced as a whole: "3,x,20" gives 3,
    // 0, 20 and a logged message.
    const std::string interstitialGaps = RCManager::GetStringOnlySetting("InterstitialRequestGaps", DefaultsUsed).value_or("");
    ad.InterstitialRequestGaps = interstitialGaps.empty() ? RCDefaultValues::InterstitialRequestGaps()
                                                          : Utilities::CSVToIntegerArray(interstitialGaps, log);
    const std::string rewardedGaps = RCManager::GetStringOnlySetting("RewardedRequestGaps", DefaultsUsed).value_or("");
    ad.RewardedRequestGaps = rewardedGaps.empty() ? RCDefaultValues::RewardedRequestGaps()
                                                  : Utilities::CSVToIntegerArray(rewardedGaps, log);
    // Stored first and read back on the next line, so the record and RCDefaultValues hold the same
    // gap.
    RCDefaultValues::SetInterstitialShowGap(RCManager::GetIntSetting("InterstitialShowGap", 15));
    ad.InterstitialShowGap = RCDefaultValues::InterstitialShowGap();
    ad.IsMopubEnabled = RCManager::GetBoolSetting("IsMopubEnabled", RCDefaultValues::IsMopubEnabled());
    AdParametersApplied.Raise(ad);

    // RCManager's start apply runs before its first fetch, so there is no fetch result to report
    // yet.
    if (!isStartupApply) {
        ConfigTagReport report;
        report.AnalyticsEventName = "ConfigTag";
        report.AnalyticsParameters = {{"InCacheConfig", RCManager::InCacheConfigId()},
                                      {"AppliedConfig", RCManager::UsingConfigId()}};
        report.AttributionCallbackParameters = {{"CT", RCManager::UsingConfigId()}, {"AV", _appVersion}};
        ConfigTagReported.Raise(report);
    }
    AdEngineRestartRequested.Raise();
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
    Engine::Log& log = _log != nullptr ? *_log : FallbackLog();
    RemoteGameSettings settings;

    // Lists come as texts; a number or boolean in their place is refused and
    // the list in force stays, as for an empty one.
    constexpr std::string_view PreviousKept = "the previous value is kept";
    const std::string levelOrder = RCManager::GetStringOnlySetting("LevelOrder", PreviousKept).value_or("");
    if (!levelOrder.empty()) {
        // All or nothing: ids are gathered aside and moved into the record after the last name was
        // recognised. One unknown name among twenty leaves LevelOrder unset, and the game keeps
        // its current order.
        std::vector<int> ids;
        bool allKnown = true;
        for (const std::string& name : Utilities::CSVToStringArray(levelOrder)) {
            // The one parser of level identifiers, the command line's too.
            const auto id = GameMechBehaviours::Level::Enums::ParseLevelID(name);
            if (!id) {
                allKnown = false;
                break;
            }
            ids.push_back(static_cast<int>(*id));
        }
        if (allKnown) {
            settings.LevelOrder = std::move(ids);
        } else {
            log.Error("Remote LevelIDs are mismatched! Please Try Updating The Application");
        }
    }

    const auto readList = [PreviousKept](const char* key, std::optional<std::vector<std::string>>& out) {
        const std::string text = RCManager::GetStringOnlySetting(key, PreviousKept).value_or("");
        if (!text.empty()) {
            out = Utilities::CSVToStringArray(text);
        }
    };
    readList("MoneyBubbleGames", settings.MoneyBubbleGames);
    readList("KeyBubbleGames", settings.KeyBubbleGames);
    readList("TutorialHandGames", settings.TutorialHandGames);

    const auto readCount = [](const char* key, std::optional<int>& out) {
        // -1 stands for "no value": a missing key or a negative number leaves the optional unset,
        // while 0 is a real count and is passed on.
        const int value = RCManager::GetIntSetting(key, -1);
        if (value >= 0) {
            out = value;
        }
    };
    readCount("WheelTurnCount", settings.WheelTurnCount);
    readCount("RateUsShowInEachXCall", settings.RateUsShowInEachXCall);
    readCount("ShowRateUsAfterLevel", settings.ShowRateUsAfterLevel);

    // These two have no "keep" case: without a remote value, false and 0 are sent and replace what
    // the game had.
    settings.DescriptionStatus = RCManager::GetBoolSetting("GameDescriptions", false);
    settings.AdShowDelay = RCManager::GetFloatSetting("AdShowDelay", 0.0f);
    GameSettingsApplied.Raise(settings);
}

} // namespace Config
