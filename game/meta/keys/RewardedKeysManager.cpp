/*
 * Carries a key from popped bubble to chest room and back to play. A pop raises BubblePopped, the
 * stored count changes, and the count handler opens the room once enough keys are held; a finished
 * room closes itself through the same object. RoomState guards both transitions, so opening starts
 * only from Closed and closing only from Open. The end-of-level check enters through a static
 * handler and relies on the pop, count and open steps all running inside one call, because it
 * reads the state straight afterwards. Initialize has to run before any of this reacts.
 */
#include "game/meta/keys/RewardedKeysManager.h"

#include "engine/app/Context.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameData.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameFieldManager.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "game/meta/chestroom/BaseChestBehaviour.h"
#include "game/meta/chestroom/ChestOpeningMetaMiniGameManager.h"
#include "game/minigames/framework/KeysCheck.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/ui/Floating3DItemOverlayUI.h"
#include "game/ui/Floating3DRewardedKeyBubbleUIElement.h"
#include "game/ui/KeySlotsRect3DOverlayUI.h"
#include "game/ui/UIManager.h"
#include "services/analytics/TL_AnalyticsUtility.h"

#include <climits>

namespace Managers {

namespace TL = Vesperline::TransportLayer;
using GameMechBehaviours::MetaMiniGames::ChestOpening::BaseChestBehaviour;
using UI::Floating3DRewardedKeyBubbleUIElement;
using UI::Overlays::Floating3DRewardedKeyBubbleOverlayUI;
using UI::Overlays::KeySlotsRect3DOverlayUI;

RewardedKeysManager::~RewardedKeysManager() { Release(); }

void RewardedKeysManager::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor, so it must bear being called twice: the second pass
// finds nothing left to undo. The instance test keeps a dying manager from removing the keys check
// of another one that has since taken over.
void RewardedKeysManager::Release() {
    if (_instance == this) {
        _instance = nullptr;
        KeysCheck::SetHandler(nullptr);
    }
    _subscriptions.clear();
    _continueAfterRoom.Reset();
}

// Clears just the two events this class owns. RewardedGameOpening and BubblePopped are references
// into ExternalEvents and keep their listeners here.
void RewardedKeysManager::ClearEvents() {
    RewardedGameOpened.Clear();
    RewardedGameClosed.Clear();
    SessionScoreOnlyNonRewarded = 0;
}

// Call once, since each call adds another set of subscriptions and a doubled pop handler would
// raise BubblePopped twice for one key.
void RewardedKeysManager::Initialize() {
    _instance = this;
    _subscriptions.push_back(Floating3DRewardedKeyBubbleUIElement::Popped.Subscribe(
        [this](UI::Floating3DItemOverlayUIElement& element) { OnRewardedKeyBubblePopped(element); }));
    _subscriptions.push_back(GameDataManager::KeyCountUpdated.Subscribe([this] { OnKeyCountUpdated(); }));
    _subscriptions.push_back(LevelManager::LevelSessionStarted.Subscribe([this] { OnLevelSessionStarted(); }));
    _subscriptions.push_back(
        BaseChestBehaviour::ChestOpened.Subscribe([this](int amount, bool isRewarded) { OnChestOpened(amount, isRewarded); }));
    if (UIManager* screens = UIManager::Instance()) {
        screens->OpenOverlay(UI::OverlayTypes::KeySlotsRect3DOverlayUI, {});
    }
    // SetChestRoom has to come before Initialize: without this subscription a room could still
    // open, but its finish would never reach CloseChestGame and time would stay stopped.
    if (_chestOpeningMetaMiniGameManager != nullptr) {
        _subscriptions.push_back(_chestOpeningMetaMiniGameManager->ChestGameFinished.Subscribe([this] { OnChestGameFinished(); }));
    }
    KeysCheck::SetHandler([](KeysCheck::Continuation onChecked) { CheckKeysAndDo(std::move(onChecked)); });
}

// The store holds one level index, and every level up to it counts as collected. With 4 stored,
// levels 0 to 4 give true and level 5 gives false; with nothing stored, the default -1 leaves even
// level 0 uncollected.
bool RewardedKeysManager::IsThisLevelCollected() const {
    return Ctx().Store().GetInt(Data::GameData::LastKeyCollectedLevelKey, -1) >= LevelManager::Session().CurrentLevelIndex();
}

void RewardedKeysManager::OnLevelSessionStarted() {
    // A visit that a crash cut short (or three keys that never opened a
    // room) goes on before play does.
    if (_state == RoomState::Closed && GameDataManager::HasChestRoomToFinish()) {
        OpenChestGame();
    }
    UIManager* screens = UIManager::Instance();
    if (screens == nullptr) {
        return;
    }
    // A bubble still pending from the previous session start must not appear on this level, which
    // may have none to show.
    Ctx().Tweens().Cancel(_bubbleDelay.Id());
    if (!LevelManager::Session().IsKeyBubbledLevel() || IsThisLevelCollected()) {
        screens->CloseOverlay(UI::OverlayTypes::Floating3DRewardedKeyOverlayUI, {});
        return;
    }
    // The overlay opens one fixed step later. The UI manager is looked up again at that time, as
    // the pointer found above may no longer hold.
    _bubbleDelay = Ctx().Tweens().DelayedCall(Owner(), Ctx().GetTime().FixedDeltaTime(), [] {
        UIManager* later = UIManager::Instance();
        if (later == nullptr) {
            return;
        }
        if (auto* overlay = later->GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(UI::OverlayTypes::Floating3DRewardedKeyOverlayUI)) {
            overlay->ResetBubble();
        }
        later->OpenOverlay(UI::OverlayTypes::Floating3DRewardedKeyOverlayUI, {});
    });
}

// An element that is not a key bubble, or has no key object, skips only the visuals; BubblePopped
// is raised regardless.
void RewardedKeysManager::OnRewardedKeyBubblePopped(UI::Floating3DItemOverlayUIElement& element) {
    auto* bubble = dynamic_cast<Floating3DRewardedKeyBubbleUIElement*>(&element);
    Engine::GameObject* key = bubble != nullptr ? bubble->KeyObject() : nullptr;
    if (key != nullptr) {
        UIManager* screens = UIManager::Instance();
        auto* slots = screens != nullptr ? screens->GetOverlayUI<KeySlotsRect3DOverlayUI>(UI::OverlayTypes::KeySlotsRect3DOverlayUI)
                                         : nullptr;
        if (slots != nullptr) {
            // The count is read before BubblePopped adds this key, so it equals the number of keys
            // already held: the first key passes 0, the third passes 2. Raising the event first
            // would shift each key by one.
            slots->PlaceKey(GameDataManager::KeyCount(), *key, {});
        }
        key->SetActive(false);
    }
    BubblePopped.Raise();
}

void RewardedKeysManager::OnKeyCountUpdated() {
    // The level of the key is stored with the key itself (one write, see
    // the progress store). A count past three, left by an older game,
    // opens the room too instead of never again.
    if (GameDataManager::KeyCount() >= GameDataManager::KeysPerChestRoom && _state == RoomState::Closed) {
        OpenChestGame();
    }
}

void RewardedKeysManager::OnChestOpened(int amount, bool isRewarded) {
    if (isRewarded || amount <= 0) {
        return;
    }
    // Saturating sum. Since amount is positive here, INT_MAX - amount cannot overflow; a total of
    // INT_MAX - 10 plus 25 stays at INT_MAX instead of wrapping negative.
    SessionScoreOnlyNonRewarded = SessionScoreOnlyNonRewarded > INT_MAX - amount ? INT_MAX : SessionScoreOnlyNonRewarded + amount;
}

void RewardedKeysManager::OnChestGameFinished() { CloseChestGame(); }

// With no manager alive the continuation runs at once, so the end of a level is never held up by
// missing keys logic.
void RewardedKeysManager::CheckKeysAndDo(Action onChecked) {
    if (_instance == nullptr) {
        if (onChecked) {
            onChecked();
        }
        return;
    }
    _instance->CheckKeys(std::move(onChecked));
}

void RewardedKeysManager::CheckKeys(Action onChecked) {
    auto run = [](const Action& action) {
        if (action) {
            action();
        }
    };
    UIManager* screens = UIManager::Instance();
    auto* overlay = screens != nullptr
                        ? screens->GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(UI::OverlayTypes::Floating3DRewardedKeyOverlayUI)
                        : nullptr;
    // HasSession is tested first because the later terms read the session.
    if (!LevelManager::HasSession() || !LevelManager::Session().IsKeyBubbledLevel() || IsThisLevelCollected() ||
        overlay == nullptr) {
        run(onChecked);
        return;
    }
    // Only a stored count of 2 can make this pop fill the room. The subscription is made before
    // the pop, since the pop itself may start the room.
    if (GameDataManager::KeyCount() == GameDataManager::KeysPerChestRoom - 1) {
        // This key is the third: the level completes a second after the room.
        _continueAfterRoom = RewardedGameClosed.SubscribeOnce([this, onChecked] {
            Ctx().Tweens().DelayedCall(Owner(), ContinueAfterRoomSeconds, onChecked);
        });
        // Both must hold to wait: the bubble popped just now and the room left Closed. Otherwise
        // the subscription is dropped, or a later room closing would run the continuation a second
        // time.
        if (overlay->PopIfNotPopped() && _state != RoomState::Closed) {
            return;
        }
        // Popped during play already (or no room could open): go on now.
        _continueAfterRoom.Reset();
        run(onChecked);
        return;
    }
    overlay->PopIfNotPopped();
    run(onChecked);
}

void RewardedKeysManager::OpenChestGame() {
    if (_state != RoomState::Closed || _chestOpeningMetaMiniGameManager == nullptr) {
        return;
    }
    // Leaving Closed before RewardedGameOpening is raised keeps a count update sent by its
    // listeners from opening the room again. The trace comes before the event too, because the
    // event empties the key count.
    _state = RoomState::Opening;
    Ctx().Trace().Write("ChestRoomOpening", {{"keys", GameDataManager::KeyCount()}});
    RewardedGameOpening.Raise();
    Ctx().GetTime().SetTimeScale(0.0f);
    // No physics step runs while time stands still: keep the colliders on
    // their moved objects so the room's chests can be tapped.
    Engine::PhysicsWorld* physics = Ctx().GetSystem<Engine::PhysicsWorld>();
    // An endless tween one fixed step long whose value goes unused; its completion on each repeat
    // does the work. With a step of 0.02 seconds that is about 50 syncs a second, in unscaled time
    // because the time scale is zero.
    Engine::TweenHandle sync = Ctx().Tweens()
                                   .Value(0.0f, 1.0f, Ctx().GetTime().FixedDeltaTime(), [](float) {})
                                   .SetIgnoreTimeScale(true)
                                   .SetLoopRestart(-1)
                                   .SetOnCompleteOnRepeat(true)
                                   .SetOnComplete([physics] {
                                       if (physics != nullptr) {
                                           physics->SyncTransforms();
                                       }
                                   })
                                   .SetOwner(Owner());
    _transformSyncWrapper = Utilities::TweenWrapper(Ctx().Tweens(), sync, &Owner());
    if (UIManager* screens = UIManager::Instance()) {
        screens->ShowTransition(UI::TransitionParticleTypes::GoldenKeyParticles);
    }
    // The swap waits half a second behind the transition particles, and must ignore the time scale
    // or it would never fire. The state stays Opening until then, so a close request in between is
    // ignored.
    Ctx().Tweens()
        .DelayedCall(Owner(), RoomTransitionSeconds,
                     [this] {
                         SetLevelCameraActive(false);
                         const int roomKeys = GameDataManager::ChestRoomKeys();
                         // An interrupted visit resumes with the keys it had left, for example 1;
                         // a stored 0 means a fresh room with the full set.
                         _chestOpeningMetaMiniGameManager->Open(roomKeys > 0 ? roomKeys : GameDataManager::KeysPerChestRoom);
                         _state = RoomState::Open;
                         SoundManager::PlayMusic(Sounds::MusicChestRoom);
                         RewardedGameOpened.Raise();
                     })
        .SetIgnoreTimeScale(true);
}

void RewardedKeysManager::CloseChestGame() {
    if (_state != RoomState::Open) {
        return;
    }
    _state = RoomState::Closing;
    _transformSyncWrapper.Cancel(false);
    // Time runs again before the delayed call below is made, because that call, unlike the one
    // used for opening, follows the time scale.
    Ctx().GetTime().SetTimeScale(1.0f);
    Engine::Json facts{{"name", "UI_Screen_ChestRoom_Close"}, {"TotalMoney", SessionScoreOnlyNonRewarded}};
    if (LevelManager::HasSession()) {
        const auto& session = LevelManager::Session();
        const std::string tag = GameMechBehaviours::Level::Enums::LevelIDName(session.CurrentLevelID());
        TL::TL_AnalyticsUtility::SendEventWithParameters("UI_Screen_ChestRoom_Close",
                                                         {{"LevelIndex", session.CurrentLevelIndex() + 1},
                                                          {"LevelTag", tag},
                                                          {"TotalMoney", SessionScoreOnlyNonRewarded}});
        // Indices count from zero, so index 4 is reported as level 5.
        facts["LevelIndex"] = session.CurrentLevelIndex() + 1;
        facts["LevelTag"] = tag;
    }
    Ctx().Trace().Write("AnalyticsSent", facts);
    if (UIManager* screens = UIManager::Instance()) {
        screens->ShowTransition(UI::TransitionParticleTypes::GreenMoneyParticles);
    }
    Ctx().Tweens().DelayedCall(Owner(), RoomTransitionSeconds, [this] {
        SetLevelCameraActive(true);
        _chestOpeningMetaMiniGameManager->Close();
        // Closed is set before the event so that listeners see the finished state. A level waiting
        // in CheckKeys completes one second after this, 1.5 seconds after the close began.
        _state = RoomState::Closed;
        SoundManager::PlayMusic(Sounds::MusicPlay);
        RewardedGameClosed.Raise();
    });
}

// Hiding remembers exactly what it switched off, and showing restores only that. Handles are kept
// instead of pointers, so a camera or canvas destroyed while the room is up is skipped.
void RewardedKeysManager::SetLevelCameraActive(bool active) {
    if (!active) {
        _hiddenCamera = {};
        _hiddenCanvas = {};
        Engine::GameObject* camera = nullptr;
        if (LevelManager::HasSession() && LevelManager::Session().IsMiniGame()) {
            if (auto* game = MiniGameSystemManager::CurrentMiniGameManager()) {
                camera = game->MiniGameCamera() != nullptr ? &game->MiniGameCamera()->Owner() : nullptr;
                if (Engine::GameObject* canvasObject = game->MiniGameCanvas()) {
                    if (auto* canvas = canvasObject->GetComponent<Engine::Canvas>()) {
                        // Only the canvas component is disabled; its object stays active, unlike
                        // the camera, whose whole object is switched off.
                        canvas->SetEnabled(false);
                        _hiddenCanvas = Engine::Handle<Engine::Component>(&GetScene(), canvas->Id());
                    }
                }
            }
        } else if (Engine::Camera* field = GameFieldManager::GameFieldCamera()) {
            camera = &field->Owner();
        }
        if (camera != nullptr) {
            camera->SetActive(false);
            _hiddenCamera = camera->GetHandle();
        }
        return;
    }
    if (Engine::GameObject* camera = _hiddenCamera.Get()) {
        camera->SetActive(true);
    }
    if (Engine::Component* canvas = _hiddenCanvas.Get()) {
        canvas->SetEnabled(true);
    }
    _hiddenCamera = {};
    _hiddenCanvas = {};
}

} // namespace Managers
