/*
 * Carries a mini-game from level load to disposal. When the loaded level names a kind, its
 * template is instantiated, its events are subscribed to and relayed as static ones, and it is
 * activated. A finish or a level restart leads to DisposeMiniGame, which drops those
 * subscriptions, takes the snapshot and, in the snapshot's callback, deactivates and destroys the
 * instance. The static _current handle is what the methods use to find the running instance.
 * Initialize has to run first, since it subscribes to the level flow.
 */
#include "game/minigames/framework/MiniGameSystemManager.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "game/minigames/framework/LevelFlow.h"
#include "game/minigames/framework/MiniGameManager.h"

#include <fmt/format.h>

namespace Managers {

MiniGameSystemManager::MiniGameSystemManager() = default;

MiniGameSystemManager::~MiniGameSystemManager() {
    // A manager that is no longer the installed one leaves the shared pointer and handle alone, so
    // destroying it late does not disturb its successor.
    if (_instance == this) {
        _instance = nullptr;
        _current = {};
    }
}

// The events are static and outlive the manager, so their subscribers stay until they are cleared
// here or unsubscribe.
void MiniGameSystemManager::ClearEvents() {
    MiniGameStarted.Clear();
    MiniGameFinished.Clear();
    MiniGameStartedWithHideRestartOption.Clear();
    MiniGameFinishedWithHideRestartOption.Clear();
    MiniGameRestartedWithoutOwnRestartOption.Clear();
    MiniGameRestartedWithHasOwnRestartOption.Clear();
    MiniGameScored.Clear();
}

void MiniGameSystemManager::SetCameras(Engine::Camera* transitionCamera, Engine::Camera* snapshotCamera) {
    _transitionCamera = transitionCamera;
    _snapshotCamera = snapshotCamera;
}

MiniGameSystemManager::MiniGameManager* MiniGameSystemManager::CurrentMiniGameManager() {
    // Null both when nothing was started and when the instance has been destroyed since.
    return dynamic_cast<MiniGameManager*>(_current.Get());
}

bool MiniGameSystemManager::HasPrefab(MiniGameTypes type) const {
    for (const MiniGamePrefab& prefab : _miniGamePrefabs) {
        if (prefab.GameType == type && prefab.Template.IsValid()) {
            return true;
        }
    }
    return false;
}

void MiniGameSystemManager::Initialize() {
    _instance = this;
    // The freeze-frame texture is the screen's size (ARGB 32-bit, point
    // filtering, 16-bit depth). With the null renderer there is nothing to
    // draw into, so only its size is kept; the timing below is the same.
    _snapshotWidth = Ctx().ScreenWidth();
    _snapshotHeight = Ctx().ScreenHeight();
    if (_snapshotCamera != nullptr) {
        _snapshotCamera->TargetWidth = _snapshotWidth;
        _snapshotCamera->TargetHeight = _snapshotHeight;
    }
    // The lambdas capture this, so the subscriptions are kept as members and go when the manager
    // does.
    _subscriptions.push_back(LevelFlow::LevelDataLoaded.Subscribe([this] { OnLevelDataLoaded(); }));
    _subscriptions.push_back(LevelFlow::LevelRestarted.Subscribe([this] { OnLevelRestarted(); }));
    _subscriptions.push_back(LevelFlow::LevelSessionStarted.Subscribe([this] { OnLevelSessionStarted(); }));
}

void MiniGameSystemManager::OnLevelDataLoaded() {
    const auto level = LevelFlow::Loaded();
    // A level on the game field names no kind and starts nothing here.
    if (level && level->MiniGame) {
        StartMiniGame(*level->MiniGame, level->MiniGameLevelIndex);
    }
}

void MiniGameSystemManager::OnLevelSessionStarted() {
    if (_transitionCamera != nullptr) {
        // Disposal switches this camera on to cover the gap between levels; the new session no
        // longer needs it.
        _transitionCamera->Owner().SetActive(false);
    }
}

void MiniGameSystemManager::OnLevelRestarted() {
    MiniGameManager* current = CurrentMiniGameManager();
    const auto level = LevelFlow::Loaded();
    // A mini-game that restarts in place keeps its instance; the others are torn down.
    if (level && level->MiniGame && current != nullptr && !current->HasOwnRestartSystem()) {
        // Not finished, so the snapshot completes at once and MiniGameFinished is not raised; the
        // success value only reaches the trace.
        DisposeMiniGame(false, true);
    }
}

void MiniGameSystemManager::StartMiniGame(MiniGameTypes type, int miniGameLevel) {
    const MiniGamePrefab* found = nullptr;
    for (const MiniGamePrefab& prefab : _miniGamePrefabs) {
        // An entry with an invalid template is passed over, so a later valid one of the same type
        // can still be used.
        if (prefab.GameType == type && prefab.Template.IsValid()) {
            found = &prefab;
            break;
        }
    }
    if (found == nullptr) {
        Ctx().GetLog().Error(
            fmt::format("MiniGameSystemManager: no template for mini-game kind {}", MiniGameTypeName(type)));
        return;
    }
    Engine::Scene& scene = GetScene();
    // Built inactive, the way the template is stored: its components wake
    // when ActivateMiniGame makes it active.
    scene.BeginBuild();
    Engine::GameObject& instance = scene.Instantiate(found->Template, &Owner(), true);
    instance.SetActive(false);
    scene.EndBuild();
    auto* game = instance.GetComponent<MiniGameManager>();
    // Checked before _current is touched, so a bad template leaves no handle to the destroyed
    // object.
    if (game == nullptr) {
        Ctx().GetLog().Error(fmt::format("MiniGameSystemManager: template {} has no MiniGameManager", found->Template.Name));
        scene.Destroy(instance);
        return;
    }
    // The handle and the subscriptions must be in place before ActivateMiniGame: a mini-game may
    // call StartMiniGame while it is being activated, and OnMiniGameStarted looks it up through
    // _current.
    _current = Engine::Handle<Engine::Component>(&scene, game->Id());
    _instanceSubscriptions.clear();
    _instanceSubscriptions.push_back(game->Started.Subscribe([this] { OnMiniGameStarted(); }));
    _instanceSubscriptions.push_back(game->Scored.Subscribe([this](int score) { OnMiniGameScored(score); }));
    _instanceSubscriptions.push_back(game->Finished.Subscribe([this](bool success) { OnMiniGameFinished(success); }));
    _instanceSubscriptions.push_back(game->RestartedInternally.Subscribe([this] { OnRestartedInternally(); }));
    // Written ahead of activation, so it precedes whatever the mini-game itself traces while
    // waking.
    Ctx().Trace().Write("MiniGameCreated",
                        {{"kind", std::string(MiniGameTypeName(type))}, {"miniGameLevel", miniGameLevel}});
    game->ActivateMiniGame(miniGameLevel);
}

void MiniGameSystemManager::OnMiniGameStarted() {
    MiniGameManager* current = CurrentMiniGameManager();
    if (current == nullptr) {
        return;
    }
    MiniGameStarted.Raise(current->GameType());
    if (current->HideRestartButton()) {
        MiniGameStartedWithHideRestartOption.Raise();
    }
}

void MiniGameSystemManager::OnMiniGameScored(int score) { MiniGameScored.Raise(score); }

void MiniGameSystemManager::OnMiniGameFinished(bool isSuccessful) { DisposeMiniGame(true, isSuccessful); }

void MiniGameSystemManager::OnRestartedInternally() {
    MiniGameManager* current = CurrentMiniGameManager();
    // Without a running mini-game the restart counts as one without its own system.
    if (current != nullptr && current->HasOwnRestartSystem()) {
        MiniGameRestartedWithHasOwnRestartOption.Raise();
    } else {
        MiniGameRestartedWithoutOwnRestartOption.Raise();
    }
}

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccesful) {
    MiniGameManager* current = CurrentMiniGameManager();
    if (current == nullptr) {
        return;
    }
    // From here on the instance is no longer listened to, so a second finish or a score during the
    // freeze is not relayed.
    _instanceSubscriptions.clear();
    _disposing = true;
    // The callback may run after the freeze, when _current could already name another mini-game,
    // so it works on its own copy of the handle.
    const Engine::Handle<Engine::Component> instance = _current;
    // A finish waits out the freeze; a restart passes true for isInstant and is torn down before
    // this call returns.
    Snapshot(current->MiniGameCamera(), !isFinished, [this, instance, isFinished, isSuccesful] {
        _disposing = false;
        auto* game = dynamic_cast<MiniGameManager*>(instance.Get());
        if (_transitionCamera != nullptr) {
            _transitionCamera->Owner().SetActive(true);
        }
        // A level restart during the freeze disposes the instance at once; when the finish's
        // delayed callback then arrives, the handle is empty and nothing is destroyed or raised
        // twice.
        if (game == nullptr) {
            return;
        }
        game->DeActivateMiniGame();
        // Read now, because the events below are raised after the object has been given up for
        // destruction.
        const MiniGameTypes kind = game->GameType();
        const bool hideRestart = game->HideRestartButton();
        GetScene().Destroy(game->Owner());
        // Cleared before the events are raised, and only if it still names this instance, so a
        // mini-game started meanwhile or by a subscriber keeps its handle.
        if (_current == instance) {
            _current = {};
        }
        Ctx().Trace().Write("MiniGameDisposed", {{"kind", std::string(MiniGameTypeName(kind))},
                                                 {"finished", isFinished},
                                                 {"success", isSuccesful}});
        if (isFinished) {
            MiniGameFinished.Raise(kind, isSuccesful);
            if (hideRestart) {
                MiniGameFinishedWithHideRestartOption.Raise();
            }
        }
    });
}

