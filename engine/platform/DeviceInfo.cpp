/*
 * Keeps the device id and network state. The id is looked up in memory, then in the store, and is
 * generated and saved only if both are empty; listeners hear of network changes through
 * ReachabilityChanged.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/random/Random.h"
#include "engine/store/KeyValueStore.h"

#include <fmt/format.h>

namespace Engine {

const std::string& DeviceInfo::DeviceId(KeyValueStore& store, Random& random) {
    if (!_deviceId.empty()) {
        return _deviceId;
    }
    constexpr const char* Key = "__DEVICE_ID__";
    _deviceId = store.GetString(Key, "");
    if (_deviceId.empty()) {
        // A random id of 32 hex digits; it only has to be stable per install.
        std::string id;
        for (int i = 0; i < 4; ++i) {
            // Padding to eight digits keeps leading zeros, so four rounds always give the same
            // length.
            id += fmt::format("{:08x}", static_cast<unsigned>(random.Range(0, 0x7fffffff)) ^ (i * 0x9e3779b9u));
        }
        _deviceId = id;
        store.SetString(Key, _deviceId);
    }
    return _deviceId;
}

// The new state is stored before the event is raised, so handlers that query it see the new value;
// repeating the current state raises nothing.
void DeviceInfo::SetReachability(NetworkReachability reachability) {
    if (reachability == _reachability) {
        return;
    }
    _reachability = reachability;
    ReachabilityChanged.Raise(reachability);
}

// Matching is exact and case-sensitive; on failure out is left untouched.
bool DeviceInfo::ParseReachability(const std::string& text, NetworkReachability& out) {
    if (text == "none") {
        out = NetworkReachability::NotReachable;
    } else if (text == "carrier") {
        out = NetworkReachability::ReachableViaCarrierDataNetwork;
    } else if (text == "wifi") {
        out = NetworkReachability::ReachableViaLocalAreaNetwork;
    } else {
        return false;
    }
    return true;
}

} // namespace Engine
