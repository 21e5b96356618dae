#pragma once

#include "engine/render/ProceduralArt.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

// The looks a doodled or a counterfeit note can wear, by name. The names are
// the materials of the assets manager's two pools and what a level may ask
// for; a doodle shows through the magnifying glass, a counterfeit's flaw
// under the UV lamp.
class BanknoteLooks {
public:
    BanknoteLooks() = delete;

    static std::optional<Engine::Art::DoodleStyle> Doodle(std::string_view name);
    static std::optional<Engine::Art::CounterfeitFlaw> Flaw(std::string_view name);
    static std::vector<std::string> DoodleNames();
    static std::vector<std::string> FlawNames();
    // How easily the look is missed, 1 (leaps out) to 3 (a glance misses
    // it); 1 for a name that is not a look.
    static int Subtlety(std::string_view name);
    // The denominations a note can carry.
    static bool IsDenomination(int value);
    static std::vector<int> Denominations();
};

} // namespace Utilities
