#pragma once

#include "../../services/ServiceFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameManager.h"
#include "game/GameStatics.h"
#include "game/core/LevelManager.h"
#include "game/core/RateUsManager.h"
#include "game/core/RemoteConfigGate.h"
#include "game/core/TutorialManager.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenWidgets.h"
#include "game/ui/UIManager.h"

#include <string>
#include <vector>

namespace Testing {

// The real screens over the service layer, with the progress store, the
// level manager, start-up and the rate-us manager on game-field levels
// (no field is dealt; tests end a level by raising its completion).
class ScreensFixture : public ServiceFixture {
protected:
    using LevelIDs = GameMechBehaviours::Level::Enums::LevelIDs;
    using LevelData = GameMechBehaviours::Level::LevelData;
    using MoneyTypes = GameMechBehaviours::GameItems::MoneyTypes;

    void SetUp() override {
        ServiceFixture::SetUp();
        // Traced and the direct trace checks count recorded events, so recording is switched on
        // before anything can raise one.
        Ctx().Trace().SetRecording(true);
        Managers::GameStatics::ResetAll();
        // The starter does nothing, so no real fetch runs and Assemble decides when the fetch
        // counts as completed.
        Managers::RemoteConfigGate::SetStarter([] {});
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
    }
    void TearDown() override {
        // The scene goes first, while the statics and services its objects work with still exist.
        // The statics are then reset, because they would otherwise outlive the test.
        GetScene().DestroyAll();
        Managers::GameStatics::ResetAll();
        ServiceFixture::TearDown();
    }

    // Services started and ads loaded, then the game scene and start-up.
    void Assemble(int levels = 12) {
        Engine::GameObject& managers = BeginAssembly(levels);
        RateUs = &managers.AddComponent<Managers::RateUsManager>();
        Tutorial = &managers.AddComponent<Managers::TutorialManager>();
        EndAssembly(managers, {.RateUs = RateUs, .Tutorial = Tutorial}, 1);
    }

    // The first half of Assemble, for fixtures that add their own managers:
    // services started and ads loaded, a table of game-field levels played
    // in order, and the scene open with the progress store, the level
    // manager and the screens on the managers object it returns.
    Engine::GameObject& BeginAssembly(int levels) {
        StartServices();
        StepSeconds(7.0); // first ad requests 6 s in, filled half a second later
        std::vector<LevelData> table;
        std::vector<LevelIDs> order;
        for (int i = 0; i < levels; ++i) {
            const auto id = static_cast<LevelIDs>(i);
            table.emplace_back("", id, false, std::vector<MoneyTypes>{MoneyTypes::Ok}, Managers::MiniGameTypes::MoneySorting, -1);
            order.push_back(id);
        }
        Managers::GameConfig::SetLevelOrder(order);
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Game = &scene.CreateObject("Game");
        Engine::GameObject& managers = scene.CreateObject("Managers", Game);
        GameData = &managers.AddComponent<Managers::GameDataManager>();
        Level = &managers.AddComponent<Managers::LevelManager>();
        Level->SetLevels(std::move(table));
        Screens = &UI::BuildScreens(scene, Game);
        return managers;
    }
    // The game manager on the managers object, linked to the store, levels
    // and screens besides the given links; the scene closes, start-up runs
    // and `frames` pass.
    void EndAssembly(Engine::GameObject& managers, Managers::GameManager::Links links, int frames) {
        links.GameData = GameData;
        links.Level = Level;
        links.UIManager = Screens;
        Manager = &managers.AddComponent<Managers::GameManager>();
        Manager->SetLinks(links);
        GetScene().EndBuild();
        Managers::RemoteConfigGate::FetchingCompleted.Raise(false);
        StepFrames(frames);
    }

    // Presses and releases a button where a finger would, a frame each.
    void TapButton(const Engine::Button& button) {
        // The tap goes to a point on the screen and not to the button itself, so anything lying
        // over the button receives it instead. The button's object needs a RectTransform.
        Tap(UI::Widgets::ScreenCentre(*Screens->Canvas(), *button.Owner().GetComponent<Engine::RectTransform>()));
    }

    // Counts from the start of recording, so events raised during Assemble are included. Tests
    // compare with an earlier count where that matters.
    int Traced(const char* event) { return static_cast<int>(Ctx().Trace().RecordedOf(event).size()); }

    // The events of one name the Firebase stand-in received.
    std::vector<Sdk::AnalyticsBackend::Recorded> Sent(const std::string& name) {
        // Returns copies in the order of arrival, so a result kept by a test does not grow with
        // later events.
        std::vector<Sdk::AnalyticsBackend::Recorded> out;
        for (const auto& event : Sdks().Firebase->Events()) {
            if (event.Name == name) {
                out.push_back(event);
            }
        }
        return out;
    }
    static std::string Parameter(const Sdk::AnalyticsBackend::Recorded& event, const std::string& key) {
        for (const auto& p : event.Parameters) {
            if (p.Key == key) {
                // Turns a value of any type into text for comparison: strings are returned as they
                // are and numbers go through to_string, so an integer 5 becomes "5". The
                // compile-time branch is needed because to_string does not accept a string.
                return std::visit([](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                        return v;
                    } else {
                        return std::to_string(v);
                    }
                }, p.Value);
            }
        }
        // A marker instead of an empty string, so a failed comparison shows that the key was
        // absent.
        return "<missing>";
    }

    Engine::GameObject* Game = nullptr;
    // These point into the scene, which owns the objects. They are null until Assemble and must
    // not be used after TearDown until it has run again.
    Managers::GameDataManager* GameData = nullptr;
    Managers::LevelManager* Level = nullptr;
    Managers::UIManager* Screens = nullptr;
    Managers::RateUsManager* RateUs = nullptr;
    Managers::TutorialManager* Tutorial = nullptr;
    Managers::GameManager* Manager = nullptr;
};

} // namespace Testing
