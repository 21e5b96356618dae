/*
 * Lets tests play the game through its managers and events with no window and no real screens.
 * SetUp clears the static state and links the context; a test may then swap the context, and calls
 * Assemble with its own level table and CompleteFetch when the remote configuration should count
 * as fetched. The scene owns the managers and the fixture keeps plain pointers to them. Screen
 * calls, traced events and hook calls are recorded for the test to read.
 */
#pragma once

#include "HeadlessFixture.h"

#include "engine/render/Camera.h"
#include "game/minigames/framework/AssetsManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameFieldManager.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/GameStatics.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelTable.h"
#include "game/core/RemoteConfigGate.h"
#include "game/core/ScreenFlow.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/GameFieldBuilder.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "sdk/haptics/LocalHaptics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// Records what start-up and the level loop ask of the screens.
class RecordingScreenFlow : public UI::ScreenFlow {
public:
    struct Popup {
        UI::PopupTypes Type;
        bool Success;
    };
    void Initialize() override { ++Initialized; }
    void OpenOverlay(UI::OverlayTypes overlay) override { OpenedOverlays.push_back(overlay); }
    void CloseOverlay(UI::OverlayTypes overlay) override { ClosedOverlays.push_back(overlay); }
    // The popup is recorded before the hook runs, so a hook that looks at Popups finds the new
    // entry at the back.
    void ChangeToPopup(UI::PopupTypes popup, bool isSuccessful) override {
        Popups.push_back({popup, isSuccessful});
        if (OnPopup) {
            OnPopup();
        }
    }
    // Lets a test act from inside the call, as a player answering the popup would. It may stay
    // empty; calling an empty std::function would throw, hence the check.
    std::function<void()> OnPopup;

    int Initialized = 0;
    std::vector<UI::OverlayTypes> OpenedOverlays;
    std::vector<UI::OverlayTypes> ClosedOverlays;
    std::vector<Popup> Popups;
};

// The game's managers on a headless scene, wired the way the app assembles
// them, with the remote-config signal left to the test.
class GameSceneFixture : public HeadlessFixture {
protected:
    using LevelData = GameMechBehaviours::Level::LevelData;
    using LevelIDs = GameMechBehaviours::Level::Enums::LevelIDs;
    using MoneyTypes = GameMechBehaviours::GameItems::MoneyTypes;
    using MiniGameTypes = Managers::MiniGameTypes;

    void SetUp() override {
        HeadlessFixture::SetUp();
        // Clears what an earlier test left in the statics. It comes before the handlers are set
        // below, so that it cannot undo them.
        Managers::GameStatics::ResetAll();
        LinkContext();
        // Counts the request and starts no fetch, so the test decides when the completion signal
        // comes.
        Managers::RemoteConfigGate::SetStarter([this] { ++RemoteConfigStarts; });
        Managers::GameHooks::SetInterstitialHandler([this](std::string_view) { ++InterstitialRequests; });
    }

    void TearDown() override {
        // The objects go first, while the statics, the context and the haptics are still there for
        // their clean-up.
        GetScene().DestroyAll();
        Managers::GameStatics::ResetAll();
        HeadlessFixture::TearDown();
        _haptics.reset();
    }

    // A context of other options (a store file) in place of the fresh one,
    // before Assemble.
    void UseContext(Engine::Context::Options options) {
        // The haptics were built on the old context's trace, so they go before that context is
        // replaced; LinkContext makes new ones.
        _haptics.reset();
        MakeContext(std::move(options));
        LinkContext();
    }

    // A level of money notes passes false where MiniGame passes true, and carries -1 as its index.
    static LevelData Field(LevelIDs id, std::vector<MoneyTypes> notes) {
        return LevelData("", id, false, std::move(notes), MiniGameTypes::MoneySorting, -1);
    }
    static LevelData MiniGame(LevelIDs id, MiniGameTypes kind, int index) {
        return LevelData("", id, true, {}, kind, index);
    }