void MiniGameSystemManager::FreezeFrame(Engine::Camera& camera) {
    auto* render = Ctx().GetSystem<Engine::RenderSystem>();
    // Without a GPU or a picture to show it in, the frame is not drawn; the rest of the snapshot
    // goes on the same.
    if (render == nullptr || !render->HasGpu() || _frozenPicture == nullptr) {
        return;
    }
    const int width = Ctx().ScreenWidth();
    const int height = Ctx().ScreenHeight();
    // The texture is reused from one mini-game to the next and made anew only when the screen size
    // differs from its own, for example after 1080 by 1920 becomes 1920 by 1080.
    if (!_frozenFrame || _frozenFrame->Width() != width || _frozenFrame->Height() != height) {
        auto created = Engine::RenderTexture::Create(width, height, Engine::RenderTexture::DepthBuffer::Depth24);
        if (!created) {
            Ctx().GetLog().Error("MiniGameSystemManager: the frozen picture: " + created.ErrorMessage());
            return;
        }
        _frozenFrame = std::move(created).Value();
    }
    // The level's own camera, as it drew the last frame, into the picture.
    Engine::RenderTexture* target = camera.TargetTexture;
    camera.TargetTexture = _frozenFrame.get();
    render->RenderCamera(camera);
    // The camera's previous target is put back, so the redirection lasts for this one draw.
    camera.TargetTexture = target;
    camera.TargetWidth = 0;
    camera.TargetHeight = 0;
    _frozenPicture->SetTexture(_frozenFrame.get());
}

