#pragma once

#include "engine/scene/Component.h"

namespace PinMiniGame {

// A trigger at a narrow neck of a level: a bale passing in shrinks its
// collider so that it slips through.
class Bottleneck : public Engine::Component {
public:
    void SetMoneyLayer(int layer) { _moneyLayer = layer; }

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    int _moneyLayer = -1;
};

} // namespace PinMiniGame
