#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/CatalogOptions.h"

namespace GameMechBehaviours::MiniGames {

// What every kind's bot shares: it plays by pointer input, to win or to lose
// as the run asks, by the catalog's own mode (a bot is never made with bots
// off). A bot whose kind cannot be lost says what playing to lose means there.
class KindBot : public Engine::Component {
public:
    using Mode = CatalogOptions::Autoplay;

    // Puts a Bot on root playing as bots asks, or nothing with bots off;
    // returns the bot (owned by root) or nullptr.
    template <typename Bot>
    static Bot* AddTo(Engine::GameObject& root, Mode bots) {
        if (bots == Mode::Off) {
            return nullptr;
        }
        auto& bot = root.AddComponent<Bot>();
        bot.SetMode(bots);
        return &bot;
    }

    void SetMode(Mode mode) { _mode = mode; }
    Mode PlayMode() const { return _mode; }

private:
    Mode _mode = Mode::Win;
};

} // namespace GameMechBehaviours::MiniGames
