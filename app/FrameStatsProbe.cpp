/*
 * Feeds the frame statistics from level events: a loaded level sets the label and the level name,
 * and a started session marks the first interactive moment.
 */
#include "app/FrameStatsProbe.h"

#include "game/core/LevelIDs.h"
#include "game/core/LevelManager.h"
#include "game/minigames/framework/MiniGameTypes.h"

namespace App {

void FrameStatsProbe::Start() {
    _subscriptions.push_back(Managers::LevelManager::LevelDataLoaded.Subscribe([this] {
        const auto& session = Managers::LevelManager::Session();
        // The label has to be set before SetLevel, which copies it as the level's kind.
        _stats.SetLabel(session.IsMiniGame() ? std::string(Managers::MiniGameTypeName(session.MiniGameType()))
                                             : "GameField");
        _stats.SetLevel(GameMechBehaviours::Level::Enums::LevelIDName(session.CurrentLevelID()));
    }));
    _subscriptions.push_back(Managers::LevelManager::LevelSessionStarted.Subscribe([this] {
        _stats.MarkInteractive(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - _processStart).count());
    }));
}

} // namespace App
