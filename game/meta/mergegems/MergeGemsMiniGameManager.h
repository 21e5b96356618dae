#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "game/meta/mergegems/MergeGemTypes.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/SecondChanceOffer.h"

#include <vector>

namespace Engine {
class Button;
class Text;
struct Template;
} // namespace Engine

namespace GameMechBehaviours::Tutorial {
class EasyTutorialHandler;
}

namespace GameMechBehaviours::MiniGames::MergeGems {

class MergebleGemsDataManager;
class MergebleObject;
class MergeGemGridTile;
class MergeGemsGrid;

// The merge board as a mini-game: each visit grants a few moves, the
// player merges gems and buys tiles, and the visit ends with success when
// the player skips or declines more moves. It never scores and cannot fail.
class MergeGemsMiniGameManager : public MiniGameManager {
public:
    static constexpr const char* MoreMovesPlacement = "MergeGemsMoreMoves";
    static constexpr int MovesPerVideo = 5;
    static constexpr int MovesGrowthPerVisit = 2;
    // Seconds into a visit before the hand shows a first merge.
    static constexpr float TutorialDelay = 1.0f;
    static constexpr float TutorialHandTime = 1.2f;

    MergeGemsMiniGameManager() : MiniGameManager(MiniGameTypes::MergeGems) {}

    struct Links {
        Engine::Camera* Camera = nullptr;
        Engine::GameObject* Canvas = nullptr;
        Engine::Text* MoveCountText = nullptr;
        // The popup's look when the moves run out; nullptr: the default.
        const Engine::Template* NoMoreMovesPopup = nullptr;
        Engine::Button* MoreObjectButton = nullptr;
        Engine::Button* SkipButton = nullptr;
        MergeGemsGrid* Grid = nullptr;
        Tutorial::EasyTutorialHandler* Tutorial = nullptr;
    };
    void SetLinks(const Links& links) { _links = links; }
    const Links& GetLinks() const { return _links; }

    Engine::Camera* MiniGameCamera() const override { return _links.Camera; }
    Engine::GameObject* MiniGameCanvas() const override { return _links.Canvas; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return false; }
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override {}

    void SetSelectedMergeble(MergebleObject* gem);
    MergebleObject* GetSelectedMergeble() const;
    void SetSelectedTile(MergeGemGridTile* tile);
    MergeGemGridTile* GetSelectedTile() const { return _selectedTile; }
    // MergebleObject calls this when a gem is dropped on an opened tile, before the gem lands, and
    // calls AfterMergingComplete once a landed gem finds nothing to merge with. A long chain of
    // merges therefore costs one move.
    void UseMoveCount();
    void AfterMergingComplete();
    void OpenUpRewardedUI(const Engine::Template* content);
    void OnNoThanksClicked();
    void SetData(const SerializableVector2Int& pos, const TileData& data);

    int MoveCount() const { return _moveCount; }
    int LastMoveCount() const { return _lastMoveCount; }
    bool IsFinished() const { return _finished; }
    bool IsOfferingMoreMoves() const { return _moreMoves.IsPending(); }
    MergeGemsGrid* Grid() const { return _links.Grid; }
    MergebleGemsDataManager* DataManager() const { return _mergebleGemsDataManager; }

private:
    void WriteMoveCount();
    void OnMoreMovesRewarded();
    // The hand drags a gem onto the tile where it merges with its match.
    void ShowTutorialHand();
    void FinishTutorial();

    Links _links;
    MergebleGemsDataManager* _mergebleGemsDataManager = nullptr;
    Engine::Handle<Engine::Component> _selectedMergebleObject;
    MergeGemGridTile* _selectedTile = nullptr;
    int _moveCount = 0;
    int _lastMoveCount = 0;
    bool _finished = false;
    bool _tutorialFinished = true;
    GameMechBehaviours::MiniGames::SecondChanceOffer _moreMoves;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
