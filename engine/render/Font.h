#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Log;
class Texture;

// A glyph atlas baked from a TrueType file with stb_truetype, plus the
// layout of strings with it. stb_truetype trusts the file completely, so
// fonts come only from the game's own files or the system's font folders,
// never from anything downloaded.
class Font {
public:
    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    struct Desc {
        float BakeSize = 56.0f; // pixel height the atlas is drawn at
        int AtlasSize = 1024;
    };
    struct LayoutDesc {
        float Size = 32.0f;    // line height in the caller's units
        float MaxWidth = 0.0f; // wrap at word breaks beyond this; 0 never wraps
        HorizontalAlign Horizontal = HorizontalAlign::Left;
        VerticalAlign Vertical = VerticalAlign::Top;
        float LineSpacing = 1.0f;
    };
    // One glyph placed in the caller's units, y up.
    struct PlacedGlyph {
        Vec2 Min{0.0f};
        Vec2 Max{0.0f};
        Vec2 UvMin{0.0f};
        Vec2 UvMax{0.0f};
    };

    static Result<std::unique_ptr<Font>> Load(const std::filesystem::path& path, const Desc& desc);
    static Result<std::unique_ptr<Font>> Load(const std::filesystem::path& path) { return Load(path, Desc{}); }
    // Tries each path in turn; when none loads it logs an error and returns
    // a font without glyphs (text measures as spaces and draws nothing).
    static std::unique_ptr<Font> LoadFirst(const std::vector<std::filesystem::path>& paths, Log& log, const Desc& desc);
    static std::unique_ptr<Font> LoadFirst(const std::vector<std::filesystem::path>& paths, Log& log) {
        return LoadFirst(paths, log, Desc{});
    }
    static std::unique_ptr<Font> Empty();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // White glyphs with coverage in alpha. Owned by the font.
    const Texture& Atlas() const { return *_atlas; }
    // The atlas's alpha alone, one byte a texel in the atlas's bottom-up
    // rows (as wide as the atlas), for painting text on the CPU; empty for a
    // font without glyphs. The atlas is painted from it, so its own CPU copy
    // can go once the GPU holds it.
    const std::vector<std::uint8_t>& Coverage() const { return _coverage; }
    bool HasGlyphs() const { return !_glyphs.empty(); }
    // Distance from the top of a line to its baseline, per unit of size.
    float Ascent() const { return _ascent; }

    // Width of the widest line at this size (with wrapping as asked).
    float MeasureWidth(std::string_view utf8, float size) const;
    // Lays out text in the box (y up) and appends its glyphs to out.
    // Returns the size of the laid-out text.
    Vec2 Layout(std::string_view utf8, const LayoutDesc& desc, const Vec2& boxMin, const Vec2& boxMax,
                std::vector<PlacedGlyph>& out) const;

private:
    struct Glyph {
        std::uint32_t Codepoint = 0;
        Vec2 Offset{0.0f};     // top-left of the quad from the pen, per unit size, y down
        Vec2 Extent{0.0f};     // quad size per unit size
        Vec2 UvMin{0.0f};
        Vec2 UvMax{0.0f};
        float Advance = 0.0f;  // per unit size
    };
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0.0f;
    };

    Font();
    const Glyph* Find(std::uint32_t codepoint) const;
    float Advance(std::uint32_t codepoint) const;
    // Breaks the decoded text into lines; width in units of size 1.
    void BreakLines(const std::vector<std::uint32_t>& text, float maxWidth, std::vector<Line>& lines) const;

    std::unique_ptr<Texture> _atlas;
    std::vector<std::uint8_t> _coverage;
    std::vector<Glyph> _glyphs; // sorted by codepoint
    float _ascent = 0.8f;
    float _lineHeight = 1.2f;
    float _spaceAdvance = 0.3f;
    // Scratch reused between layouts; fonts are used on the main thread only.
    mutable std::vector<std::uint32_t> _decoded;
    mutable std::vector<Line> _lines;
};

} // namespace Engine
