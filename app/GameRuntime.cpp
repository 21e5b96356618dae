/*
 * Hands the context's trace, audio system and a new haptics object to the game's static managers,
 * and resets those statics on destruction. The destructor's body runs before its members are
 * destroyed, so _haptics still exists during the reset.
 */
#include "app/GameRuntime.h"

#include "engine/app/Context.h"
#include "game/core/GameHooks.h"
#include "game/GameStatics.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "engine/audio/AudioSystem.h"
#include "sdk/haptics/LocalHaptics.h"

namespace App {

GameRuntime::GameRuntime() = default;

GameRuntime::~GameRuntime() { UnlinkAll(); }

void GameRuntime::Link() {
    _haptics = std::make_unique<Haptics::LocalHaptics>(Ctx().Trace());
    Managers::VibrationManager::SetUp(Ctx(), *_haptics);
    Managers::SoundManager::SetUp(Ctx(), Ctx().GetSystem<Engine::AudioSystem>());
    Engine::EventTrace& trace = Ctx().Trace();
    Managers::GameHooks::SetTraceSink([&trace](std::string_view event, int value) {
        trace.Write(event, {{"value", value}});
    });
}

void GameRuntime::UnlinkAll() { Managers::GameStatics::ResetAll(); }

} // namespace App
