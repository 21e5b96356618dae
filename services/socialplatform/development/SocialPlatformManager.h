/*
 * Imitates a social platform in memory, with only the login flag kept in the store. Initialize
 * signs in by itself when the flag says so, and a sign-in sets the state, stores the flag and
 * raises the event within the same call. Pausing copies the current state back to the flag, which
 * the next Initialize reads.
 */
#pragma once

#include "services/socialplatform/ISocialPlatformManager.h"
#include "services/socialplatform/SocialLoginFlag.h"

namespace Vesperline::TransportLayer::Development {

// A sign-in when not yet authenticated succeeds at once and stores the flag;
// reports and screens do nothing.
class SocialPlatformManager final : public ISocialPlatformManager {
public:
    Engine::Event<bool>& AuthenticateCallback() override { return _authenticate; }
    Engine::Event<std::int64_t, std::string, bool>& ReportScoreCalback() override { return _reportScore; }
    Engine::Event<std::string, double, bool>& ReportProgressCallback() override { return _reportProgress; }
    Engine::Event<std::string, int, bool>& IncrementAchievementCallback() override { return _incrementAchievement; }
    void Initialize(bool) override {
        // With the flag at 0 the player stays signed out until Authenticate is called. With 1 the
        // event is raised inside Initialize, so a listener has to subscribe before it.
        if (IsLoggedin()) {
            Authenticate();
        }
    }
    void Authenticate(std::function<void(bool)> /*callback*/ = {}) override {
        if (_authenticated) {
            return;
        }
        // Set before the event is raised, so a listener that calls Authenticate again returns at
        // once.
        _authenticated = true;
        SetIsLoggedin(true);
        _authenticate.Raise(true);
    }
    bool IsAuthenticated() override { return _authenticated; }
    bool IsLoggedin() override { return ReadSocialLoginFlag(); }
    void SetIsLoggedin(bool loggedIn) override { WriteSocialLoginFlag(loggedIn); }
    void ReportScore(std::int64_t, const std::string&) override {}
    void ReportProgress(const std::string&, double) override {}
    void IncrementAchievement(const std::string&, int) override {}
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
    // Leaves the stored flag alone; the next pause writes it as 0.
    void SignOut() override { _authenticated = false; }
    void OnApplicationPause(bool paused) override {
        if (paused) {
            SetIsLoggedin(_authenticated);
        }
    }

private:
    bool _authenticated = false;
    Engine::Event<bool> _authenticate;
    // This and the two events below can be subscribed to but are not raised by this class.
    Engine::Event<std::int64_t, std::string, bool> _reportScore;
    Engine::Event<std::string, double, bool> _reportProgress;
    Engine::Event<std::string, int, bool> _incrementAchievement;
};

} // namespace Vesperline::TransportLayer::Development
