#pragma once

#include "engine/core/Color.h"
#include "engine/core/Result.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// The colour of a layer's glow under its notes.
enum class LayerColorTypes { Green, Blue, DarkOrange, Orange, Purple };
std::optional<LayerColorTypes> ParseLayerColor(std::string_view name);

// One layer of notes. The looks are tints over the shared banknote face:
// the counterfeit differs from the genuine notes only by its tint, and the
// closer the two tints, the harder the layer.
struct LayerData {
    LayerColorTypes LayerColor = LayerColorTypes::Green;
    // 1-based position of the counterfeit among the layer's notes.
    int OddIndex = 1;
    // How many of the layer object's note slots the layer uses.
    int NoteCount = 4;
    Engine::Color oddMaterial = Engine::Colors::White;
    Engine::Color normalMaterial = Engine::Colors::White;
};

struct FindTheOddLevel {
    // The layers from the top one down.
    std::vector<LayerData> layersList;
};

// The level list as shipped (assets/minigames/find_the_odd.json):
//   {"scoreAmount": 20, "levels": [{"layers": [
//     {"color": "Green", "notes": 4, "odd": 2, "normal": "#ffffff", "oddLook": "#ff8f8f"}]}]}
// Every layer is checked so that it can be played to its end: the
// counterfeit sits on one of the layer's notes and at least one genuine note
// is left to land on the money stack (whose animation ends the layer).
struct FindTheOddLevelList {
    static constexpr int MaxLayers = 5;
    static constexpr int NotesPerLayer = 6;

    int ScoreAmount = 20;
    std::vector<FindTheOddLevel> Levels;

    static Engine::Result<FindTheOddLevelList> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<FindTheOddLevelList> Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
