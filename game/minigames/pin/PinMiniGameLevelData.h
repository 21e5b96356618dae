#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace PinMiniGame {

class MoneyBale;
class Pin;

// The root of one level instance: its bales, and its pins with the orders
// the autoplay bot pulls them in.
class PinMiniGameLevelData : public Engine::Component {
public:
    std::vector<MoneyBale*> MoneyBaleList;
    std::vector<Pin*> Pins;
    std::vector<int> WinOrder;
    std::vector<int> FailOrder;
};

} // namespace PinMiniGame
