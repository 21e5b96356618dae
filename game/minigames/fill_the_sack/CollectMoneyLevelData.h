#pragma once

#include <string>

namespace FillTheSack {

// One pour: the pipe state that plays it and how many notes it pours.
struct CollectMoneyLevelData {
    std::string AnimName;
    int ParticleCount = 60;
};

} // namespace FillTheSack
