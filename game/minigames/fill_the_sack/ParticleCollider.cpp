/*
 * Forwards the note counts reported by the mouth volume to MoneySack::OnMoneyEnter, once SetLinks
 * has joined the two.
 */
#include "game/minigames/fill_the_sack/ParticleCollider.h"

#include "engine/particles/ParticleCounterVolume.h"
#include "game/minigames/fill_the_sack/MoneySack.h"

namespace FillTheSack {

void ParticleCollider::SetLinks(MoneySack* moneySack, Engine::ParticleEmitter* particles,
                                Engine::ParticleCounterVolume* mouth) {
    _moneySack = moneySack;
    ps = particles;
    // Cleared before the null check, so linking again holds at most one subscription and a null
    // mouth leaves none.
    _subscriptions.clear();
    if (mouth == nullptr) {
        return;
    }
    if (ps != nullptr) {
        mouth->Watch(*ps);
    }
    _subscriptions.push_back(mouth->ParticlesEntered.Subscribe([this](int count) {
        if (_moneySack != nullptr) {
            _moneySack->OnMoneyEnter(count);
        }
    }));
}

} // namespace FillTheSack
