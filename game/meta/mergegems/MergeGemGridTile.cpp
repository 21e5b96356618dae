/*
 * Runs one tile of the merge board: its sale for money or a video, the gem standing on it, and its
 * raised position while a gem is held over it. Initialize rebuilds the tile from its stored state,
 * and OpenUpTile puts it up for sale. Both ways of buying end in SetMergebleObject, which ties
 * gem, tile data, grid lists and highest tier together, and then in AfterBuyingTile once the
 * animation allows it. Merging takes two steps: StoreUpgrade saves the higher tier and
 * IncreaseTier swaps the gem. Changes that belong together are written inside one Change of the
 * data manager.
 */
#include "game/meta/mergegems/MergeGemGridTile.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameDataManager.h"
#include "game/core/LevelManager.h"
#include "game/meta/mergegems/MergebleGemsDataManager.h"
#include "game/meta/mergegems/MergebleObject.h"
#include "game/meta/mergegems/MergeGemsGrid.h"
#include "game/meta/mergegems/MergeGemsMiniGameManager.h"
#include "game/minigames/framework/NamedAnimation.h"
#include "game/ui/UIManager.h"
#include "services/ads/TL_AdUtility.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MergeGems {
namespace {

namespace TL = Vesperline::TransportLayer;

// What one tap of the money tile spends: the level's money and the stored
// total must both cover it, so the total never goes below zero.
bool CanAfford(int price) {
    // Without a session the level's money counts as 0, so any positive price is refused.
    const int session = Managers::LevelManager::HasSession() ? Managers::LevelManager::Session().Score() : 0;
    return session >= price && Managers::GameDataManager::Score() >= price;
}

} // namespace

void MergeGemGridTile::Awake() {
    PlayerInputBase::Awake();
    Bind();
}

void MergeGemGridTile::Bind() {
    // The board sets its tiles up while the mini-game is still inactive,
    // before their Awake: whichever comes first records the placement.
    if (_bound) {
        return;
    }
    _bound = true;
    _animator = GetComponent<Engine::Animator>();
    _startPosition = GetTransform().LocalPosition();
    // Only the height differs from the resting position, so raising a tile never shifts it across
    // the board.
    _highlightedPosition = Engine::Vec3(_startPosition.x, HighlightedHeight, _startPosition.z);
}

void MergeGemGridTile::Initialize(MergeGemsMiniGameManager* manager, int x, int y, TileData* tileData, int price) {
    Bind();
    _manager = manager;
    X = x;
    Y = y;
    _tileData = tileData;
    _price = price;
    // The None and locked states return early: a None tile stays hidden, and OpenUpTile does its
    // own activation and signboards. Opened and Occupied go on to the shared end, which shows the
    // tile without any signboard.
    switch (State()) {
    case TileState::None: Owner().SetActive(false); return;
    case TileState::LockedWRewarded: OpenUpTile(true, 0); return;
    case TileState::Locked: OpenUpTile(false, price); return;
    case TileState::Opened:
        if (MergeGemsGrid* grid = _manager->Grid()) {
            grid->AddToOpenedTiles(this);
        }
        break;
    case TileState::Occupied: {
        MergeGemsGrid* grid = _manager->Grid();
        // Listed before the prefab lookup, so the tile counts as occupied even when its tier has
        // no prefab.
        grid->AddToOccupiedTiles(this);
        if (const Engine::Template* prefab = grid->TierPrefab(Tier())) {
            OccupyWithGivenObject(*prefab);
        }
        break;
    }
    }
    Owner().SetActive(true);
    if (_links.RewardedSignboard != nullptr) {
        _links.RewardedSignboard->SetActive(false);
    }
    if (_links.MoneySignboard != nullptr) {
        _links.MoneySignboard->SetActive(false);
    }
    Play("Land_idle_on");
}

