#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Template.h"
#include "game/minigames/framework/MiniGameManager.h"

#include <vector>

namespace Engine {
class TextMesh;
class Texture;
} // namespace Engine
namespace InputControllers {
class InputEventHandler;
}

namespace GameMechBehaviours::MiniGames::MoneySlicing {

// A note template with what the belt reads from it without building it:
// the strip's pitch and the look the cut effect reuses.
struct MoneyNotePrefab {
    Engine::Template Template;
    float Width = 1.0f;
    const Engine::Texture* Sprite = nullptr;
    // The level's notes and belt speed multiplier, set on the belt when it wakes.
    int TargetMoneyCount = 18;
    float SpeedMultiplier = 1.5f;
};

// The slicing mini-game's root: it chooses the note template of the level
// before the belt wakes, scores placed (+10) and ruined (-10) notes, shows
// how many of the level's notes are bundled so far, and finishes
// successfully 1.5 s after the belt runs empty.
class MoneySlicingMiniGameManager : public MiniGameManager {
public:
    static constexpr int PlacedScore = 10;
    static constexpr int CorruptedScore = -10;
    static constexpr float FinishDelay = 1.5f;

    using NotePrefab = MoneyNotePrefab;

    MoneySlicingMiniGameManager() : MiniGameManager(MiniGameTypes::MoneySlicing) {}
    ~MoneySlicingMiniGameManager() override;

    struct Links {
        Engine::Camera* MiniGameCamera = nullptr;
        Engine::GameObject* MiniGameCanvas = nullptr;
        InputControllers::InputEventHandler* InputEventHandler = nullptr;
        std::vector<NotePrefab> MoneyPrefabs;
        // Beside the belt: the notes bundled so far over the level's notes.
        Engine::TextMesh* GoalText = nullptr;
    };
    void SetLinks(Links links) { _links = std::move(links); }

    static MoneySlicingMiniGameManager* Instance() { return _instance; }
    // The note template of the running level (an empty one before any).
    static const NotePrefab& MoneyPrefab() { return _moneyPrefab; }
    static InputControllers::InputEventHandler* InputEventHandler();

    Engine::Camera* MiniGameCamera() const override { return _links.MiniGameCamera; }
    Engine::GameObject* MiniGameCanvas() const override { return _links.MiniGameCanvas; }
    bool HideRestartButton() const override { return false; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    bool IsFinishing() const { return _finishing; }

private:
    void OnNoMoneysLeft();
    void OnMoneyPlaced();
    void ShowGoal();

    static inline MoneySlicingMiniGameManager* _instance = nullptr;
    static inline NotePrefab _moneyPrefab;

    Links _links;
    bool _finishing = false;
    int _placed = 0;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
