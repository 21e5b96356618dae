#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "game/core/ExternalEvents.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class Log;
class ParticleEmitter;
class Random;
class TextMesh;
} // namespace Engine
namespace Utilities {
class AnimEventTriggerDetector;
}

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

// A chest of the chest room. Tapping it opens it (how depends on the kind);
// it pays its amount when its opening animation reports "Opened". Its
// animator runs on real time: the room is open while the time scale is 0.
class BaseChestBehaviour : public Engine::Component {
public:
    // The progress store adds the amount; the keys manager counts the
    // amounts of key chests. The flag is true for the video chest.
    static inline Engine::Event<int, bool>& ChestOpened = Managers::ExternalEvents::ChestOpened;
    static constexpr const char* ReversedRangeMessage = "Chest amount range is reversed; using its lower end";
    // How long the amount counts up on the chest once it is open.
    static constexpr float CountUpSeconds = 0.6f;

    struct Links {
        Engine::TextMesh* MoneyAmountText = nullptr;
        Engine::Animator* Animator = nullptr;
        Utilities::AnimEventTriggerDetector* AnimEventTriggerDetector = nullptr;
        // Coins bursting from the chest as it opens (optional).
        Engine::ParticleEmitter* Burst = nullptr;
    };
    // Also relays the animator's clip events to the detector.
    void SetLinks(const Links& links);

    virtual bool IsRewarded() const = 0;
    virtual void ResetChest() = 0;

    int ContainingMoney() const { return _containingMoney; }
    // Opening, and its amount not paid yet.
    bool IsPayoutPending() const { return _payoutPending; }
    void SetMoneyAmount(int amount);
    // Haptic, then "Open". The amount is owed from here on (stored at once,
    // so a crash before it is paid still pays it on the next start).
    void PlayOpenAnimation();
    // Pays a chest whose opening has not reported yet, as the room closes
    // over it.
    void FinishOpening();

    // A random amount from min to max, both included; never below 0. A
    // reversed range is reported and gives its lower end.
    static int DrawAmount(Engine::Random& random, Engine::Log& log, int min, int max);

protected:
    void OnPointerClick(const Engine::PointerEvent& event) override;
    virtual void OnClicked() = 0;
    // Lid shut, amount hidden, nothing owed.
    void ResetLooks();

private:
    void OnAnimEventOccured(const std::string& tag);
    void Pay();

    Links _links;
    int _containingMoney = 0;
    bool _payoutPending = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