void MergeGemGridTile::OpenUpTile(bool withRewarded, int price) {
    Owner().SetActive(true);
    _price = price;
    MergeGemsGrid* grid = _manager != nullptr ? _manager->Grid() : nullptr;
    MergebleGemsDataManager* store = _manager != nullptr ? _manager->DataManager() : nullptr;
    if (withRewarded) {
        if (_links.RewardedSignboard != nullptr) {
            _links.RewardedSignboard->SetActive(true);
        }
        if (_links.MoneySignboard != nullptr) {
            _links.MoneySignboard->SetActive(false);
        }
        // A video tile displays the gem it will give, of the highest tier opened so far. When
        // OpenUpTile runs again after that tier has risen from 3 to 4, the displayed gem is
        // replaced; one that already matches is kept.
        const MergebleTierTypes highest =
            TierFromValue(store != nullptr ? store->MaximumOpenedTier() : MergebleGemsDataManager::DefaultMaximumOpenedTier);
        if (_mergebleObject == nullptr || _mergebleObject->MergebleTierType != highest) {
            DestroyGem();
            const Engine::Template* prefab = grid != nullptr ? grid->TierPrefab(highest) : nullptr;
            if (prefab != nullptr && _links.MergebleObjectParent != nullptr) {
                Engine::GameObject& object = GetScene().Instantiate(*prefab, _links.MergebleObjectParent);
                // Passing enabled as false stores the tile as LockedWRewarded and keeps the gem
                // from counting as owned.
                SetMergebleObject(object.GetComponent<MergeGems::MergebleObject>(), false, true);
            }
        }
        Play("Land_idle_off_rewarded");
        // OpenUpTile can run more than once on the same tile. A second subscription would make one
        // video answer twice.
        if (_adSubscriptions.empty()) {
            _adSubscriptions.push_back(TL::TL_AdUtility::OnRewardedAdWatched.Subscribe(
                [this](const std::string& unitId, const std::string& from, TL::AdResult result) {
                    OnRewardedAdWatched(unitId, from, result);
                }));
        }
        return;
    }
    if (_links.RewardedSignboard != nullptr) {
        _links.RewardedSignboard->SetActive(false);
    }
    if (_links.MoneySignboard != nullptr) {
        _links.MoneySignboard->SetActive(true);
    }
    if (_links.MoneySignboardText != nullptr) {
        _links.MoneySignboardText->SetText(fmt::format("{}", price));
    }
    Play("Land_idle_off");
    // The money branch has no gem to place, so it saves the state itself; the video branch saves
    // through SetMergebleObject.
    if (_tileData != nullptr) {
        _tileData->TileState = TileState::Locked;
        Save();
    }
}

