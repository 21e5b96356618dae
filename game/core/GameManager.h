#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <vector>

namespace UI {
class ScreenFlow;
}

namespace Managers {

class AssetsManager;
class GameDataManager;
class GameFieldManager;
class LevelManager;
class MiniGameSystemManager;
class RateUsManager;
class RewardedKeysManager;
class TutorialManager;

// The start-up component of the game scene. On creation it caps the frame
// rate, prepares haptics and starts remote configuration; the game's
// managers are initialised once, in a fixed order, on the first
// FetchingCompleted. It also wires the top of the level loop.
class GameManager : public Engine::Component {
public:
    // The editor's links to the managers on the same scene; a link left
    // empty is skipped.
    struct Links {
        GameFieldManager* GameField = nullptr;
        AssetsManager* Assets = nullptr;
        GameDataManager* GameData = nullptr;
        LevelManager* Level = nullptr;
        UI::ScreenFlow* UIManager = nullptr;
        MiniGameSystemManager* MiniGameSystem = nullptr;
        RateUsManager* RateUs = nullptr;
        TutorialManager* Tutorial = nullptr;
        RewardedKeysManager* RewardedKeys = nullptr;
    };
    static constexpr int TargetFrameRate = 60;

    ~GameManager() override;

    void SetLinks(const Links& links) { _links = links; }

    void OnFetchingCompleted(bool ignored);
    void InitializeManagers();
    void RegisterToGamePlayEventsBeforeInitialization();
    void OnLevelSessionStarted();
    void OnLevelSessionCompleted(bool isSuccesful);
    void OnNextLevelClicked();

    bool IsRunning() const { return _running; }

    static GameManager* Instance() { return _instance; }
    static UI::ScreenFlow* UIManager();
    static Managers::LevelManager* LevelManager();
    static Managers::GameDataManager* GameDataManager();
    static Managers::AssetsManager* AssetsManager();
    static Managers::MiniGameSystemManager* MiniGameSystemManager();

protected:
    void Awake() override;

private:
    static inline GameManager* _instance = nullptr;
    Links _links;
    bool _running = false;
    Engine::Subscription _fetchingCompleted;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Managers
