#pragma once

namespace Engine::Platform {

// Folders of the build this binary came from: the source tree (bundled
// assets, fuzz corpora) and the build tree (the game binary, test output).
// Only one file knows them, so a build in another folder recompiles that file
// alone. The strings live for the whole process.
const char* SourceFolder();
const char* BinaryFolder();

}
