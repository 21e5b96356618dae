/*
 * Keeps sign-in state, a best score and call counters in memory, so that code using a social
 * platform can run and be observed locally. Requests with a callback change state on the queue,
 * while the plain setters and SignOut act at once.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class MainThreadQueue;
}

namespace Sdk {

// A local social profile: sign-in, score and achievement reports answer on
// the next frame through the main-thread queue, as a platform service would.
class SocialPlatformSdk {
public:
    // The queue is held by reference and must outlive this object.
    explicit SocialPlatformSdk(Engine::MainThreadQueue& mainThread) : _mainThread(mainThread) {}

    void SetDebugLogging(bool enabled) { _debugLogging = enabled; }
    void Activate() { _active = true; }
    bool IsActive() const { return _active; }
    bool IsAuthenticated() const { return _authenticated; }

    // Scripted answer of the sign-in dialog.
    void SetSignInSucceeds(bool succeeds) { _signInSucceeds = succeeds; }
    void Authenticate(std::function<void(bool)> done);
    void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done);
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done);
    void IncrementAchievement(const std::string& achievementId, int steps, std::function<void(bool)> done);
    // Nothing is displayed; the call is only counted, as for achievements below.
    void ShowLeaderboards() { ++_leaderboardsShown; }
    void ShowAchievements() { ++_achievementsShown; }
    // Takes effect immediately, so an Authenticate still queued can sign the profile in again
    // afterwards.
    void SignOut() { _authenticated = false; }

    int SignInRequests() const { return _signInRequests; }
    int LeaderboardsShown() const { return _leaderboardsShown; }
    int AchievementsShown() const { return _achievementsShown; }
    std::int64_t BestScore() const { return _bestScore; }

private:
    Engine::MainThreadQueue& _mainThread;
    bool _debugLogging = false;
    bool _active = false;
    bool _authenticated = false;
    bool _signInSucceeds = true;
    int _signInRequests = 0;
    int _leaderboardsShown = 0;
    int _achievementsShown = 0;
    // Starts at 0 and only grows, so a score of -5 leaves it at 0.
    std::int64_t _bestScore = 0;
};

} // namespace Sdk
