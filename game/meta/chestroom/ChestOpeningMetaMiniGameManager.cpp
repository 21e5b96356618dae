/*
 * Runs a visit to the chest room from opening to leaving. Open resets and shuffles the chests and
 * shows the room; after that each tap on a closed chest spends a key. When the keys or the closed
 * chests run out, the visit offers a video for more keys or ends. Ending raises ChestGameFinished,
 * while hiding the room is left to Close. The methods share _finishing and _x3KeysAreUsed, which
 * ResetGame clears, and they walk the linked lists, so SetLinks has to come first.
 */
#include "game/meta/chestroom/ChestOpeningMetaMiniGameManager.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameDataManager.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelManager.h"
#include "game/meta/chestroom/BaseChestBehaviour.h"
#include "game/meta/chestroom/ChestBehaviour.h"
#include "game/meta/chestroom/KeyBehaviour.h"
#include "game/meta/keys/RewardedKeysManager.h"
#include "game/minigames/framework/Extensions.h"
#include "game/ui/UIManager.h"
#include "services/ads/TL_AdUtility.h"
#include "services/analytics/TL_AnalyticsUtility.h"

#include <algorithm>

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

namespace TL = Vesperline::TransportLayer;

namespace {

// A button is its face; the whole of it (face and lip) is its parent.
void ShowButton(Engine::Button* button, bool shown) {
    if (button == nullptr) {
        return;
    }
    // A button without a parent has no separate whole, so it is switched itself.
    Engine::GameObject* whole = button->Owner().Parent() != nullptr ? button->Owner().Parent() : &button->Owner();
    whole->SetActive(shown);
}

bool IsButtonShown(const Engine::Button* button) { return button != nullptr && button->Owner().ActiveInHierarchy(); }

} // namespace


// Dropping the old subscriptions first lets a second call replace the bindings instead of doubling
// each click. ChestClicked is one event for every chest in the game, hence the filter by this
// room's list.
void ChestOpeningMetaMiniGameManager::SetLinks(Links links) {
    _links = std::move(links);
    _subscriptions.clear();
    if (_links.WatchRewardedButton != nullptr) {
        _subscriptions.push_back(_links.WatchRewardedButton->OnClick.Subscribe([this] { OnWatchRewardedClicked(); }));
    }
    if (_links.NoThanksButton != nullptr) {
        _subscriptions.push_back(_links.NoThanksButton->OnClick.Subscribe([this] { OnNoThanksClicked(); }));
    }
    _subscriptions.push_back(ChestBehaviour::ChestClicked.Subscribe([this](ChestBehaviour& chest) {
        // Only this room's chests.
        if (std::find(_links.Chests.begin(), _links.Chests.end(), &chest) != _links.Chests.end()) {
            OnChestClicked(chest);
        }
    }));
}

void ChestOpeningMetaMiniGameManager::OnDestroy() {
    _subscriptions.clear();
    _rewarded.Reset();
}

bool ChestOpeningMetaMiniGameManager::IsOpen() const { return Owner().ActiveSelf(); }

// ResetGame readies the whole key row, then the keys from index usableKeys on are spent again.
// With three keys and usableKeys 1, keys 1 and 2 are used up and key 0 stays. A negative count
// acts as 0, and one above the row's size spends nothing.
void ChestOpeningMetaMiniGameManager::Open(int usableKeys) {
    ResetGame();
    FillRandom();
    // A visit that a crash cut short goes on with the keys it had left.
    const int keyCount = static_cast<int>(_links.KeyBehaviours.size());
    for (int i = std::max(usableKeys, 0); i < keyCount; ++i) {
        _links.KeyBehaviours[static_cast<std::size_t>(i)]->UseKey();
    }
    Owner().SetActive(true);
    if (Managers::UIManager* screens = Managers::UIManager::Instance()) {
        screens->CloseOverlay(UI::OverlayTypes::KeySlotsRect3DOverlayUI, {});
    }
    Ctx().Trace().Write("ChestRoomOpened", {{"keys", std::min(std::max(usableKeys, 0), keyCount)}});
    // Without a key OnChestClicked returns early and could never bring the buttons up, so a visit
    // that starts with none has to show them here.
    if (GetUsableKey() == nullptr) {
        SetButtonsShown(true, true);
    }
}

