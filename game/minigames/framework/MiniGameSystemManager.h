#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/minigames/framework/MiniGameTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class RawImage;
class RenderTexture;
}
namespace GameMechBehaviours::MiniGames {
class MiniGameManager;
}

namespace Managers {

// Hosts one mini-game at a time: instantiates the template of the session's
// kind, relays its notifications as static events, and when it ends freezes
// its last frame on screen while it is torn down.
class MiniGameSystemManager : public Engine::Component {
public:
    using MiniGameTypes = Managers::MiniGameTypes;
    using MiniGameManager = GameMechBehaviours::MiniGames::MiniGameManager;

    // A template and the kind its root MiniGameManager has.
    struct MiniGamePrefab {
        MiniGameTypes GameType = MiniGameTypes::MoneySorting;
        Engine::Template Template;
    };
    // How long the snapshot camera keeps rendering after a finish, so that
    // the frozen picture is the mini-game's last frame.
    static constexpr float FreezeDuration = 0.5f;

    MiniGameSystemManager();
    ~MiniGameSystemManager() override;

    // Editor links, set at scene assembly.
    void SetMiniGamePrefabs(std::vector<MiniGamePrefab> prefabs) { _miniGamePrefabs = std::move(prefabs); }
    void AddMiniGamePrefab(MiniGamePrefab prefab) { _miniGamePrefabs.push_back(std::move(prefab)); }
    void SetCameras(Engine::Camera* transitionCamera, Engine::Camera* snapshotCamera);
    // Where the frozen picture is shown, behind the screens, while the
    // transition camera is up (between a mini-game and the next level).
    void SetFrozenPicture(Engine::RawImage* picture) { _frozenPicture = picture; }

    // Start-up step 6.
    void Initialize();
    void OnLevelDataLoaded();
    void OnLevelSessionStarted();
    void OnLevelRestarted();
    void StartMiniGame(MiniGameTypes type, int miniGameLevel);
    void DisposeMiniGame(bool isFinished, bool isSuccesful);
    void Snapshot(Engine::Camera* targetCamera, bool isInstant, std::function<void()> onComplete);

    static MiniGameSystemManager* Instance() { return _instance; }
    // The running mini-game, or nullptr.
    static MiniGameManager* CurrentMiniGameManager();
    bool HasPrefab(MiniGameTypes type) const;
    bool IsDisposing() const { return _disposing; }
    // Size of the freeze-frame texture (the screen at Initialize).
    int SnapshotWidth() const { return _snapshotWidth; }
    int SnapshotHeight() const { return _snapshotHeight; }

    static inline Engine::Event<MiniGameTypes> MiniGameStarted;
    static inline Engine::Event<MiniGameTypes, bool> MiniGameFinished;
    static inline Engine::Event<> MiniGameStartedWithHideRestartOption;
    static inline Engine::Event<> MiniGameFinishedWithHideRestartOption;
    static inline Engine::Event<> MiniGameRestartedWithoutOwnRestartOption;
    static inline Engine::Event<> MiniGameRestartedWithHasOwnRestartOption;
    static inline Engine::Event<int> MiniGameScored;

    static void ClearEvents();

private:
    void FreezeFrame(Engine::Camera& camera);

    void OnMiniGameStarted();
    void OnMiniGameScored(int score);
    void OnMiniGameFinished(bool isSuccessful);
    void OnRestartedInternally();

    static inline MiniGameSystemManager* _instance = nullptr;
    static inline Engine::Handle<Engine::Component> _current;

    std::vector<MiniGamePrefab> _miniGamePrefabs;
    Engine::Camera* _transitionCamera = nullptr;
    Engine::Camera* _snapshotCamera = nullptr;
    Engine::RawImage* _frozenPicture = nullptr;
    // The mini-game's last frame, drawn once when it ends (GPU runs only).
    std::unique_ptr<Engine::RenderTexture> _frozenFrame;
    int _snapshotWidth = 0;
    int _snapshotHeight = 0;
    bool _disposing = false;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Engine::Subscription> _instanceSubscriptions;
};

} // namespace Managers
