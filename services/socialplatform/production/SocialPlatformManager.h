/*
 * Declares the manager that stands between the game and the social SDK. It holds the SDK by
 * reference, owns the events it hands out, and keeps a lifetime token for answers that arrive
 * late. Initialize should come first, since it activates the SDK that the other calls rely on.
 */
#pragma once

#include "services/socialplatform/ISocialPlatformManager.h"

#include <memory>

namespace Sdk {
class SocialPlatformSdk;
}

namespace Vesperline::TransportLayer::Production {

// Social sign-in, leaderboards and achievements over the platform service.
class SocialPlatformManager final : public ISocialPlatformManager {
public:
    explicit SocialPlatformManager(Sdk::SocialPlatformSdk& sdk) : _sdk(sdk) {}

    // Returns the member itself, so the reference must not be used after the manager is gone.
    Engine::Event<bool>& AuthenticateCallback() override { return _authenticate; }
    Engine::Event<std::int64_t, std::string, bool>& ReportScoreCalback() override { return _reportScore; }
    Engine::Event<std::string, double, bool>& ReportProgressCallback() override { return _reportProgress; }
    Engine::Event<std::string, int, bool>& IncrementAchievementCallback() override { return _incrementAchievement; }
    void Initialize(bool logEnabled) override;
    // The callback may be left empty; it is tested before it is called.
    void Authenticate(std::function<void(bool)> callback = {}) override;
    bool IsAuthenticated() override;
    bool IsLoggedin() override;
    void SetIsLoggedin(bool loggedIn) override;
    void ReportScore(std::int64_t score, const std::string& boardID) override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void IncrementAchievement(const std::string& achievementID, int steps) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override;
    void OnApplicationPause(bool paused) override;

private:
    // Not owned; the SDK must outlive the manager.
    Sdk::SocialPlatformSdk& _sdk;
    // Answers arriving after the manager is gone are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    // Raised with true or false for each sign-in answer that arrives while the manager lives,
    // whichever method asked for the sign-in.
    Engine::Event<bool> _authenticate;
    Engine::Event<std::int64_t, std::string, bool> _reportScore;
    Engine::Event<std::string, double, bool> _reportProgress;
    Engine::Event<std::string, int, bool> _incrementAchievement;
};

} // namespace Vesperline::TransportLayer::Production
