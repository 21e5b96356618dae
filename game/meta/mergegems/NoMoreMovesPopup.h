#pragma once

#include "engine/scene/Template.h"

namespace GameMechBehaviours::MiniGames::MergeGems {

// The board's look of the rewarded-option popup when the moves run out:
// a video for five more moves, or done for this visit. The countdown and
// the buttons behave as in every rewarded offer.
Engine::Template NoMoreMovesPopup();

} // namespace GameMechBehaviours::MiniGames::MergeGems