    // Builds the scene; Awake of every component (GameManager's start-up
    // hook included) runs before this returns.
    void Assemble(std::vector<LevelData> table, int fieldSize = 10,
                  std::vector<Managers::MiniGameSystemManager::MiniGamePrefab> prefabs = {}) {
        Engine::Scene& scene = GetScene();
        // Objects and components are added between BeginBuild and EndBuild, so that the managers
        // can be linked to each other before the build ends.
        scene.BeginBuild();
        Engine::GameObject& game = scene.CreateObject("Game");
        Engine::GameObject& managers = scene.CreateObject("Managers", &game);
        Assets = &managers.AddComponent<Managers::AssetsManager>();
        Assets->SetMaterials({"DoodleA", "DoodleB"}, {"FakeA"});
        GameData = &managers.AddComponent<Managers::GameDataManager>();
        Level = &managers.AddComponent<Managers::LevelManager>();
        Level->SetLevels(std::move(table));
        Engine::GameObject& host = scene.CreateObject("MiniGameSystem", &game);
        Host = &host.AddComponent<Managers::MiniGameSystemManager>();
        Host->SetMiniGamePrefabs(std::move(prefabs));
        Engine::GameObject& transition = scene.CreateObject("TransitionCamera", &host);
        TransitionCamera = &transition.AddComponent<Engine::Camera>();
        // Here the whole object is switched off, while the snapshot camera below stays on an
        // active object and has only its component disabled.
        transition.SetActive(false);
        Engine::GameObject& snapshot = scene.CreateObject("SnapshotCamera", &host);
        SnapshotCamera = &snapshot.AddComponent<Engine::Camera>();
        SnapshotCamera->SetEnabled(false);
        Host->SetCameras(TransitionCamera, SnapshotCamera);
        GameField = &Managers::GameFieldManager::Attach(Utilities::GameFieldBuilder::Build(scene, &game, fieldSize));
        Manager = &managers.AddComponent<Managers::GameManager>();
        // Screens is a member of the fixture and not a scene object, so its records can still be
        // read after the scene's objects are destroyed.
        Manager->SetLinks({.GameField = GameField,
                           .Assets = Assets,
                           .GameData = GameData,
                           .Level = Level,
                           .UIManager = &Screens,
                           .MiniGameSystem = Host});
        // Levels, materials, prefabs, cameras and links are all set by now. Anything a manager
        // needs in Awake has to be set above this line.
        scene.EndBuild();
    }

    // The starter from SetUp only counts, so the completion signal does not come until a test
    // calls this.
    void CompleteFetch() { Managers::RemoteConfigGate::FetchingCompleted.Raise(false); }

    std::vector<std::string> TracedEvents() const {
        std::vector<std::string> names;
        // Ctx() is not available on a const object; the cast is used only to read the recorded
        // lines.
        for (const auto& line : const_cast<GameSceneFixture*>(this)->Ctx().Trace().Recorded()) {
            // A line with no "event" field gives an empty name, so the result keeps one entry for
            // each line, in order.
            names.push_back(line.value("event", std::string()));
        }
        return names;
    }
    int Count(const char* event) { return static_cast<int>(Ctx().Trace().RecordedOf(event).size()); }

    // UseContext replaces this object, so a reference taken before that call must not be used
    // after it.
    Haptics::LocalHaptics& Haptics() { return *_haptics; }

    RecordingScreenFlow Screens;
    // This pointer and the manager and camera pointers below are null until Assemble, and dangle
    // once the scene's objects are destroyed.
    Managers::AssetsManager* Assets = nullptr;
    Managers::GameDataManager* GameData = nullptr;
    Managers::LevelManager* Level = nullptr;
    Managers::MiniGameSystemManager* Host = nullptr;
    Managers::GameFieldManager* GameField = nullptr;
    Managers::GameManager* Manager = nullptr;
    Engine::Camera* TransitionCamera = nullptr;
    Engine::Camera* SnapshotCamera = nullptr;
    int RemoteConfigStarts = 0;
    int InterstitialRequests = 0;

private:
    // Turns recording on before any manager exists, so events from start-up are kept too.
    void LinkContext() {
        Ctx().Trace().SetRecording(true);
        _haptics = std::make_unique<Haptics::LocalHaptics>(Ctx().Trace());
        Managers::VibrationManager::SetUp(Ctx(), *_haptics);
    }

    // Owned here, while VibrationManager is handed a reference, so it has to live as long as
    // vibration can be asked for.
    std::unique_ptr<Haptics::LocalHaptics> _haptics;
};

} // namespace Testing
