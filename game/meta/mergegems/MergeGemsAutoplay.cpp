/*
 * Works the board by queueing pointer events, one stage per Update: it first ends an open tap,
 * then carries on a drag, then counts down a pause, and chooses the next action only on a settled
 * board. The Try methods search the grid's lists of occupied and opened tiles, and the first that
 * finds something queues a tap or a drag. Neither is finished in the call that starts it: a tap
 * leaves its release to the next Update and a drag is spread over many, so the members holding
 * that progress decide what Update does before anything new is chosen.
 */
#include "game/meta/mergegems/MergeGemsAutoplay.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameDataManager.h"
#include "game/core/LevelManager.h"
#include "game/meta/mergegems/MergebleObject.h"
#include "game/meta/mergegems/MergeGemGridTile.h"
#include "game/meta/mergegems/MergeGemsGrid.h"
#include "game/meta/mergegems/MergeGemsMiniGameManager.h"
#include "game/minigames/framework/BotDrag.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"
#include "game/ui/ScreenWidgets.h"
#include "game/ui/UIManager.h"
#include "services/ads/TL_AdUtility.h"

namespace GameMechBehaviours::MiniGames::MergeGems {

void MergeGemsAutoplay::Update() {
    if (_manager == nullptr || _manager->IsFinished()) {
        return;
    }
    Engine::PointerInput& pointer = Ctx().Pointer();
    // The release of a tap comes before the pause and the search for an action, so no second press
    // can be queued in between.
    if (_pendingRelease) {
        pointer.QueueRelease(PointerId, _releaseAt);
        _pendingRelease = false;
        _wait = 10;
        return;
    }
    if (!_drags.empty()) {
        const Drag drag = _drags.front();
        // The count starts at -1, so the first pass makes it 0 and presses, passes 1 to 14 move,
        // and pass 15 releases. At 7 of 14 the pointer is halfway; at 14 it already stands on the
        // target, one pass before the release.
        ++_frame;
        if (_frame == 0) {
            pointer.QueuePress(PointerId, drag.From);
        } else if (_frame <= DragFrames) {
            const float t = static_cast<float>(_frame) / static_cast<float>(DragFrames);
            pointer.QueueMove(PointerId, drag.From + (drag.To - drag.From) * t);
        } else {
            pointer.QueueRelease(PointerId, drag.To);
            _drags.clear();
            _frame = -1;
            _wait = 10;
        }
        return;
    }
    if (_wait > 0) {
        --_wait;
        return;
    }
    // While the offer is up, Update goes no further than this block, whether or not the button can
    // be pressed yet. _declined keeps it to one press, even if the popup stays for some frames
    // afterwards.
    if (_manager->IsOfferingMoreMoves()) {
        // The popup for more moves: no thanks, the visit is done.
        auto* screens = Managers::UIManager::Instance();
        auto* popup = screens != nullptr ? screens->GetPopupUI<UI::Popups::RewardedOptionPopupUI>(
                                               UI::PopupTypes::RewardedOptionPopup)
                                         : nullptr;
        UI::Popups::RewardedOptionPopupVariantUI* variant = popup != nullptr ? popup->CurrentPopupObject() : nullptr;
        Engine::Button* button = variant != nullptr ? variant->GetLinks().NoThanksButton : nullptr;
        if (button != nullptr && button->IsInteractable() && !_declined) {
            _declined = true;
            Press(*button);
        }
        return;
    }
    if (!IsSettled()) {
        return;
    }
    const MergeGemsMiniGameManager::Links& links = _manager->GetLinks();
    // The cap on actions shares the way out with Mode::Fail, so a board where moves lead nowhere
    // cannot keep the bot going without end.
    if (PlayMode() == Mode::Fail || _actions >= MostActions) {
        if (links.SkipButton != nullptr) {
            Press(*links.SkipButton);
            _wait = 30;
        }
        return;
    }
    // Counted before the choice is made, so a pass that finds nothing to do uses up an action too.
    ++_actions;
    // A merge needs a move left; the purchases below do not ask for one, so the bot can still buy
    // at zero moves.
    if (_manager->MoveCount() > 0 && TryMerge()) {
        return;
    }
    if (TryBuy()) {
        return;
    }
    // A video buys the tile with the preview gem, once a visit when one is ready.
    MergeGemGridTile* rewarded = _manager->Grid()->LockedWRewardedTile();
    if (!_triedVideo && rewarded != nullptr && Vesperline::TransportLayer::TL_AdUtility::HasRewardedVideo()) {
        // Set before the tap, so a video that does not end in a purchase is not tried again.
        _triedVideo = true;
        Tap(ScreenOf(rewarded->GetTransform().Position()));
        _wait = 60;
        return;
    }
    if (!_askedForGems && links.MoreObjectButton != nullptr) {
        _askedForGems = true;
        Press(*links.MoreObjectButton);
        return;
    }
    if (_manager->MoveCount() > 0 && (TryPair() || TryAnyMove())) {
        return;
    }
    if (links.SkipButton != nullptr) {
        Press(*links.SkipButton);
        _wait = 30;
    }
}

// A new action has to wait until no gem is selected and each occupied tile holds an idle gem whose
// purchase is over. Choosing earlier would rest on positions and tiers that are about to change.
bool MergeGemsAutoplay::IsSettled() const {
    MergeGemsGrid* grid = _manager->Grid();
    if (grid == nullptr || _manager->GetSelectedMergeble() != nullptr) {
        return false;
    }
    for (MergeGemGridTile* tile : grid->OccupiedTiles) {
        MergebleObject* gem = tile->GetMergebleObject();
        if (gem == nullptr || !gem->IsIdle() || tile->IsBuying()) {
            return false;
        }
    }
    return true;
}

bool MergeGemsAutoplay::TryMerge() {
    MergeGemsGrid* grid = _manager->Grid();
    std::vector<MergeGemGridTile*> found;
    for (MergeGemGridTile* from : grid->OccupiedTiles) {
        MergebleObject* gem = from->GetMergebleObject();
        for (MergeGemGridTile* to : grid->OpenedTiles) {
            if (to == from || gem == nullptr) {
                continue;
            }
            // The gem's present tile goes in as the one it leaves; otherwise the moving gem could
            // count both there and on the target.
            if (grid->WouldMergeAt(*to, gem->MergebleTierType, from, found)) {
                StartDrag(*from, *to);
                return true;
            }
        }
    }
    return false;
}

bool MergeGemsAutoplay::TryBuy() {
    MergeGemsGrid* grid = _manager->Grid();
    MergeGemGridTile* tile = grid->LockedTile();
    if (tile == nullptr || !Managers::LevelManager::HasSession()) {
        return false;
    }
    // The smaller of the two scores decides: with 600 in the session and 400 in the game data, a
    // tile at 570 is left alone.
    const int money = std::min(Managers::LevelManager::Session().Score(), Managers::GameDataManager::Score());
    if (money < tile->Price()) {
        return false;
    }
    Tap(ScreenOf(tile->GetTransform().Position()));
    return true;
}

bool MergeGemsAutoplay::TryPair() {
    MergeGemsGrid* grid = _manager->Grid();
    const auto touchesItsTier = [grid](MergeGemGridTile* to, MergeGemGridTile* from, MergebleTierTypes tier) {
        for (MergeGemGridTile* other : grid->OccupiedTiles) {
            // Row and column distances that add up to 1 mean two tiles share a side: a diagonal
            // gives 2, and the tile itself gives 0, so a gem is not its own partner.
            if (other != from && other->Tier() == tier && std::abs(other->X - to->X) + std::abs(other->Y - to->Y) == 1) {
                return true;
            }
        }
        return false;
    };
    for (MergeGemGridTile* from : grid->OccupiedTiles) {
        for (MergeGemGridTile* to : grid->OpenedTiles) {
            // Only a gem without a partner is moved, so a pair already built is not split. The
            // second test leaves out the tile the gem comes from, or a gem at (4, 4) would pass
            // for its own neighbour when tried at (4, 5).
            if (to != from && !touchesItsTier(from, nullptr, from->Tier()) && touchesItsTier(to, from, from->Tier())) {
                StartDrag(*from, *to);
                return true;
            }
        }
    }
    return false;
}

bool MergeGemsAutoplay::TryAnyMove() {
    // Nothing better to do: a move all the same, as a player spends the
    // visit's moves before being asked for more.
    MergeGemsGrid* grid = _manager->Grid();
    for (MergeGemGridTile* from : grid->OccupiedTiles) {
        for (MergeGemGridTile* to : grid->OpenedTiles) {
            if (to != from && from->GetMergebleObject() != nullptr) {
                StartDrag(*from, *to);
                return true;
            }
        }
    }
    return false;
}

// Both ends become screen points once, here, and the drag keeps to them for its whole length, so
// the gem and the camera should be at rest when it begins.
void MergeGemsAutoplay::StartDrag(MergeGemGridTile& from, MergeGemGridTile& to) {
    MergebleObject* gem = from.GetMergebleObject();
    Engine::GameObject* anchor = to.MergebleObjectParent();
    if (gem == nullptr || anchor == nullptr) {
        return;
    }
    const Engine::Vec3 gemCentre = gem->GetTransform().Position() + Engine::Vec3(0.0f, 0.4f, 0.0f);
    _drags.push_back({.From = ScreenOf(gemCentre), .To = ScreenOf(anchor->GetTransform().Position())});
    _frame = -1;
}

// Queues the press alone. Update sends the release from the same point on its next pass, which
// puts the two in separate frames.
void MergeGemsAutoplay::Tap(const Engine::Vec2& screen) {
    Ctx().Pointer().QueuePress(PointerId, screen);
    _pendingRelease = true;
    _releaseAt = screen;
}

// Buttons get the same kind of tap as tiles, at the centre of their rectangle on the canvas above
// them. If either component is missing, nothing is queued.
void MergeGemsAutoplay::Press(Engine::Button& button) {
    const auto* rect = button.Owner().GetComponent<Engine::RectTransform>();
    const Engine::Canvas* canvas = button.Owner().GetComponentInParent<Engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) {
        return;
    }
    Tap(UI::Widgets::ScreenCentre(*canvas, *rect));
}

Engine::Vec2 MergeGemsAutoplay::ScreenOf(const Engine::Vec3& world) const {
    return Utilities::BotDrag::ScreenOf(_manager->MiniGameCamera(), world);
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
