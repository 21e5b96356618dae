#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Config {
class RCManager;
}
namespace Vesperline::TransportLayer {
class TransportLayer;
}

namespace App {

// What the editor would have linked by hand between remote configuration,
// the service root and the game: the service root starts the client and
// asks for in-game fetches; every apply reaches the game configuration and
// the ad engine; the start-up gate opens on the client's FetchingCompleted.
// The links go with this component.
class RemoteSettingsLinks : public Engine::Component {
public:
    void Link(Vesperline::TransportLayer::TransportLayer& serviceRoot, Config::RCManager& client);

protected:
    void OnDestroy() override;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace App
