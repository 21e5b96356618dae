#include "engine/platform/FileSync.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace Engine::Platform {

#if defined(__EMSCRIPTEN__)

// The page mounts the data folder on IndexedDB (web/shell.js) before the
// game starts; FS.syncfs(false) writes the in-memory files out to it.
EM_JS(void, SyncFilesToIndexedDb, (), {
    if (typeof Module.syncDataFolder === "function") {
        Module.syncDataFolder();
    }
});

void FilesCommitted() { SyncFilesToIndexedDb(); }

#else

void FilesCommitted() {}

#endif

} // namespace Engine::Platform