void MergeGemGridTile::BuyTile() {
    MergeGemsGrid* grid = _manager != nullptr ? _manager->Grid() : nullptr;
    if (grid == nullptr || _buying || _manager->IsFinished()) {
        return;
    }
    // A video tile is only asked to show its ad here. The tile changes hands later, in
    // OnRewardedAdWatched, and a video that cannot be shown leaves it for sale.
    if (grid->LockedWithRewarded(this)) {
        if (!TL::TL_AdUtility::ShowRewardedAd(RewardedPlacement)) {
            if (auto* screens = Managers::UIManager::Instance()) {
                screens->ShowFeedBackText(Managers::UIManager::NoVideoAvailable);
            }
        }
        return;
    }
    if (!grid->Locked(this)) {
        return;
    }
    if (!CanAfford(_price)) {
        Ctx().Trace().Write("MergeGemsTileUnaffordable", {{"price", _price}, {"money", Managers::GameDataManager::Score()}});
        if (auto* screens = Managers::UIManager::Instance()) {
            screens->ShowFeedBackText("Not enough money!");
        }
        return;
    }
    MergebleGemsDataManager* store = _manager->DataManager();
    const int highest = store != nullptr ? store->MaximumOpenedTier() : MergebleGemsDataManager::DefaultMaximumOpenedTier;
    const MergebleTierTypes tier = TierFromValue(Ctx().GetRandom().Range(0, highest + 1));
    // Keeps the amount charged for the trace record below, whatever OpenUpTile may write to _price
    // later.
    const int price = _price;
    {
        // The gem, the money and the next tile for sale go to the store together.
        std::optional<MergebleGemsDataManager::Change> change;
        if (store != nullptr) {
            change.emplace(*store);
        }
        grid->ClearSaleTile(this);
        if (const Engine::Template* prefab = grid->TierPrefab(tier)) {
            OccupyWithGivenObject(*prefab);
        }
        Managers::GameDataManager::OnMergeGemsMoneyChanged(-price);
        grid->AddToOccupiedTiles(this);
        // Comes last in the block: this tile is already off sale and listed as occupied, so the
        // next one is chosen from a board that counts it as bought.
        grid->OpenUpRandomTile(false);
    }
    Ctx().Trace().Write("MergeGemsTileBought", {{"x", X}, {"y", Y}, {"price", price}, {"tier", TierValue(tier)}});
    if (_links.MoneySignboard != nullptr) {
        _links.MoneySignboard->SetActive(false);
    }
    // Set before the animation starts, because AfterBuyingTile clears it. In the other order a
    // callback that ran at once would leave the tile refusing taps for good.
    _buying = true;
    PlayThen("Land_buy", [this] { AfterBuyingTile(); });
}

void MergeGemGridTile::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from, TL::AdResult result) {
    MergeGemsGrid* grid = _manager != nullptr ? _manager->Grid() : nullptr;
    // The placement name is the same for every tile, so the grid decides whether this is the one
    // on offer. A failed or foreign result returns before the subscription is dropped, which
    // leaves the tile ready for another try.
    if (result != TL::AdResult::REWARD || from != RewardedPlacement || grid == nullptr || !grid->LockedWithRewarded(this)) {
        return;
    }
    _adSubscriptions.clear();
    MergebleGemsDataManager* store = _manager->DataManager();
    {
        std::optional<MergebleGemsDataManager::Change> change;
        if (store != nullptr) {
            change.emplace(*store);
        }
        grid->ClearSaleTile(this);
        // The gem on display becomes the player's own: the same object is set again as enabled,
        // which moves the stored state from LockedWRewarded to Occupied.
        SetMergebleObject(_mergebleObject, true, false);
        grid->AddToOccupiedTiles(this);
        grid->OpenUpRandomTile(true);
    }
    Ctx().Trace().Write("MergeGemsTileBought", {{"x", X}, {"y", Y}, {"price", 0}, {"tier", TierValue(Tier())}});
    if (_links.RewardedSignboard != nullptr) {
        _links.RewardedSignboard->SetActive(false);
    }
    _buying = true;
    PlayThen("Land_buy_rewarded", [this] { AfterBuyingTile(); });
}

// Ends the purchase: taps are accepted again, the camera is fitted to the board with its new tile,
// and the new gem is checked for a possible merge.
void MergeGemGridTile::AfterBuyingTile() {
    _buying = false;
    if (_manager != nullptr && _manager->Grid() != nullptr) {
        _manager->Grid()->SetCameraPosition();
    }
    if (_mergebleObject != nullptr) {
        _mergebleObject->CheckIfMergeble();
    }
}

