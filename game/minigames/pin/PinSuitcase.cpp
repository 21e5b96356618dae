/*
 * Counts each drop and, unless a bounce is still running, shows a money label, plays the burst and
 * starts the bounce. Drops during a bounce raise the count and have no other effect, until the
 * animation's end callback clears the flag.
 */
#include "game/minigames/pin/PinSuitcase.h"

#include "engine/animation/AnimationPlayback.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/pin/PinDropBurst.h"

namespace PinMiniGame {

void PinSuitcase::OnObjectDrop(const Engine::Material* material, bool playTexts) {
    ++_drops;
    if (_isAnimPlaying) {
        return;
    }
    if (playTexts) {
        for (Engine::GameObject* text : _moneyTexts) {
            if (text != nullptr && !text->ActiveSelf()) {
                text->SetActive(true);
                // The callback runs later, when the label may be gone, so it keeps a handle and
                // looks the object up again.
                const Engine::Handle<Engine::GameObject> label = text->GetHandle();
                Engine::PlayAnimationNamed(*this, MoneyTextAnimation, text->GetComponent<Engine::Animator>(), [label] {
                    if (Engine::GameObject* shown = label.Get()) {
                        shown->SetActive(false);
                    }
                });
                break;
            }
        }
    }
    if (_burst != nullptr) {
        _burst->Play(material);
    }
    _isAnimPlaying = true;
    Engine::PlayAnimationNamed(*this, DropAnimation, _animator, [this] { _isAnimPlaying = false; });
}

} // namespace PinMiniGame
