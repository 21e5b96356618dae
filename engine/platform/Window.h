#pragma once

#include "engine/core/Color.h"
#include "engine/core/Result.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class Context;

// The desktop (or phone) window with its OpenGL ES 3 context. Created only
// for windowed runs; headless runs never touch SDL video or GL.
class Window {
public:
    struct Desc {
        std::string Title = "Money Arcade";
        int Width = 540;
        int Height = 960;
        bool Resizable = true;
        bool VSync = true;
        // No window on screen: only its GL context is used, e.g. to take
        // screenshots of a headless run.
        bool Hidden = false;
    };

    static Result<std::unique_ptr<Window>> Create(const Desc& desc);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds mouse, touch and window events to the context. Returns false
    // once the player closed the window.
    bool PumpEvents(Context& context);
    void Clear(const Color& color);
    void Present();
    int DrawableWidth() const;
    int DrawableHeight() const;
    SDL_Window* Handle() const { return _window; }

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _glContext = nullptr;
};

} // namespace Engine
