/*
 * Builds the paths of level files under the source folder and wraps level indices around a list's
 * length.
 */
#include "engine/platform/BuildFolders.h"
#include "game/minigames/framework/LevelFile.h"

namespace Utilities::LevelFile {

std::filesystem::path AssetPath(std::string_view fileName) {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / fileName;
}

int WrapIndex(int levelIndex, int levelCount) {
    if (levelCount <= 0 || levelIndex < 0) {
        return 0;
    }
    // With 5 levels, index 7 plays level 2.
    return levelIndex % levelCount;
}

} // namespace Utilities::LevelFile