void MiniGameSystemManager::Snapshot(Engine::Camera* targetCamera, bool isInstant, std::function<void()> onComplete) {
    // A mini-game without a camera gets no picture, but the completion below still runs, so its
    // disposal does not depend on one.
    if (targetCamera != nullptr) {
        FreezeFrame(*targetCamera);
    }
    if (_snapshotCamera != nullptr && targetCamera != nullptr) {
        Engine::Transform& snap = _snapshotCamera->GetTransform();
        snap.SetPosition(targetCamera->GetTransform().Position());
        snap.SetRotation(targetCamera->GetTransform().Rotation());
        // The frozen picture never holds the screens.
        _snapshotCamera->CullingMask =
            targetCamera->CullingMask & ~Engine::LayerRegistry::Mask(GetScene().Layers().NameToLayer("UI"));
        _snapshotCamera->Orthographic = targetCamera->Orthographic;
        _snapshotCamera->OrthographicSize = targetCamera->OrthographicSize;
        _snapshotCamera->FieldOfView = targetCamera->FieldOfView;
        _snapshotCamera->NarrowestAspect = targetCamera->NarrowestAspect;
        _snapshotCamera->SetEnabled(true);
    }
    auto finish = [this, onComplete = std::move(onComplete)] {
        if (_snapshotCamera != nullptr) {
            // Switched off before the completion runs, so the snapshot camera no longer renders
            // once the mini-game is being torn down.
            _snapshotCamera->SetEnabled(false);
        }
        if (onComplete) {
            onComplete();
        }
    };
    if (isInstant) {
        finish();
        return;
    }
    Ctx().Tweens().DelayedCall(Owner(), FreezeDuration, std::move(finish));
}

} // namespace Managers
