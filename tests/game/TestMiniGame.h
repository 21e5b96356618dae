/*
 * Supplies a scripted mini-game and a prefab factory, so that tests can run the mini-game
 * framework with a game whose behaviour they control. The prefab's builder puts a camera and the
 * game on one root object; around activation the game notes the level index, logs its callbacks as
 * text and starts itself. The log and the index are static, so they outlast an instance, and the
 * log has to be cleared between tests.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

#include <string>
#include <vector>

namespace Testing {

// A mini-game that does nothing but record its lifecycle and start itself
// when activated; tests drive its score and end.
class TestMiniGame : public GameMechBehaviours::MiniGames::MiniGameManager {
public:
    struct Flags {
        bool HideRestart = false;
        bool OwnRestart = false;
    };
    TestMiniGame(MiniGameTypes type, Flags flags) : MiniGameManager(type), _flags(flags) {}

    // Lifecycle calls in order, across all instances of the test.
    static inline std::vector<std::string> Calls;
    // Holds -1 until a first activation; clearing Calls does not reset it.
    static inline int LastLevelIndex = -1;

    Engine::Camera* MiniGameCamera() const override { return GetComponent<Engine::Camera>(); }
    Engine::GameObject* MiniGameCanvas() const override { return nullptr; }
    bool HideRestartButton() const override { return _flags.HideRestart; }
    bool HasOwnRestartSystem() const override { return _flags.OwnRestart; }
    void OnJustBeforeMiniGameActivated(int index) override {
        LastLevelIndex = index;
        // The suffix tells whether the owner was already active when the callback ran, which a
        // bare call name could not show.
        Calls.push_back(Owner().ActiveSelf() ? "before:active" : "before:inactive");
    }
    void OnJustAfterMiniGameActivated() override {
        Calls.push_back(Owner().ActiveSelf() ? "after:active" : "after:inactive");
        StartMiniGame();
    }
    void OnJustBeforeMiniGameDeActivated() override { Calls.push_back("deactivating"); }
    void OnJustAfterMiniGameDeActivated() override { Calls.push_back("deactivated"); }

protected:
    void Awake() override { Calls.push_back("awake"); }

private:
    Flags _flags;
};

inline Managers::MiniGameSystemManager::MiniGamePrefab TestPrefab(Managers::MiniGameTypes type,
                                                                  TestMiniGame::Flags flags = {}) {
    // Type and flags are captured by value because the builder runs after this function has
    // returned.
    return {type, Engine::Template{"TestMiniGame", [type, flags](Engine::GameObject& root) {
                                       auto& camera = root.AddComponent<Engine::Camera>();
                                       camera.CullingMask = 0xffffffffu;
                                       root.AddComponent<TestMiniGame>(type, flags);
                                   }}};
}

} // namespace Testing
