/*
 * Runs a visit to the merge board, from granting the moves to ending with success. Activation
 * loads the board into the grid and connects the buttons; after that the selected gem and tile,
 * the used moves and the ended merges are reported here. When a merge ends with no moves left, an
 * offer either adds moves or closes the visit. The links may be null, and a step that needs a
 * missing one is skipped.
 */
#include "game/meta/mergegems/MergeGemsMiniGameManager.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/meta/mergegems/MergebleGemsDataManager.h"
#include "game/meta/mergegems/MergebleObject.h"
#include "game/meta/mergegems/MergeGemGridTile.h"
#include "game/meta/mergegems/MergeGemsGrid.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MergeGems {

void MergeGemsMiniGameManager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
    // The board is one and the same on every visit: the level index plays no part.
    _mergebleGemsDataManager = GetComponent<MergebleGemsDataManager>();
    // A component already on the owner is preferred, since it may carry a start board; one added
    // here has been given none.
    if (_mergebleGemsDataManager == nullptr) {
        _mergebleGemsDataManager = &Owner().AddComponent<MergebleGemsDataManager>();
    }
    MergebleGemsDataManager& data = *_mergebleGemsDataManager;
    // The allowance grows before it is handed out: 8 from the last visit becomes 10, shown as
    // 10/10. Subtracting the growth from the limit means the sum can't pass it; a count one below
    // the limit stays as it is.
    if (data.LastMoveCount() <= MergebleGemsDataManager::LargestMoveCount - MovesGrowthPerVisit) {
        data.SetLastMoveCount(data.LastMoveCount() + MovesGrowthPerVisit);
    }
    _lastMoveCount = data.LastMoveCount();
    _moveCount = _lastMoveCount;
    WriteMoveCount();

    if (_links.Grid != nullptr) {
        _links.Grid->Initialize(this, data.GetDictionary());
    }

    // Emptied first, so that activating the same manager again does not leave a button with two
    // subscriptions.
    _subscriptions.clear();
    if (_links.MoreObjectButton != nullptr) {
        _subscriptions.push_back(_links.MoreObjectButton->OnClick.Subscribe([this] {
            if (!_finished && _links.Grid != nullptr) {
                _links.Grid->GenerateRandomObjects();
            }
        }));
    }
    if (_links.SkipButton != nullptr) {
        _subscriptions.push_back(_links.SkipButton->OnClick.Subscribe([this] { OnNoThanksClicked(); }));
    }
}

void MergeGemsMiniGameManager::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    Ctx().Trace().Write("MergeGemsVisit", {{"moves", _moveCount}});
    ShowTutorialHand();
}

// The button handlers and the offer's callbacks capture this manager, so they are let go before
// the visit is over.
void MergeGemsMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _subscriptions.clear();
    _moreMoves.Cancel();
    FinishTutorial();
}

// Searches gem by gem and shows the first move that would merge. If there is none, no hand appears
// and _tutorialFinished stays true.
void MergeGemsMiniGameManager::ShowTutorialHand() {
    MergeGemsGrid* grid = _links.Grid;
    if (grid == nullptr || _links.Camera == nullptr || _links.Tutorial == nullptr) {
        return;
    }
    // WouldMergeAt needs a list to write to; its contents are not read here.
    std::vector<MergeGemGridTile*> found;
    for (MergeGemGridTile* from : grid->OccupiedTiles) {
        MergebleObject* gem = from->GetMergebleObject();
        if (gem == nullptr) {
            continue;
        }
        for (MergeGemGridTile* to : grid->OpenedTiles) {
            Engine::GameObject* anchor = to->MergebleObjectParent();
            if (to == from || anchor == nullptr || !grid->WouldMergeAt(*to, gem->MergebleTierType, from, found)) {
                continue;
            }
            // From the gem to the free tile beside its match.
            _links.Tutorial->SetTutorialPhases({{.RenderingCamera = _links.Camera,
                                                 .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                                 .FromObject = &gem->Owner(),
                                                 .ToObject = anchor,
                                                 .LoopType = Managers::TutorialManager::LoopType::Normal,
                                                 .Time = TutorialHandTime}});
            _links.Tutorial->ShowTutorial(0, TutorialDelay);
            _tutorialFinished = false;
            return;
        }
    }
}

