#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

class Font;
class Log;

// The game's two faces, loaded on first use from the fonts shipped with the
// system, with a fallback list; a missing font logs once and draws nothing.
class FontLibrary {
public:
    enum class Style { Regular, Bold };

    explicit FontLibrary(Log& log);
    ~FontLibrary();

    // Where a library looks for a style unless told otherwise, in order.
    static std::vector<std::filesystem::path> DefaultSearchPaths(Style style);

    // Owned by the library; valid as long as it lives.
    const Font& Get(Style style);
    // Replaces the search paths of a style (before its first use).
    void SetSearchPaths(Style style, std::vector<std::filesystem::path> paths);
    // Takes a face loaded elsewhere (on a start-up worker) as the style's,
    // so its first use costs nothing; only before that first use.
    void Adopt(Style style, std::unique_ptr<Font> font);

private:
    Log& _log;
    std::vector<std::filesystem::path> _paths[2];
    std::unique_ptr<Font> _fonts[2];
};

} // namespace Engine
