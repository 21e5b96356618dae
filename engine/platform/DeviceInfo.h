#pragma once

#include "engine/events/Event.h"

#include <string>

namespace Engine {

class KeyValueStore;
class Random;

// Facts about the device and the application, in one place that tests and
// the command line can override. Defaults describe the game's target phone.
class DeviceInfo {
public:
    enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

    std::string PlatformName = "Android";
    std::string AppVersion = "1.0.0";
    std::string BundleId = "com.moneyarcade.game";
    std::string OperatingSystem = "Android OS 13 / API-33";
    std::string DeviceModel = "Generic Android Phone";
    std::string EngineVersion = "MoneyArcadeEngine 0.1";
    // Stored texts always use the invariant culture; this one is for display.
    std::string Locale = "en-US";
    char DecimalSeparator = '.';

    bool IsAndroid() const { return PlatformName == "Android"; }
    bool IsIos() const { return PlatformName == "IPhonePlayer" || PlatformName == "iOS"; }

    // Generated on first use and kept in the store under "__DEVICE_ID__".
    const std::string& DeviceId(KeyValueStore& store, Random& random);
    void SetDeviceId(std::string id) { _deviceId = std::move(id); }

    NetworkReachability Reachability() const { return _reachability; }
    void SetReachability(NetworkReachability reachability);
    bool IsOnline() const { return _reachability != NetworkReachability::NotReachable; }
    Event<NetworkReachability> ReachabilityChanged;

    static bool ParseReachability(const std::string& text, NetworkReachability& out);

private:
    std::string _deviceId;
    NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

} // namespace Engine
