#pragma once

#include "../framework/MiniGameFixture.h"

#include "game/minigames/pin/PinMiniGameLevelData.h"
#include "game/minigames/pin/PinMiniGameManager.h"
#include "game/minigames/pin/PinMiniGameTemplate.h"

namespace Testing {

// The pin mini-game from its real template on a headless scene with
// physics and pointer routing, activated the way the host does it.
class PinFixture : public MiniGameFixture<PinMiniGame::PinMiniGameManager> {
protected:
    using Manager = PinMiniGame::PinMiniGameManager;

    Manager& Start(int index, GameMechBehaviours::MiniGames::CatalogOptions options = {}) {
        return MiniGameFixture::Start(PinMiniGame::MakePrefab(options), index);
    }
    int Bales() const { return static_cast<int>(Game->CurrentLevel()->MoneyBaleList.size()); }
};

} // namespace Testing
