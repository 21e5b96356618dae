/*
 * Keeps the state of an analytics manager with no back end behind it: two flags and the last
 * bucket. Initialize and EnableAnalytics may come in either order, and the platform-list events
 * complain about an empty list once both have run. Events with parameters, consent and pause have
 * empty bodies. The threshold setters leave their result for LastBucket to read.
 */
#pragma once

#include "services/analytics/IAnalyticManager.h"

namespace Engine {
class Log;
}

namespace Vesperline::TransportLayer::Development {

// Checks the same conditions with the same error texts; sends nothing.
class AnalyticManager final : public IAnalyticManager {
public:
    // The log is kept by reference and must outlive the manager.
    explicit AnalyticManager(Engine::Log& log) : _log(log) {}

    // Takes effect at once, as there is no SDK to wait for; no method here sets the flag back.
    void Initialize() override { isInitialized = true; }
    bool IsInitialized() override { return isInitialized; }
    void EnableAnalytics() override { isEnabled = true; }
    void DisableAnalytics() override { isEnabled = false; }
    bool IsEnabled() override { return isEnabled; }
    void SetConsentStatus(bool) override {}
    void SendEvent(const std::string& eventName, const std::vector<AnalyticPlatform>& platforms) override;
    void SendEvent(const std::string& eventName, float value, const std::vector<AnalyticPlatform>& platforms) override;
    void SendEvent(const std::string&, const EventParameters&) override {}
    void SendEvent(const std::string&, const EventParameters&, float) override {}
    void SetCustomDimension(const std::string& label, int value, const std::map<std::string, int>& dimension) override;
    void SetCustomDimension01(int, const std::map<std::string, int>&) override {}
    void SetCustomDimension02(int, const std::map<std::string, int>&) override {}
    void SetCustomDimension03(int, const std::map<std::string, int>&) override {}
    void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) override;
    // The text form needs no threshold choice, so it leaves _lastBucket as it was.
    void SetUserProperty(const std::string&, const std::string&) override {}
    void OnApplicationPause(bool) override {}

    // The bucket the last setter worked out (for tools and tests).
    const std::string& LastBucket() const { return _lastBucket; }

private:
    Engine::Log& _log;
    bool isEnabled = false;
    bool isInitialized = false;
    // Holds a dimension's key or a threshold in digits, depending on which setter ran last.
    std::string _lastBucket;
};

} // namespace Vesperline::TransportLayer::Development
