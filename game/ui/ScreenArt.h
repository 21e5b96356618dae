#pragma once

#include <memory>

namespace Engine {
class Texture;
}

namespace UI {

// The screens' pictures drawn in code: icons, the restart arrow, the
// switches' looks, the drag hints' edge glows and the key. Plain pixels (no GL, no
// fonts), so the start-up paints them on a worker while the window comes
// up; BuildScreens hands them to the screen manager, which keeps them.
struct ScreenArt {
    std::unique_ptr<Engine::Texture> Coin;
    std::unique_ptr<Engine::Texture> Banknote;
    std::unique_ptr<Engine::Texture> Star;
    std::unique_ptr<Engine::Texture> Cross;
    std::unique_ptr<Engine::Texture> Video;
    std::unique_ptr<Engine::Texture> Check;
    std::unique_ptr<Engine::Texture> Restart;
    std::unique_ptr<Engine::Texture> VibrationOn;
    std::unique_ptr<Engine::Texture> VibrationOff;
    std::unique_ptr<Engine::Texture> SoundOn;
    std::unique_ptr<Engine::Texture> SoundOff;
    std::unique_ptr<Engine::Texture> Hand;
    std::unique_ptr<Engine::Texture> TakeGlow;
    std::unique_ptr<Engine::Texture> ShredGlow;
    // The golden key of the key bubble, the key slots and the key burst.
    std::unique_ptr<Engine::Texture> Key;

    // Safe on any thread; the result is the caller's.
    static ScreenArt Paint();

    ScreenArt();
    ScreenArt(ScreenArt&&) noexcept;
    ScreenArt& operator=(ScreenArt&&) noexcept;
    ~ScreenArt();
};

} // namespace UI
