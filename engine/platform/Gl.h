#pragma once

// The OpenGL ES 3 functions of this platform: the browser's WebGL 2 through
// emscripten's GLES 3 headers, elsewhere libepoxy, which finds the driver's
// functions at run time. Include this instead of a GL header.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Engine::Platform {

// The current context's GL version times ten (30 for 3.0); 0 when no
// context is current.
int GlVersion();
// A desktop OpenGL context rather than OpenGL ES (or WebGL).
bool IsDesktopGl();
bool HasGlExtension(const char* name);

} // namespace Engine::Platform
