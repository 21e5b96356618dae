#pragma once

#include "engine/core/Result.h"
#include "engine/crypto/Png.h"

#include <string>
#include <vector>

namespace App {

// One picture of many: each screenshot scaled into a cell of a grid, with
// its name written under it, on a dark background.
class ContactSheet {
public:
    struct Layout {
        int Columns = 6;
        int CellWidth = 180;   // a 540x960 shot at a third of its size
        int LabelHeight = 22;
        int Margin = 8;
    };
    struct Entry {
        std::string Label;
        Engine::Crypto::Image Picture;
    };

    // Every entry's picture must be valid; the sheet keeps each picture's
    // aspect ratio inside its cell (cells are as tall as the tallest scaled
    // picture).
    static Engine::Result<Engine::Crypto::Image> Compose(const std::vector<Entry>& entries, const Layout& layout);
};

} // namespace App
