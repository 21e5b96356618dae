#include "engine/platform/Gl.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/html5.h>
#endif

namespace Engine::Platform {

#if defined(__EMSCRIPTEN__)

// SDL makes the canvas's WebGL 2 context current; a WebGL 2 context is
// OpenGL ES 3.0 by definition.
int GlVersion() { return emscripten_webgl_get_current_context() != 0 ? 30 : 0; }

bool IsDesktopGl() { return false; }

bool HasGlExtension(const char* name) {
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    return context != 0 && emscripten_webgl_enable_extension(context, name) == EM_TRUE;
}

#else

int GlVersion() { return epoxy_gl_version(); }

bool IsDesktopGl() { return epoxy_is_desktop_gl(); }

bool HasGlExtension(const char* name) { return epoxy_has_gl_extension(name); }

#endif

} // namespace Engine::Platform
