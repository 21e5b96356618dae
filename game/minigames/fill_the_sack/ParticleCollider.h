#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class ParticleCounterVolume;
class ParticleEmitter;
} // namespace Engine

namespace FillTheSack {

class MoneySack;

// Sits on the pour's particle system and tells the sack how many notes fell
// into its mouth each time some did.
class ParticleCollider : public Engine::Component {
public:
    void SetLinks(MoneySack* moneySack, Engine::ParticleEmitter* particles, Engine::ParticleCounterVolume* mouth);

    Engine::ParticleEmitter* ps = nullptr;

private:
    MoneySack* _moneySack = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace FillTheSack