// Each gem placed on the tile passes through here. A missing gem or missing tile data leaves
// everything unchanged, and a gem held before is replaced in the pointer but not destroyed;
// DestroyGem or the merge has to deal with it.
void MergeGemGridTile::SetMergebleObject(MergeGems::MergebleObject* gem, bool enabled, bool lockedWRewarded) {
    if (gem == nullptr || _tileData == nullptr) {
        return;
    }
    _mergebleObject = gem;
    if (_links.MergebleObjectParent != nullptr) {
        gem->Owner().SetParent(_links.MergebleObjectParent, true);
    }
    gem->Initialize(_manager, this, enabled);
    Dehighlight();
    _tileData->TierType = gem->MergebleTierType;
    // A gem on a locked tile is for display only. Returning here keeps the tile out of the
    // occupied list and keeps the gem's tier from raising the highest opened one.
    if (!enabled) {
        _tileData->TileState = lockedWRewarded ? TileState::LockedWRewarded : TileState::Locked;
        Save();
        return;
    }
    _tileData->TileState = TileState::Occupied;
    MergeGemsGrid* grid = _manager != nullptr ? _manager->Grid() : nullptr;
    MergebleGemsDataManager* store = _manager != nullptr ? _manager->DataManager() : nullptr;
    // Lives until the method returns, so the tile and a new highest tier are written as one
    // change. It may be opened inside a caller's own, as in BuyTile, and stays empty when there is
    // no data manager.
    std::optional<MergebleGemsDataManager::Change> change;
    if (store != nullptr) {
        change.emplace(*store);
    }
    Save();
    if (grid != nullptr) {
        grid->AddToOccupiedTiles(this);
        grid->RemoveFromOpenedTiles(this);
    }
    if (store != nullptr && TierValue(gem->MergebleTierType) > store->MaximumOpenedTier()) {
        store->SetMaximumOpenedTier(TierValue(gem->MergebleTierType));
    }
}

// Hands the gem over to the caller without destroying it or moving it in the scene. The tile is
// saved as Opened even if it held nothing, in which case null is returned.
MergebleObject* MergeGemGridTile::TakeAwayMergebleObject() {
    MergeGems::MergebleObject* gem = _mergebleObject;
    _mergebleObject = nullptr;
    if (_tileData != nullptr) {
        _tileData->TileState = TileState::Opened;
        _tileData->TierType = MergebleTierTypes::None;
        Save();
    }
    if (MergeGemsGrid* grid = _manager != nullptr ? _manager->Grid() : nullptr) {
        grid->AddToOpenedTiles(this);
        grid->RemoveFromOccupiedTiles(this);
    }
    return gem;
}

MergebleObject* MergeGemGridTile::OccupyWithGivenObject(const Engine::Template& prefab) {
    if (_links.MergebleObjectParent == nullptr) {
        return nullptr;
    }
    Engine::GameObject& object = GetScene().Instantiate(prefab, _links.MergebleObjectParent);
    auto* gem = object.GetComponent<MergeGems::MergebleObject>();
    SetMergebleObject(gem, true, false);
    return gem;
}

// Saves the result of a merge ahead of its animation, so the upgrade is kept if the game ends
// before IncreaseTier. A gem of tier value 3 is stored as 4 while the gem itself stays as it is.
// It must run before IncreaseTier: afterwards it would read the new gem and store 5.
void MergeGemGridTile::StoreUpgrade() {
    if (_tileData == nullptr || _mergebleObject == nullptr) {
        return;
    }
    const int next = TierValue(_mergebleObject->MergebleTierType) + 1;
    // Tier values end at TierCount - 1, so a gem of the top tier has nothing to be stored as.
    if (next >= TierCount) {
        return;
    }
    _tileData->TileState = TileState::Occupied;
    _tileData->TierType = TierFromValue(next);
    MergebleGemsDataManager* store = _manager != nullptr ? _manager->DataManager() : nullptr;
    std::optional<MergebleGemsDataManager::Change> change;
    if (store != nullptr) {
        change.emplace(*store);
    }
    Save();
    if (store != nullptr && next > store->MaximumOpenedTier()) {
        store->SetMaximumOpenedTier(next);
    }
}

