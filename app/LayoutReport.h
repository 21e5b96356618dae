#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "engine/ui/ScreenRects.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {
class Context;
}

namespace App {

// Where everything the player sees is on the screen this frame, by name, in
// pixels from the top left: the drawn UI (the HUD), the floating 3D items
// over the level, and the current level's play objects (colliders a touch
// can reach, not the stage around them, and what is marked as a play
// object) and labels (its 3D texts, and the graphics of its own screen
// canvas); plus every HUD element that covers a play object or label. The
// tutorial hand points at play by design and so covers nothing; nor does a full-screen backdrop
// (a popup's or an ad's dimming), nor an open popup or ad, which is modal:
// the level behind it waits until it closes. A rectangle partly beside the
// screen is reported whole too, with the share of it that is off screen.
class LayoutReport {
public:
    struct Entry {
        std::string Name;    // path from the screen's or the level's root
        std::string Kind;    // "ui", "hud3d", "object", "label"
        Engine::PixelBox Rect;  // the part on the screen
        Engine::PixelBox Whole; // as drawn, beside the screen too
        bool CoversPlay = true; // a HUD entry that counts for overlaps
        bool Button = false;    // part of a button the player presses
        std::string Text;       // what a text or a label reads, else empty
    };
    struct Overlap {
        std::string Hud;
        std::string Covered;
        Engine::PixelBox Rect;
    };

    static LayoutReport Measure(Engine::Context& context);

    const std::vector<Entry>& Hud() const { return _hud; }
    const std::vector<Entry>& Play() const { return _play; }
    const std::vector<Overlap>& Overlaps() const { return _overlaps; }
    const std::string& Kind() const { return _kind; }
    // The open popup's or ad's name; empty while the level is in play.
    const std::string& Modal() const { return _modal; }

    Engine::Json ToJson() const;
    Engine::Status Write(const std::filesystem::path& file) const;

private:
    std::string _kind;
    std::string _modal;
    int _width = 0;
    int _height = 0;
    std::vector<Entry> _hud;
    std::vector<Entry> _play;
    std::vector<Overlap> _overlaps;
};

} // namespace App
