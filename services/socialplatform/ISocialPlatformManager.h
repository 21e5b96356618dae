/*
 * Sets out sign-in, score and achievement calls, with events that carry their outcomes.
 */
#pragma once

#include "engine/events/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vesperline::TransportLayer {

class ISocialPlatformManager {
public:
    virtual ~ISocialPlatformManager() = default;

    virtual Engine::Event<bool>& AuthenticateCallback() = 0;
    // In the production manager the three report events repeat the arguments of the call, followed
    // by whether it was sent, so a listener can match an answer to its report.
    virtual Engine::Event<std::int64_t, std::string, bool>& ReportScoreCalback() = 0;
    virtual Engine::Event<std::string, double, bool>& ReportProgressCallback() = 0;
    virtual Engine::Event<std::string, int, bool>& IncrementAchievementCallback() = 0;
    virtual void Initialize(bool logEnabled) = 0;
    virtual void Authenticate(std::function<void(bool)> callback = {}) = 0;
    virtual bool IsAuthenticated() = 0;
    // Reads the stored flag, which can be true before any sign-in in this run; IsAuthenticated
    // gives the current state.
    virtual bool IsLoggedin() = 0;
    virtual void SetIsLoggedin(bool loggedIn) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardID) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress) = 0;
    virtual void IncrementAchievement(const std::string& achievementID, int steps) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SignOut() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

} // namespace Vesperline::TransportLayer