void MergeGemGridTile::IncreaseTier() {
    MergeGemsGrid* grid = _manager != nullptr ? _manager->Grid() : nullptr;
    if (grid == nullptr || _mergebleObject == nullptr) {
        return;
    }
    // Counted from the gem still on the tile, as in StoreUpgrade, so both arrive at the same tier.
    const MergebleTierTypes next = TierFromValue(TierValue(_mergebleObject->MergebleTierType) + 1);
    const Engine::Template* prefab = grid->TierPrefab(next);
    if (prefab == nullptr) {
        Ctx().GetLog().Error("MergeGems: no gem above the top tier");
        return;
    }
    // The old gem stays until its merge animation has played; the tile holds the new one.
    Engine::GameObject& object = GetScene().Instantiate(*prefab, _links.MergebleObjectParent);
    SetMergebleObject(object.GetComponent<MergeGems::MergebleObject>(), true, false);
    Ctx().Trace().Write("MergeGemsMerged", {{"x", X}, {"y", Y}, {"tier", TierValue(next)}});
    grid->AfterMergingComplete();
}

void MergeGemGridTile::Highlight() {
    // The running move is cancelled first because MoveTo does nothing when the tile is already at
    // its target, and the old move would then carry it away again.
    _tween.Cancel(false);
    MoveTo(_highlightedPosition);
    if (_manager != nullptr) {
        _manager->SetSelectedTile(this);
    }
}

void MergeGemGridTile::Dehighlight() {
    _tween.Cancel(false);
    MoveTo(_startPosition);
    // Only its own selection is cleared. The pointer may have entered a neighbour already, and
    // that tile's selection must survive this one being lowered.
    if (_manager != nullptr && _manager->GetSelectedTile() == this) {
        _manager->SetSelectedTile(nullptr);
    }
}

// True only once the tile has arrived at its full height; one still rising does not count.
bool MergeGemGridTile::IsHighlighted() const { return GetTransform().LocalPosition() == _highlightedPosition; }

void MergeGemGridTile::MoveTo(const Engine::Vec3& localPosition) {
    if (GetTransform().LocalPosition() == localPosition) {
        return;
    }
    _tween = Utilities::TweenWrapper(Ctx().Tweens(),
                                     Ctx().Tweens().MoveLocal(Owner(), localPosition, HighlightSeconds).SetOwner(Owner()),
                                     &Owner());
}

void MergeGemGridTile::OnObjectSelected(const Engine::PointerEvent& /*event*/) { BuyTile(); }

void MergeGemGridTile::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    // Tiles react to the pointer only while a gem is selected, so plain hovering over the board
    // raises nothing.
    if (_manager != nullptr && _manager->GetSelectedMergeble() != nullptr &&
        GetTransform().LocalPosition() != _highlightedPosition) {
        Highlight();
    }
}

void MergeGemGridTile::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    // Compared with the resting position and not the raised one, so a tile left halfway up is
    // lowered too.
    if (GetTransform().LocalPosition() != _startPosition) {
        Dehighlight();
    }
}

// Writes the tile's data to the grid under its board position. Without a grid the change remains
// in _tileData alone.
void MergeGemGridTile::Save() {
    if (_tileData != nullptr && _manager != nullptr && _manager->Grid() != nullptr) {
        _manager->Grid()->SetData(Position(), *_tileData);
    }
}

void MergeGemGridTile::DestroyGem() {
    if (_mergebleObject != nullptr) {
        GetScene().Destroy(_mergebleObject->Owner());
        // Cleared together with the object, so that later null checks see an empty tile and not a
        // destroyed gem.
        _mergebleObject = nullptr;
    }
}

void MergeGemGridTile::Play(const char* state) {
    // A state the animator does not have is skipped, so a tile lacking one of these animations
    // still works.
    if (_animator != nullptr && _animator->HasState(state)) {
        _animator->Play(state, 0, 0.0f);
    }
}

void MergeGemGridTile::PlayThen(const char* state, std::function<void()> atQuarter) {
    Utilities::NamedAnimation::PlayAnimationNamed(*this, state, _animator, 0.25f, nullptr, std::move(atQuarter), 1.0f);
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
