/*
 * Both paths are string literals that the build supplies as macros.
 */
#include "engine/platform/BuildFolders.h"

namespace Engine::Platform {

const char* SourceFolder() { return MA_SOURCE_DIR; }

const char* BinaryFolder() { return MA_BINARY_DIR; }

}
