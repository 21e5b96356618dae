/*
 * Passes sign-in, reports and screens to the platform SDK and turns its answers into events. The
 * SDK holds the current sign-in state, while the stored flag only decides whether Initialize signs
 * in by itself. Answers come through lambdas that check _alive before they touch the manager.
 */
#include "services/socialplatform/production/SocialPlatformManager.h"

#include "sdk/social/SocialPlatformSdk.h"
#include "services/socialplatform/SocialLoginFlag.h"

namespace Vesperline::TransportLayer::Production {

void SocialPlatformManager::Initialize(bool logEnabled) {
    _sdk.SetDebugLogging(logEnabled);
    _sdk.Activate();
    if (IsLoggedin()) {
        Authenticate();
    }
}

void SocialPlatformManager::Authenticate(std::function<void(bool)> callback) {
    // When already signed in, neither the event nor the callback runs.
    if (IsAuthenticated()) {
        return;
    }
    // The lambda holds a weak pointer, so it does not keep _alive in being. Once the manager is
    // destroyed the pointer has expired, and the test must come before any use of this.
    std::weak_ptr<int> alive = _alive;
    _sdk.Authenticate([this, alive, callback = std::move(callback)](bool success) {
        if (alive.expired()) {
            return;
        }
        // A failed sign-in leaves the stored flag as it was.
        if (success) {
            SetIsLoggedin(true);
        }
        // The flag is stored by now, so listeners already read the new value. They hear the
        // outcome before the caller's own callback does, and both also hear of a failure.
        _authenticate.Raise(success);
        if (callback) {
            callback(success);
        }
    });
}

bool SocialPlatformManager::IsAuthenticated() { return _sdk.IsAuthenticated(); }
bool SocialPlatformManager::IsLoggedin() { return ReadSocialLoginFlag(); }
void SocialPlatformManager::SetIsLoggedin(bool loggedIn) { WriteSocialLoginFlag(loggedIn); }

void SocialPlatformManager::ReportScore(std::int64_t score, const std::string& boardID) {
    // Signed out, the report is dropped: it is not queued and no event is raised.
    if (!IsAuthenticated()) {
        return;
    }
    std::weak_ptr<int> alive = _alive;
    // score and boardID are captured by value because the answer may come after this call has
    // returned.
    _sdk.ReportScore(score, boardID, [this, alive, score, boardID](bool sent) {
        if (!alive.expired()) {
            _reportScore.Raise(score, boardID, sent);
        }
    });
}

void SocialPlatformManager::ReportProgress(const std::string& achievementID, double progress) {
    if (!IsAuthenticated()) {
        return;
    }
    std::weak_ptr<int> alive = _alive;
    _sdk.ReportProgress(achievementID, progress, [this, alive, achievementID, progress](bool sent) {
        if (!alive.expired()) {
            _reportProgress.Raise(achievementID, progress, sent);
        }
    });
}

void SocialPlatformManager::IncrementAchievement(const std::string& achievementID, int steps) {
    if (!IsAuthenticated()) {
        return;
    }
    std::weak_ptr<int> alive = _alive;
    _sdk.IncrementAchievement(achievementID, steps, [this, alive, achievementID, steps](bool sent) {
        if (!alive.expired()) {
            _incrementAchievement.Raise(achievementID, steps, sent);
        }
    });
}

void SocialPlatformManager::ShowLeaderboards() {
    if (IsAuthenticated()) {
        _sdk.ShowLeaderboards();
        return;
    }
    // The signed-in case is dealt with above because Authenticate would return without running
    // this lambda. Capturing plain this is enough here, as Authenticate runs the callback only
    // after its own _alive check.
    Authenticate([this](bool success) {
        if (success) {
            _sdk.ShowLeaderboards();
        }
    });
}

void SocialPlatformManager::ShowAchievements() {
    if (IsAuthenticated()) {
        _sdk.ShowAchievements();
        return;
    }
    Authenticate([this](bool success) {
        if (success) {
            _sdk.ShowAchievements();
        }
    });
}

void SocialPlatformManager::SignOut() { _sdk.SignOut(); }

void SocialPlatformManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Overwrites the flag with the current state, so a player who signed out is not signed in
        // again by the next Initialize. Resuming changes nothing.
        SetIsLoggedin(IsAuthenticated());
    }
}

} // namespace Vesperline::TransportLayer::Production