// Can be called at any time and more than once: the flag starts as true and is cleared only when a
// hand is shown.
void MergeGemsMiniGameManager::FinishTutorial() {
    if (_tutorialFinished) {
        return;
    }
    _tutorialFinished = true;
    if (_links.Tutorial != nullptr) {
        _links.Tutorial->Finish();
    }
}

void MergeGemsMiniGameManager::SetSelectedMergeble(MergebleObject* gem) {
    if (gem != nullptr) {
        FinishTutorial(); // the player has a gem in hand
    }
    // Kept as a handle made from the scene and the gem's id rather than as a pointer, and resolved
    // anew by GetSelectedMergeble on each call.
    _selectedMergebleObject = gem != nullptr ? Engine::Handle<Engine::Component>(&GetScene(), gem->Id())
                                             : Engine::Handle<Engine::Component>();
}

MergebleObject* MergeGemsMiniGameManager::GetSelectedMergeble() const {
    // The cast of a null pointer is null, so an empty handle simply comes out as no gem.
    return dynamic_cast<MergebleObject*>(_selectedMergebleObject.Get());
}

void MergeGemsMiniGameManager::SetSelectedTile(MergeGemGridTile* tile) {
    // Stored before the gem is told, so that code run by SetDropAction already sees the new tile.
    // A null tile clears the selection without telling the gem.
    _selectedTile = tile;
    if (tile != nullptr) {
        if (MergebleObject* gem = GetSelectedMergeble()) {
            gem->SetDropAction(tile);
        }
    }
}

void MergeGemsMiniGameManager::UseMoveCount() {
    // There is no lower bound here, which is why AfterMergingComplete tests for zero or less.
    --_moveCount;
    WriteMoveCount();
    if (_links.Grid != nullptr) {
        _links.Grid->SetCameraPosition();
    }
}

void MergeGemsMiniGameManager::AfterMergingComplete() {
    // A gem the finger holds now is not the one whose merge has ended.
    MergebleObject* selected = GetSelectedMergeble();
    if (selected == nullptr || !selected->IsHeld()) {
        SetSelectedMergeble(nullptr);
    }
    // Asked when a merge has ended, not when the move is used, so the last merge plays out first.
    // The pending check keeps a second merge ending meanwhile from opening another offer.
    if (_moveCount <= 0 && !_finished && !_moreMoves.IsPending()) {
        OpenUpRewardedUI(_links.NoMoreMovesPopup);
    }
}

void MergeGemsMiniGameManager::OpenUpRewardedUI(const Engine::Template* content) {
    Ctx().Trace().Write("MergeGemsNoMoreMoves", {{"moves", _moveCount}});
    // Watching the video to the end adds moves; anything else (the popup
    // declined, no video, a video cut short) ends the visit, with success.
    _moreMoves.Offer(MoreMovesPlacement, {.Restart = [this] { OnMoreMovesRewarded(); },
                                          .Fail = [this] { OnNoThanksClicked(); }},
                     {.Variant = content});
}

void MergeGemsMiniGameManager::OnMoreMovesRewarded() {
    // Added to what is left, while the allowance stays: after 0/10 the counter shows 5/10.
    _moveCount += MovesPerVideo;
    WriteMoveCount();
    Ctx().Trace().Write("MergeGemsMoreMoves", {{"moves", _moveCount}});
}

void MergeGemsMiniGameManager::OnNoThanksClicked() {
    if (_finished) {
        return;
    }
    // Set before the calls below, so that if one of them leads back here, the visit is not
    // finished twice.
    _finished = true;
    _moreMoves.Cancel();
    FinishMiniGame(true);
}

void MergeGemsMiniGameManager::SetData(const SerializableVector2Int& pos, const TileData& data) {
    // Before the first activation there is no data manager yet, and the change is dropped.
    if (_mergebleGemsDataManager != nullptr) {
        _mergebleGemsDataManager->SetData(pos, data);
    }
}

void MergeGemsMiniGameManager::WriteMoveCount() {
    if (_links.MoveCountText != nullptr) {
        _links.MoveCountText->SetText(fmt::format("MOVE\n{}/{}", _moveCount, _lastMoveCount));
    }
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
