#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/core/ExternalEvents.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <functional>
#include <vector>

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {
class ChestOpeningMetaMiniGameManager;
}
namespace UI {
class Floating3DItemOverlayUIElement;
}

namespace Managers {

// Runs the keys toward the chest room: shows the key bubble on key-bubble
// levels whose key is not collected yet, turns a popped bubble into a
// stored key, opens the chest room at three keys (time stopped, the level's
// camera off) and closes it again, and holds the end-of-level keys check
// that every successful level passes (it pops a bubble left alone and, when
// that is the third key, lets the level complete only after the room).
class RewardedKeysManager : public Engine::Component {
public:
    using ChestRoom = GameMechBehaviours::MetaMiniGames::ChestOpening::ChestOpeningMetaMiniGameManager;
    using Action = std::function<void()>;

    enum class RoomState { Closed, Opening, Open, Closing };

    static constexpr float RoomTransitionSeconds = 0.5f;
    // The level completes this long after the room has closed.
    static constexpr float ContinueAfterRoomSeconds = 1.0f;

    // The progress store empties the key count on this.
    static inline Engine::Event<>& RewardedGameOpening = ExternalEvents::RewardedGameOpening;
    static inline Engine::Event<> RewardedGameOpened;
    static inline Engine::Event<> RewardedGameClosed;
    // The progress store adds a key on this.
    static inline Engine::Event<>& BubblePopped = ExternalEvents::BubblePopped;
    // Money of chests opened with keys since the game started.
    static inline int SessionScoreOnlyNonRewarded = 0;

    ~RewardedKeysManager() override;

    void SetChestRoom(ChestRoom* room) { _chestOpeningMetaMiniGameManager = room; }

    // Start-up step 7; installs the keys check.
    void Initialize();

    static RewardedKeysManager* Instance() { return _instance; }
    static void CheckKeysAndDo(Action onChecked);
    static void ClearEvents();

    bool IsThisLevelCollected() const;
    RoomState State() const { return _state; }
    void OpenChestGame();
    void CloseChestGame();

    void OnLevelSessionStarted();
    void OnRewardedKeyBubblePopped(UI::Floating3DItemOverlayUIElement& element);
    void OnKeyCountUpdated();
    void OnChestOpened(int amount, bool isRewarded);
    void OnChestGameFinished();

protected:
    void OnDestroy() override;

private:
    void CheckKeys(Action onChecked);
    void SetLevelCameraActive(bool active);
    void Release();

    static inline RewardedKeysManager* _instance = nullptr;
    ChestRoom* _chestOpeningMetaMiniGameManager = nullptr;
    Utilities::TweenWrapper _transformSyncWrapper;
    RoomState _state = RoomState::Closed;
    Engine::TweenHandle _bubbleDelay;
    // The level's camera (and canvas) switched off while the room is shown.
    Engine::Handle<Engine::GameObject> _hiddenCamera;
    Engine::Handle<Engine::Component> _hiddenCanvas;
    // The end-of-level check waiting for the room to close.
    Engine::Subscription _continueAfterRoom;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Managers
