#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/json/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/TweenScheduler.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Camera;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

class BaseChestBehaviour;
class ChestBehaviour;
class KeyBehaviour;

// The chest room that three keys open: a grid of chests in random order
// and a row of keys. Each tap on a closed chest spends a key and opens it.
// When the keys are spent the player may watch a video for three more keys
// (once per visit) or leave. The room runs while the game's time scale is
// 0, so all of its waits count real time. Its object is inactive while the
// room is closed.
class ChestOpeningMetaMiniGameManager : public Engine::Component {
public:
    static constexpr const char* MoreKeysPlacement = "3MoreKeys";
    // After the last extra key, the room finishes by itself this much later.
    static constexpr float AutoFinishDelay = 1.0f;

    // The keys manager closes the room on this.
    Engine::Event<> ChestGameFinished;

    struct Links {
        std::vector<BaseChestBehaviour*> Chests;
        // One per chest, in display order.
        std::vector<Engine::GameObject*> ChestParents;
        // In display order.
        std::vector<KeyBehaviour*> KeyBehaviours;
        Engine::Button* WatchRewardedButton = nullptr;
        Engine::Button* NoThanksButton = nullptr;
        Engine::Camera* RoomCamera = nullptr;
    };
    // Binds the buttons and the chests' clicks; the links live with the room.
    void SetLinks(Links links);
    const Links& GetLinks() const { return _links; }

    // Shows the room with usableKeys of its keys ready (fewer than all when
    // a visit cut short by a crash goes on).
    void Open(int usableKeys);
    void Close();
    void ResetGame();
    void FillRandom();
    // The first key in display order that is not used, or nullptr.
    KeyBehaviour* GetUsableKey() const;
    bool IsX3KeysUsed() const { return _x3KeysAreUsed; }
    bool IsOpen() const;
    // Leaving has begun; the room takes no more taps.
    bool IsFinishing() const { return _finishing; }
    // A video for more keys is out and its result not in yet.
    bool IsWaitingForVideo() const { return _rewarded.IsActive(); }

    void OnChestClicked(ChestBehaviour& chest);
    void OnWatchRewardedClicked();
    void OnNoThanksClicked();
    void OnRewardedAdWatched(const std::string& from, int result);

protected:
    void OnDestroy() override;

private:
    bool HasClosedChest() const;
    void SetButtonsShown(bool watch, bool noThanks);
    Engine::Json LevelFacts() const;

    Links _links;
    bool _x3KeysAreUsed = false;
    bool _finishing = false;
    Engine::TweenHandle _autoFinish;
    Engine::Subscription _rewarded;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