void ChestOpeningMetaMiniGameManager::Close() {
    // A chest still opening pays before the room goes: its key is spent.
    for (BaseChestBehaviour* chest : _links.Chests) {
        chest->FinishOpening();
    }
    // Left running, the delayed call could raise ChestGameFinished for a room that is already
    // closed.
    Ctx().Tweens().Cancel(_autoFinish.Id());
    _rewarded.Reset();
    Managers::GameDataManager::OnChestRoomClosed();
    Owner().SetActive(false);
    if (Managers::UIManager* screens = Managers::UIManager::Instance()) {
        screens->OpenOverlay(UI::OverlayTypes::KeySlotsRect3DOverlayUI, {});
    }
    Ctx().Trace().Write("ChestRoomClosed");
}

// Clears the flags, the pending finish and the video wait before it readies keys and chests. It
// does not move the chests; FillRandom does that.
void ChestOpeningMetaMiniGameManager::ResetGame() {
    _x3KeysAreUsed = false;
    _finishing = false;
    Ctx().Tweens().Cancel(_autoFinish.Id());
    _rewarded.Reset();
    SetButtonsShown(false, false);
    for (KeyBehaviour* key : _links.KeyBehaviours) {
        key->ResetKey();
    }
    for (BaseChestBehaviour* chest : _links.Chests) {
        chest->ResetChest();
    }
}

void ChestOpeningMetaMiniGameManager::FillRandom() {
    // The draw works on a copy, so _links.Chests keeps its order. The loop stops early if the pool
    // runs dry, which leaves the remaining points without a chest.
    std::vector<BaseChestBehaviour*> pool = _links.Chests;
    for (Engine::GameObject* point : _links.ChestParents) {
        if (pool.empty()) {
            break;
        }
        BaseChestBehaviour* chest = Utilities::Extensions::PickRandom(pool, true, Ctx().GetRandom(), Ctx().GetLog());
        chest->Owner().SetParent(point, false);
        chest->Owner().GetTransform().SetLocalPosition(Engine::Vec3(0.0f));
    }
}

KeyBehaviour* ChestOpeningMetaMiniGameManager::GetUsableKey() const {
    for (KeyBehaviour* key : _links.KeyBehaviours) {
        if (!key->IsUsed()) {
            return key;
        }
    }
    return nullptr;
}

// Counts only chests of the ChestBehaviour kind, because those are the ones OnChestClicked can
// spend a key on.
bool ChestOpeningMetaMiniGameManager::HasClosedChest() const {
    return std::any_of(_links.Chests.begin(), _links.Chests.end(), [](BaseChestBehaviour* chest) {
        auto* ordinary = dynamic_cast<ChestBehaviour*>(chest);
        return ordinary != nullptr && !ordinary->IsOpened();
    });
}

void ChestOpeningMetaMiniGameManager::OnChestClicked(ChestBehaviour& chest) {
    if (!IsOpen() || _finishing || chest.IsOpened()) {
        return;
    }
    KeyBehaviour* key = GetUsableKey();
    if (key == nullptr) {
        return;
    }
    // The key is spent before the checks below, so they see the state after this tap. With three
    // keys and eight closed chests, the first two taps return at the check and the third goes on
    // to the end of the round.
    key->UseKey();
    chest.Open();
    if (GetUsableKey() != nullptr && HasClosedChest()) {
        return;
    }
    // The keys are spent (or no chest is left to spend them on).
    if (_x3KeysAreUsed || !HasClosedChest()) {
        // No second offer is made after the extra keys. With 3 + 3 keys and eight chests two are
        // still closed at this point, so it is _x3KeysAreUsed that ends the visit.
        _autoFinish = Ctx().Tweens()
                          .DelayedCall(Owner(), AutoFinishDelay, [this] { OnNoThanksClicked(); })
                          .SetIgnoreTimeScale(true);
    } else {
        SetButtonsShown(true, true);
    }
}

