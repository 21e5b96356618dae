#pragma once

namespace GameMechBehaviours::MiniGames {

// How the templates are built for this run.
struct CatalogOptions {
    enum class Autoplay { Off, Win, Fail };
    // With autoplay on, each template carries its bot, which plays the
    // level by pointer input: to win, or to lose where losing is possible.
    Autoplay Bots = Autoplay::Off;
};

} // namespace GameMechBehaviours::MiniGames
