/*
 * Ties the GameAnalytics back end to the scene that holds its root object, through two borrowed
 * references that must outlive the handler.
 */
#pragma once

#include <string>

namespace Engine {
class Context;
}
namespace Sdk {
class AnalyticsBackend;
}

namespace Vesperline::TransportLayer::Production {

// The first back end: design events with an optional value.
class GameAnalyticsHandler {
public:
    GameAnalyticsHandler(Engine::Context& context, Sdk::AnalyticsBackend& backend) : _context(context), _backend(backend) {}

    void Initialize();
    void SendDesignEvent(const std::string& eventName);
    void SendDesignEvent(const std::string& eventName, float value);
    // Switches collection in the back end; the handler keeps no copy of the flag and still hands
    // events over while it is off.
    void SetEnabledEventSubmission(bool enabled);

private:
    Engine::Context& _context;
    Sdk::AnalyticsBackend& _backend;
};

} // namespace Vesperline::TransportLayer::Production
