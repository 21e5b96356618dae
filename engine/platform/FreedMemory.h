#pragma once

namespace Engine::Platform {

// Hands memory the process has freed back to the system. glibc keeps freed
// pages of its heaps for reuse, so what start-up used only for a while (the
// sound bank's synthesis buffers on its worker's heap, the canvases that
// painted the scene's textures) would otherwise stay counted against the
// game for as long as it runs. Costs a walk over the heaps: call it after
// such a burst, not every frame. Does nothing where the C library keeps no
// such pages.
void ReturnFreedMemory();

} // namespace Engine::Platform