// Gives an empty object when no session runs, so callers must check HasSession before they read a
// field. The index is reported from 1: level 0 becomes 1.
Engine::Json ChestOpeningMetaMiniGameManager::LevelFacts() const {
    if (!Managers::LevelManager::HasSession()) {
        return Engine::Json::object();
    }
    const auto& session = Managers::LevelManager::Session();
    return {{"LevelIndex", session.CurrentLevelIndex() + 1},
            {"LevelTag", Level::Enums::LevelIDName(session.CurrentLevelID())}};
}

void ChestOpeningMetaMiniGameManager::OnWatchRewardedClicked() {
    if (_finishing) {
        return;
    }
    Engine::Json facts = LevelFacts();
    facts["MoneyEarned"] = Managers::RewardedKeysManager::SessionScoreOnlyNonRewarded;
    // LevelIndex and LevelTag are in the facts only while a session exists, and reading them as
    // int and string needs them there. The click is reported before the video check, so taps that
    // find no video count too.
    if (Managers::LevelManager::HasSession()) {
        TL::TL_AnalyticsUtility::SendEventWithParameters(
            "UI_Button_Rewarded_MoreKeys", {{"LevelIndex", facts["LevelIndex"].get<int>()},
                                            {"LevelTag", facts["LevelTag"].get<std::string>()},
                                            {"MoneyEarned", Managers::RewardedKeysManager::SessionScoreOnlyNonRewarded}});
    }
    facts["name"] = "UI_Button_Rewarded_MoreKeys";
    Ctx().Trace().Write("AnalyticsSent", facts);
    auto noVideo = [] {
        if (Managers::UIManager* screens = Managers::UIManager::Instance()) {
            screens->ShowFeedBackText(Managers::UIManager::NoVideoAvailable);
        }
    };
    if (!TL::TL_AdUtility::HasRewardedVideo()) {
        noVideo();
        return;
    }
    // The offer goes away while the video is out, but NoThanksButton keeps its state, so the
    // player can still leave.
    SetButtonsShown(false, IsButtonShown(_links.NoThanksButton));
    // Subscribing comes before the show call, so a result raised during that call is not missed.
    _rewarded = TL::TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& /*unitId*/, const std::string& from, TL::AdResult result) {
            OnRewardedAdWatched(from, static_cast<int>(result));
        });
    if (!TL::TL_AdUtility::ShowRewardedAd(MoreKeysPlacement)) {
        // The video went away in between: no result follows; leaving stays open.
        _rewarded.Reset();
        noVideo();
    }
}

void ChestOpeningMetaMiniGameManager::OnRewardedAdWatched(const std::string& from, int result) {
    // The event carries results for other placements as well; those leave this room's wait
    // untouched.
    if (from != MoreKeysPlacement) {
        return;
    }
    _rewarded.Reset();
    Ctx().Trace().Write("RewardedResult", {{"placement", MoreKeysPlacement}, {"result", result}});
    // Only a REWARD grants keys. A player who left while the video was out gets none, as the room
    // is already finishing.
    if (result != static_cast<int>(TL::AdResult::REWARD) || _finishing) {
        return;
    }
    SetButtonsShown(false, false);
    // From here on, running out of keys ends the visit instead of showing the offer again.
    _x3KeysAreUsed = true;
    for (KeyBehaviour* key : _links.KeyBehaviours) {
        key->ResetKey();
    }
    Managers::GameDataManager::OnChestRoomKeysGranted(static_cast<int>(_links.KeyBehaviours.size()));
    Ctx().Trace().Write("ChestRoomKeysGranted", {{"keys", static_cast<int>(_links.KeyBehaviours.size())}});
}

// Serves both the button and the automatic finish. The _finishing guard lets just the first of
// them through, so ChestGameFinished is raised once per visit.
void ChestOpeningMetaMiniGameManager::OnNoThanksClicked() {
    if (_finishing) {
        return;
    }
    _finishing = true;
    SetButtonsShown(false, false);
    Ctx().Trace().Write("ChestRoomFinished", {{"extraKeys", _x3KeysAreUsed}});
    // Raised last, because a listener may close the room within this call and should find the flag
    // set and the buttons hidden.
    ChestGameFinished.Raise();
}

void ChestOpeningMetaMiniGameManager::SetButtonsShown(bool watch, bool noThanks) {
    ShowButton(_links.WatchRewardedButton, watch);
    ShowButton(_links.NoThanksButton, noThanks);
}

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
