#include "app/GameRuntime.h"

#include "engine/app/Context.h"
#include "game/core/ExternalEvents.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameHooks.h"
#include "game/core/HeadlessScreenFlow.h"
#include "game/core/KeysCheck.h"
#include "game/core/LevelManager.h"
#include "game/core/RemoteConfigGate.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/MagnifyingGlassBehaviour.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/UVLightBehaviour.h"
#include "sdk/haptics/LocalHaptics.h"

namespace App {

GameRuntime::GameRuntime() = default;

GameRuntime::~GameRuntime() { UnlinkAll(); }

void GameRuntime::Link() {
    _haptics = std::make_unique<Haptics::LocalHaptics>(Ctx().Trace());
    _screenFlow = std::make_unique<UI::HeadlessScreenFlow>(Ctx());
    Managers::VibrationManager::SetUp(Ctx(), *_haptics);
    Engine::EventTrace& trace = Ctx().Trace();
    Managers::GameHooks::SetTraceSink([&trace](std::string_view event, int value) {
        trace.Write(event, {{"value", value}});
    });
}

void GameRuntime::UnlinkAll() {
    Managers::VibrationManager::Reset();
    Managers::GameHooks::Reset();
    Managers::KeysCheck::SetHandler(nullptr);
    Managers::RemoteConfigGate::Reset();
    Managers::ExternalEvents::ClearAll();
    Managers::LevelManager::ClearEvents();
    Managers::MiniGameSystemManager::ClearEvents();
    GameMechBehaviours::GameItems::MoneyBehaviour::ClearEvents();
    GameMechBehaviours::GameItems::UVLightBehaviour::Clicked.Clear();
    GameMechBehaviours::GameItems::MagnifyingGlassBehaviour::Clicked.Clear();
    Managers::GameDataManager::RealScoreUpdated.Clear();
    Managers::GameDataManager::KeyCountUpdated.Clear();
    Managers::GameConfig::ResetToBuiltIn();
}

} // namespace App
