/*
 * Runs the fetch cycle and holds the static configuration pointer that the getters read.
 * Initialize waits for the service, then StartStep applies cached or default values, starts the
 * delay timer and sends the fetch. The answer reaches OnFetchCompleted, which retries a failure or
 * leads to UseFetchedConfig, while DelayTrackRoutine races against it and lets the game go on when
 * time is up. Both sides meet in `_delayed` and `_isFetchingCompleted`, so a change to one side
 * has to be checked against the other. FetchingCompleted announces the outcome after the settings
 * were applied.
 */
#include "config/RCManager.h"

#include "config/RCDefaultValues.h"
#include "engine/app/Context.h"
#include "sdk/remoteconfig/AppConfiguration.h"
#include "sdk/remoteconfig/IRemoteConfigService.h"

namespace Config {

using Sdk::RemoteConfig::ConfigRequestStatus;
using Sdk::RemoteConfig::ConfigResponse;

RCManager::RCManager(std::unique_ptr<Sdk::RemoteConfig::IRemoteConfigService> service, Settings settings)
    : _service(std::move(service)), _settings(settings) {}

RCManager::~RCManager() {
    // The configuration belongs to the service, which dies with this object, so the static pointer
    // must not survive it. The comparison leaves a pointer set by another manager alone.
    if (_currentConfig != nullptr && _service && _currentConfig == &_service->AppConfig()) {
        _currentConfig = nullptr;
    }
}

void RCManager::OnDestroy() {
    if (_service && _currentConfig == &_service->AppConfig()) {
        _currentConfig = nullptr;
    }
}

void RCManager::ResetStatics() {
    FetchingCompleted.Clear();
    _isFetchingCompleted = false;
    _currentConfig = nullptr;
    _inCacheConfigId.clear();
    _usingConfigId.clear();
}

void RCManager::Initialize(RCClientSetup clientSetup) {
    if (_initializeCalled) {
        Ctx().GetLog().Warning("RCManager: Initialize called twice; the second call is ignored");
        return;
    }
    _initializeCalled = true;
    _clientSetup = std::move(clientSetup);
    _clientSetup.Bind(Ctx().GetLog(), Ctx().Device().AppVersion);
    RCDefaultValues::LoadOnce(RCDefaultValues::ResourcesFolder(), Ctx().GetLog());

    // The result is ignored: a failed or late fetch counts as completed too, which is what
    // DelayTrackRoutine needs to know.
    _fetchingCompletedFlag = FetchingCompleted.Subscribe([](bool) { _isFetchingCompleted = true; });
    _applySettings = [this](bool isApplyOnStart) {
        // The second argument is isAppResumeApply. The start apply gives (true, false), the first
        // apply after it (false, false), and later ones (false, true), which leave out the game
        // settings. The start apply must not clear the flag, or the first fetched configuration
        // would lose its game settings.
        _clientSetup.ApplyConfiguration(isApplyOnStart, !_isAppStartFetch);
        if (!isApplyOnStart) {
            _isAppStartFetch = false;
        }
    };
    _isRemoteConfigInited = [this] { return _service->IsInitialized(); };
    DoAfterCondition(_isRemoteConfigInited, [this] {
        _configUpdatedSubscription = _service->SettingsUpdated.Subscribe([this](bool updated) { OnConfigUpdated(updated); });
    });
    _service->Initialize();
    _service->AppConfig().SetOrigin(-1);
    // Runs at once if the call to Initialize made the service ready, else on a later frame. Until
    // then `_fetchConfigs` is empty, which is the sign InGameFetch waits on.
    DoAfterCondition(_isRemoteConfigInited, [this] { StartStep(); });
}

void RCManager::StartStep() {
    Sdk::RemoteConfig::AppConfiguration& config = _service->AppConfig();
    Engine::KeyValueStore& store = Ctx().Store();
    // An empty assignment id is taken as "nothing cached from an earlier session": the pointer
    // stays null and the getters return their callers' defaults.
    _isFirstSession = config.AssignmentId().empty();
    _inCacheConfigId = store.GetString(ConfigIdKey, "FirstTime");
    _usingConfigId = _inCacheConfigId;
    _currentConfig = _isFirstSession ? nullptr : &config;
    // Must come before SaveLastLogin, because it measures the days from the stored login. In the
    // reverse order the stored time would be the present one and the count 0.
    OverrideAttributes(_clientSetup);
    SaveLastLogin();
    if (_settings.SetDefaultOrCachedOnStartAlways) {
        _applySettings(true);
    }
    // Subscribed before the fetch is sent, since the service may answer before the fetch call
    // returns.
    RegisterFetchCompleted();
    _fetchConfigs = [this] {
        // Cleared for this fetch, so that the delay routine does not mistake an earlier completion
        // for this one.
        _isFetchingCompleted = false;
        _service->FetchConfigs(_clientSetup.userAttributes.ToJson(), _clientSetup.appAttributes.ToJson());
    };
    // The routine clears `_delayed`, which UseFetchedConfig reads, so it is started ahead of a
    // fetch that may answer within the call.
    StartRoutine(DelayTrackRoutine());
    _configRequestTime = Ctx().Clock().Now();
    _fetchConfigs();
}

void RCManager::InGameFetch() {
    // The start-up session count asks for this fetch in the same frame in
    // which the service may become ready, before the start step has run:
    // waiting for the start step as well makes it a fetch of its own, after
    // the start fetch, rather than nothing.
    // The readiness test is taken as it is now: before Initialize it never
    // holds, and an early call waits for ever.
    DoAfterCondition([this, inited = _isRemoteConfigInited] { return inited() && static_cast<bool>(_fetchConfigs); },
                     [this] { InGameStep(); });
}

void RCManager::InGameStep() {
    _configRequestTime = Ctx().Clock().Now();
    RegisterFetchCompleted();
    StartRoutine(DelayTrackRoutine());
    if (_fetchConfigs) {
        _fetchConfigs();
    }
}

// Fills in the id, the first-session flag and the days; the hours and the ad counts stay as the
// caller of Initialize gave them. With no stored login, or an unreadable one, 0 days are sent.
void RCManager::OverrideAttributes(RCClientSetup& clientSetup) {
    Engine::KeyValueStore& store = Ctx().Store();
    const Engine::DateTime now = Ctx().Clock().Now();
    clientSetup.appAttributes.CurrentConfigID = store.GetString(ConfigIdKey, "FirstTime");
    clientSetup.appAttributes.IsFirstSession = _isFirstSession;
    int days = 0;
    if (store.HasKey(LastLoginKey)) {
        const std::string text = store.GetString(LastLoginKey);
        if (Engine::Result<Engine::DateTime> last = Engine::DateTime::ParseInvariant(text)) {
            days = Engine::DateTime::WholeDaysBetween(last.Value(), now);
        } else {
            Ctx().GetLog().Warning("RCManager: stored last login \"" + text + "\" is unreadable; 0 days are sent");
        }
    }
    clientSetup.appAttributes.DaysPassedFromLastLogin = days;
}

void RCManager::SaveLastLogin() { Ctx().Store().SetString(LastLoginKey, Ctx().Clock().Now().ToInvariantString()); }

// Takes the id from the service's configuration, not from the one in use, so the result of a late
// fetch is recorded as well. The next start reads it back as the cached id.
void RCManager::SaveConfigID() { Ctx().Store().SetString(ConfigIdKey, _service->AppConfig().GetString("ConfigID", "")); }

void RCManager::RegisterFetchCompleted() {
    // One registration at a time: a start fetch and an in-game fetch that
    // overlap must not handle every answer twice.
    if (_fetchCompletedSubscription.IsActive()) {
        return;
    }
    _fetchCompletedSubscription =
        _service->FetchCompleted.Subscribe([this](const ConfigResponse& response) { OnFetchCompleted(response); });
}

void RCManager::UnregisterFetchCompleted() { _fetchCompletedSubscription.Reset(); }

void RCManager::OnConfigUpdated(bool /*updated*/) { _configUpdated = true; }

void RCManager::OnFetchCompleted(const ConfigResponse& response) {
    if (response.Status == ConfigRequestStatus::Success) {
        UnregisterFetchCompleted();
        if (response.AnsweredInPlace && _configUpdated) {
            // A local answer (settings given on this device) is stored
            // before the fetch call returns: waiting a frame and a physics
            // step for it would only hold the first level back.
            UseFetchedConfig();
            return;
        }
        // The handle is kept so that DelayTrackRoutine can stop this wait when the time is up.
        _waitHandle = StartRoutine(WaitUntilUseConfigRoutine([this] { UseFetchedConfig(); }));
        return;
    }
    // The subscription stays in place during retries. With the default of 5, a start fetch that
    // keeps failing is sent 6 times, and then false is raised.
    if (_tryCount < _settings.TryFetchingAgainOnFailCount) {
        ++_tryCount;
        if (_fetchConfigs) {
            _fetchConfigs();
        }
        return;
    }
    UnregisterFetchCompleted();
    FetchingCompleted.Raise(false);
}

void RCManager::UseFetchedConfig() {
    bool result = false;
    // A late answer leaves the pointer and the id in use as they were, because the game was
    // already told to go on. It is still saved and followed by an apply, and false is raised.
    if (!_delayed) {
        // Has to precede the next line, as GetStringSetting reads through this pointer.
        _currentConfig = &_service->AppConfig();
        _usingConfigId = GetStringSetting("ConfigID", "FAILED");
        result = true;
    }
    SaveConfigID();
    _applySettings(false);
    FetchingCompleted.Raise(result);
}

void RCManager::DoAfterCondition(std::function<bool()> condition, std::function<void()> action) {
    if (condition()) {
        action();
        return;
    }
    StartRoutine(DoAfterConditionRoutine(std::move(condition), std::move(action)));
}

// Both functions are taken by value, so they live in the coroutine's frame across the waits;
// references to the caller's objects would dangle. The loop waits first because DoAfterCondition
// has just tested the condition.
Engine::Routine RCManager::DoAfterConditionRoutine(std::function<bool()> condition, std::function<void()> action) {
    // Tested once per frame. (A plain loop: GCC 12 may destroy an awaited
    // Wait::Until temporary twice, which frees a condition that keeps state
    // of its own twice.)
    do {
        co_await Engine::Wait::NextFrame{};
    } while (!condition());
    action();
}

// Limits how long the game waits for a fetch. With the default 2 seconds, a configuration used
// after 1.5 ends this routine quietly. If it is still missing at 2, false is raised and `_delayed`
// marks a later answer as late.
Engine::Routine RCManager::DelayTrackRoutine() {
    _delayed = false;
    co_await Engine::Wait::RealSeconds{_settings.AcceptableDelayTimeForFetchingConfig};
    if (_isFetchingCompleted) {
        co_return;
    }
    _delayed = true;
    // Nothing was applied at the start in this mode, so the fetch is given up, including a pending
    // wait, and the values at hand are applied now. In the other mode the subscription stays, and
    // a late answer can still be saved for the next start.
    if (!_settings.SetDefaultOrCachedOnStartAlways) {
        UnregisterFetchCompleted();
        if (_waitHandle) {
            StopRoutine(_waitHandle);
            _waitHandle = {};
        }
        _applySettings(false);
    }
    FetchingCompleted.Raise(false);
}

Engine::Routine RCManager::WaitUntilUseConfigRoutine(std::function<void()> action) {
    // Success and the settings update are separate events; waiting on the flag makes their order
    // irrelevant. This condition captures just `this`, so the note in DoAfterConditionRoutine
    // about conditions with state of their own does not concern it.
    co_await Engine::Wait::Until{[this] { return _configUpdated; }};
    co_await Engine::Wait::FixedStep{};
    action();
}

// Static like the getters below, so RCClientSetup can read settings without holding a manager. The
// null test in each makes them usable before the start step and after the manager is gone.
std::string RCManager::GetStringSetting(std::string_view key, std::string_view defaultValue) {
    return _currentConfig == nullptr ? std::string(defaultValue) : _currentConfig->GetString(key, defaultValue);
}
std::optional<std::string> RCManager::GetStringOnlySetting(std::string_view key, std::string_view consequence) {
    return _currentConfig == nullptr ? std::nullopt : _currentConfig->GetStringOnly(key, consequence);
}
int RCManager::GetIntSetting(std::string_view key, int defaultValue) {
    return _currentConfig == nullptr ? defaultValue : _currentConfig->GetInt(key, defaultValue);
}
float RCManager::GetFloatSetting(std::string_view key, float defaultValue) {
    return _currentConfig == nullptr ? defaultValue : _currentConfig->GetFloat(key, defaultValue);
}
bool RCManager::GetBoolSetting(std::string_view key, bool defaultValue) {
    return _currentConfig == nullptr ? defaultValue : _currentConfig->GetBool(key, defaultValue);
}
std::int64_t RCManager::GetLongSetting(std::string_view key, std::int64_t defaultValue) {
    return _currentConfig == nullptr ? defaultValue : _currentConfig->GetLong(key, defaultValue);
}

} // namespace Config
