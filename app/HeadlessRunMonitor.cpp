/*
 * Watches a bot run through two static level events and a per-frame clock check, and asks the
 * context to quit on whichever limit comes first. The load handler and Update share the start time
 * of the current level.
 */
#include "app/HeadlessRunMonitor.h"

#include "engine/app/Context.h"
#include "game/core/LevelManager.h"

namespace App {

void HeadlessRunMonitor::Configure(std::optional<int> levels, double levelTimeout) {
    _levels = levels;
    _levelTimeout = levelTimeout;
}

void HeadlessRunMonitor::Start() {
    _levelStartedAt = Ctx().GetTime().UnscaledTime();
    _subscriptions.push_back(Managers::LevelManager::LevelDataLoaded.Subscribe(
        [this] { _levelStartedAt = Ctx().GetTime().UnscaledTime(); }));
    // The flag is ignored, so either outcome counts; without a level limit the count grows but
    // requests no quit.
    _subscriptions.push_back(Managers::LevelManager::LevelSessionCompleted.Subscribe([this](bool) {
        ++_completed;
        if (_levels && _completed >= *_levels) {
            Ctx().Trace().Write("RunFinished", {{"levels", _completed}});
            Ctx().RequestQuit(0);
        }
    }));
}

// The QuitRequested test keeps a finished run from being reported as stuck, and the report from
// repeating on later frames.
void HeadlessRunMonitor::Update() {
    // Counted from the last level load (or the start, before the first).
    if (Ctx().GetTime().UnscaledTime() - _levelStartedAt > _levelTimeout && !Ctx().QuitRequested()) {
        Engine::Json facts = Engine::Json::object();
        if (Managers::LevelManager::HasSession()) {
            const auto& session = Managers::LevelManager::Session();
            facts["index"] = session.CurrentLevelIndex();
            facts["level"] = GameMechBehaviours::Level::Enums::LevelIDName(session.CurrentLevelID());
        }
        facts["timeout"] = _levelTimeout;
        Ctx().Trace().Write("SoftLock", facts);
        Ctx().GetLog().Error("The level did not end within the level time-out");
        Ctx().RequestQuit(SoftLockExitCode);
    }
}

} // namespace App
