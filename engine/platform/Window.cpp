/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's event queue into calls on the
 * Context: pointer input, screen size and pause state. Create builds the object step by step, and
 * the destructor undoes the steps that were reached. Clear and Present then act on the GL context
 * that Create made current, so they belong on the thread that called it.
 */
#include "engine/platform/Window.h"

#include "engine/app/Context.h"
#include "engine/platform/DriverLeakScope.h"
#include "engine/platform/Gl.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Engine {

Result<std::unique_ptr<Window>> Window::Create(const Desc& desc) {
    using R = Result<std::unique_ptr<Window>>;
    const DriverLeakScope driverAllocations;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return R::Error(fmt::format("cannot start the video system: {}", SDL_GetError()));
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // From here the Window answers for the subsystems started above: an early error return
    // destroys it, which frees what exists and quits them. The error text is formatted before that
    // clean-up runs.
    std::unique_ptr<Window> window(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (desc.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (desc.Resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window->_window = SDL_CreateWindow(desc.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       desc.Width, desc.Height, flags);
    if (window->_window == nullptr) {
        return R::Error(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
    window->_glContext = SDL_GL_CreateContext(window->_window);
    if (window->_glContext == nullptr) {
        return R::Error(fmt::format("cannot create an OpenGL ES 3 context: {}", SDL_GetError()));
    }
    // The swap interval applies to the current context, so this has to follow its creation.
    SDL_GL_SetSwapInterval(desc.VSync ? 1 : 0);
    return R::Ok(std::move(window));
}

// The context goes before its window and the subsystems go last. Either pointer is still null when
// Create gave up half way.
Window::~Window() {
    if (_glContext != nullptr) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_glContext));
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::DrawableWidth() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

bool Window::PumpEvents(Context& context) {
    int width = 0;
    int height = 0;
    // Mouse positions come in window units, which on a high-DPI display can be coarser than the
    // drawable's pixels. With a window 540 wide and a screen 1080 wide, scaleX is 2 and x = 100
    // becomes 200. A size of zero falls back to a scale of 1 instead of dividing by it.
    SDL_GetWindowSize(_window, &width, &height);
    const float scaleX = width > 0 ? static_cast<float>(context.ScreenWidth()) / static_cast<float>(width) : 1.0f;
    const float scaleY = height > 0 ? static_cast<float>(context.ScreenHeight()) / static_cast<float>(height) : 1.0f;
    // Window pixels (origin top-left) to screen pixels (origin bottom-left).
    auto toScreen = [&](float x, float y) {
        return Vec2(x * scaleX, static_cast<float>(context.ScreenHeight()) - y * scaleY);
    };
    SDL_Event event;
    // Closing only clears this flag: the rest of the queue is still handled before the caller
    // learns of it.
    bool open = true;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                open = false;
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Asked for afresh because the event carries window units, while the context is
                // given drawable pixels.
                context.SetScreenSize(DrawableWidth(), DrawableHeight());
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                // Out of sight is the desktop's "backgrounded"; a mere focus
                // change (another window clicked) is not a pause.
                context.SetApplicationPaused(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
                context.SetApplicationPaused(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event, marked with SDL_TOUCH_MOUSEID. Those
            // are dropped, since the finger cases below queue the same touch.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                context.Pointer().QueuePress(0, toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                context.Pointer().QueueRelease(0, toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                context.Pointer().QueueMove(0, toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come normalised to the window; finger ids start at 1,
            // so the mouse keeps pointer 0 on devices with both.
            const Vec2 screen(event.tfinger.x * static_cast<float>(context.ScreenWidth()),
                              (1.0f - event.tfinger.y) * static_cast<float>(context.ScreenHeight()));
            // For finger ids of zero or more this gives 1 to 1000: finger 0 becomes 1 and finger
            // 1234 becomes 235.
            const int id = 1 + static_cast<int>(event.tfinger.fingerId % 1000);
            if (event.type == SDL_FINGERDOWN) {
                context.Pointer().QueuePress(id, screen);
            } else if (event.type == SDL_FINGERMOTION) {
                context.Pointer().QueueMove(id, screen);
            } else {
                context.Pointer().QueueRelease(id, screen);
            }
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND: context.SetApplicationPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: context.SetApplicationPaused(false); break;
        default: break;
        }
    }
    return open;
}

void Window::Clear(const Color& color) {
    // Set again on each clear, so a resized window takes effect with the next frame.
    glViewport(0, 0, DrawableWidth(), DrawableHeight());
    glClearColor(color.R, color.G, color.B, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

} // namespace Engine
