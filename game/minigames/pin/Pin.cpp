#include "game/minigames/pin/Pin.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/pin/PinMiniGameManager.h"
#include "game/core/VibrationManager.h"

namespace PinMiniGame {

void Pin::Start() {
    PlayerInputBase::Start();
    used = false;
    PinMiniGameManager* manager = PinMiniGameManager::Instance();
    if (EasyTutorialHandler != nullptr && manager != nullptr) {
        EasyTutorialHandler->ShowWithCustomCamera(0, manager->MiniGameCamera(), TutorialDelay);
    }
}

void Pin::OnObjectDragged(const Engine::PointerEvent&) {
    if (_tween.HasActiveTween() || used) {
        return;
    }
    Engine::GameObject* holder = Owner().Parent() != nullptr ? Owner().Parent() : &Owner();
    // Any pin pulled ends the hand, wherever it points.
    if (EasyTutorialHandler != nullptr) {
        EasyTutorialHandler->Finish();
    } else {
        Managers::TutorialManager::HideHand();
    }
    Managers::VibrationManager::TriggerVibration({Managers::VibrationManager::HapticTypes::LightImpact}, false, 0.1f,
                                                false);
    _moving = true;
    auto& tweens = Ctx().Tweens();
    _tween = Utilities::TweenWrapper(tweens,
                                     tweens.Move(*holder, target, PullDuration).SetOwner(Owner()).SetOnComplete([this] {
Managers::SoundManager::Play(Managers::Sounds::Pour);
                                         Managers::VibrationManager::ReleaseVibration();
                                         _moving = false;
                                         used = true;
                                         // Pulled out of the board, the pin
                                         // stops nothing and takes no touch.
                                         if (auto* collider = Owner().GetComponent<Engine::Collider>()) {
                                             collider->SetEnabled(false);
                                         }
                                     }),
                                     holder);
}

void Pin::OnDestroy() {
    // A pin taken away mid-pull (the level rebuilt for a second chance)
    // never completes its move; its vibration must not run on for ever.
    if (_moving) {
        _moving = false;
        Managers::VibrationManager::ReleaseVibration();
    }
}

} // namespace PinMiniGame
