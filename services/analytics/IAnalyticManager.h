#pragma once

#include "services/analytics/AnalyticTypes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vesperline::TransportLayer {

// Routes analytics events to the three back ends.
class IAnalyticManager {
public:
    virtual ~IAnalyticManager() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() = 0;
    virtual void EnableAnalytics() = 0;
    virtual void DisableAnalytics() = 0;
    virtual bool IsEnabled() = 0;
    virtual void SetConsentStatus(bool consent) = 0;
    virtual void SendEvent(const std::string& eventName, const std::vector<AnalyticPlatform>& platforms) = 0;
    virtual void SendEvent(const std::string& eventName, float value, const std::vector<AnalyticPlatform>& platforms) = 0;
    // The parameter route: Firebase, then Facebook.
    virtual void SendEvent(const std::string& label, const EventParameters& parameters) = 0;
    virtual void SendEvent(const std::string& label, const EventParameters& parameters, float value) = 0;
    virtual void SetCustomDimension(const std::string& label, int value, const std::map<std::string, int>& dimension) = 0;
    virtual void SetCustomDimension01(int value, const std::map<std::string, int>& dimension) = 0;
    virtual void SetCustomDimension02(int value, const std::map<std::string, int>& dimension) = 0;
    virtual void SetCustomDimension03(int value, const std::map<std::string, int>& dimension) = 0;
    virtual void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) = 0;
    virtual void SetUserProperty(const std::string& propertyLabel, const std::string& value) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

// Threshold buckets shared by both implementations: the thresholds are
// ascending; nothing below the first, otherwise the last one not above value.
std::optional<std::string> ChooseDimension(int value, const std::map<std::string, int>& dimension);
std::optional<int> ChooseThreshold(int value, const std::vector<int>& valueList);

} // namespace Vesperline::TransportLayer
