/*
 * Turns a TrueType file into a texture of glyphs and places text with it. Load bakes a fixed set
 * of characters, keeps their metrics divided by the bake size, and flips the coverage into
 * bottom-up rows that later paint the atlas. MeasureWidth and Layout share one path: DecodeUtf8
 * fills _decoded, BreakLines cuts that into _lines at size 1, and the results are multiplied by
 * the wanted size. Both overwrite the same scratch vectors, though they are const, so two calls on
 * one font must not overlap.
 */
#include "engine/render/Font.h"

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wcast-qual"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {

// Decodes UTF-8; a broken sequence becomes U+FFFD and decoding goes on.
void DecodeUtf8(std::string_view text, std::vector<std::uint32_t>& out) {
    // The lead byte tells how many bytes follow and gives the top bits; each follower adds six
    // more. C3 A9 starts with 3, then (3 << 6) | 0x29 makes 0xE9.
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xe0) == 0xc0) {
            cp = c & 0x1f;
            extra = 1;
        } else if ((c & 0xf0) == 0xe0) {
            cp = c & 0x0f;
            extra = 2;
        } else if ((c & 0xf8) == 0xf0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        // The last byte needed sits at i + extra. When it is past the end, one U+FFFD covers all
        // the bytes left.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(0xfffd); // cut short at the end
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3f);
        }
        if (!valid) {
            out.push_back(0xfffd);
            // Stepping a single byte lets the one that broke the sequence be read as a lead of its
            // own, so a good character after it survives.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

} // namespace

Font::Font() = default;
Font::~Font() = default;

std::unique_ptr<Font> Font::Empty() {
    std::unique_ptr<Font> font(new Font());
    // Atlas() dereferences the texture, so even a font without glyphs holds one texel.
    font->_atlas = std::move(Texture::Create(1, 1, Colors::White)).Value();
    return font;
}

Result<std::unique_ptr<Font>> Font::Load(const std::filesystem::path& path, const Desc& desc) {
    using R = Result<std::unique_ptr<Font>>;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return R::Error(fmt::format("{}: cannot open the font file", path.string()));
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 12) {
        return R::Error(fmt::format("{}: not a TrueType font", path.string()));
    }
    const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    stbtt_fontinfo info;
    if (offset < 0 || stbtt_InitFont(&info, data.data(), offset) == 0) {
        return R::Error(fmt::format("{}: not a TrueType font", path.string()));
    }
    // Checked ahead of the size * size allocation; the atlas texture made at the end takes the
    // same size.
    if (Status atlasSize = Texture::CheckSize(desc.AtlasSize, desc.AtlasSize); !atlasSize) {
        return R::Error(fmt::format("{}: {}", path.string(), atlasSize.ErrorMessage()));
    }

    // Latin-1 plus a few signs the game's texts use.
    struct Range {
        int First, Count;
    };
    // Pairs of first character and count: {32, 95} covers 32 to 126, {160, 96} covers 160 to 255.
    const Range ranges[] = {{32, 95}, {160, 96}, {0x2013, 2}, {0x2022, 1}, {0x2026, 1}, {0x20ac, 1}, {0x2713, 1}};
    const int size = desc.AtlasSize;
    std::vector<unsigned char> coverage(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    stbtt_pack_context pack;
    if (stbtt_PackBegin(&pack, coverage.data(), size, size, 0, 2, nullptr) == 0) {
        return R::Error(fmt::format("{}: cannot start packing the glyph atlas", path.string()));
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    std::unique_ptr<Font> font(new Font());
    for (const Range& range : ranges) {
        std::vector<stbtt_packedchar> chars(static_cast<std::size_t>(range.Count));
        if (stbtt_PackFontRange(&pack, data.data(), 0, desc.BakeSize, range.First, range.Count, chars.data()) == 0) {
            continue; // the font lacks some of these, or the atlas is full
        }
        for (int i = 0; i < range.Count; ++i) {
            const stbtt_packedchar& pc = chars[static_cast<std::size_t>(i)];
            Glyph g;
            g.Codepoint = static_cast<std::uint32_t>(range.First + i);
            // For a character the font lacks, stb_truetype packs glyph 0, the missing-character
            // box. Leaving it out makes layout show a gap instead; the space is kept for its
            // advance.
            const int glyphIndex = stbtt_FindGlyphIndex(&info, range.First + i);
            if (glyphIndex == 0 && range.First + i != 32) {
                continue;
            }
            // Pixels become units of size 1: a yoff of -42 at a bake size of 56 is stored as
            // -0.75, above the baseline.
            g.Offset = Vec2(pc.xoff, pc.yoff) / desc.BakeSize;
            g.Extent = Vec2(pc.xoff2 - pc.xoff, pc.yoff2 - pc.yoff) / desc.BakeSize;
            // The atlas is flipped into bottom-up rows below.
            g.UvMin = Vec2(static_cast<float>(pc.x0) / static_cast<float>(size), 1.0f - static_cast<float>(pc.y1) / static_cast<float>(size));
            // With a 1024 atlas a glyph packed from row 0 to row 256 spans v 0.75 to 1, so its top
            // stays the larger v.
            g.UvMax = Vec2(static_cast<float>(pc.x1) / static_cast<float>(size), 1.0f - static_cast<float>(pc.y0) / static_cast<float>(size));
            g.Advance = pc.xadvance / desc.BakeSize;
            font->_glyphs.push_back(g);
        }
    }
    stbtt_PackEnd(&pack);
    if (font->_glyphs.empty()) {
        return R::Error(fmt::format("{}: no glyphs could be baked", path.string()));
    }
    std::sort(font->_glyphs.begin(), font->_glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.Codepoint < b.Codepoint; });

    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // This scale makes ascent minus descent equal 1. Descent is negative: 1900, -500 and a gap of
    // 100 give an ascent of 0.79 and a line height of 2500 / 2400, about 1.04.
    const float scale = stbtt_ScaleForPixelHeight(&info, 1.0f);
    font->_ascent = static_cast<float>(ascent) * scale;
    font->_lineHeight = static_cast<float>(ascent - descent + lineGap) * scale;
    if (const Glyph* space = font->Find(' ')) {
        font->_spaceAdvance = space->Advance;
    }

    // Flipped into the atlas's bottom-up rows once; the atlas paints its
    // white texels from these whenever it needs them on the CPU.
    const auto row = static_cast<std::size_t>(size);
    font->_coverage.resize(row * row);
    for (std::size_t y = 0; y < row; ++y) {
        std::copy_n(&coverage[(row - 1 - y) * row], row, &font->_coverage[y * row]);
    }
    // A font drawn only into pictures on the CPU never needs its atlas's
    // texels at all.
    const std::vector<std::uint8_t>* alphas = &font->_coverage; // the font outlives its atlas
    // The painter may be asked for a few rows at a time: firstRow 64 of a 1024-wide atlas starts
    // at byte 65536 of the coverage. It reads _coverage at paint time, so those bytes must stay as
    // they are while the atlas can still paint.
    font->_atlas = std::move(Texture::CreatePainted(size, size, [alphas, row](std::span<std::uint8_t> rows, int firstRow) {
        const std::uint8_t* alpha = alphas->data() + static_cast<std::size_t>(firstRow) * row;
        for (std::size_t i = 0; i < rows.size() / 4; ++i) {
            // White even where alpha is 0, so filtering at an edge fades the glyph without
            // darkening it.
            rows[i * 4] = 255;
            rows[i * 4 + 1] = 255;
            rows[i * 4 + 2] = 255;
            rows[i * 4 + 3] = alpha[i];
        }
    })).Value();
    return R::Ok(std::move(font));
}

std::unique_ptr<Font> Font::LoadFirst(const std::vector<std::filesystem::path>& paths, Log& log, const Desc& desc) {
    std::string failures;
    for (const auto& path : paths) {
        auto loaded = Load(path, desc);
        if (loaded) {
            return std::move(loaded).Value();
        }
        failures += (failures.empty() ? "" : "; ") + loaded.ErrorMessage();
    }
    log.Error(fmt::format("No font could be loaded ({}); text will not show", failures.empty() ? "no paths" : failures));
    return Empty();
}

const Font::Glyph* Font::Find(std::uint32_t codepoint) const {
    auto it = std::lower_bound(_glyphs.begin(), _glyphs.end(), codepoint,
                               [](const Glyph& g, std::uint32_t cp) { return g.Codepoint < cp; });
    return it != _glyphs.end() && it->Codepoint == codepoint ? &*it : nullptr;
}

// A character without a glyph is as wide as a space here and in Layout, so measured and drawn
// widths agree.
float Font::Advance(std::uint32_t codepoint) const {
    if (const Glyph* g = Find(codepoint)) {
        return g->Advance;
    }
    return _spaceAdvance;
}

// Greedy, one pass, lines as half-open ranges, and at least one line even for empty text. With
// advances of 1 and maxWidth 5, "abc def" overflows at e: the line {0, 3} of width 3 is stored, d
// is measured again, and the last line is {4, 7}.
void Font::BreakLines(const std::vector<std::uint32_t>& text, float maxWidth, std::vector<Line>& lines) const {
    lines.clear();
    Line line;
    std::size_t lastBreak = 0; // index of the last space in this line, 0 if none
    bool hasBreak = false;
    float widthAtBreak = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint32_t cp = text[i];
        if (cp == '\n') {
            line.End = i;
            lines.push_back(line);
            // The newline belongs to neither line, and text ending in one gets an empty last line.
            line = Line{i + 1, i + 1, 0.0f};
            hasBreak = false;
            continue;
        }
        const float advance = Advance(cp);
        if (cp == ' ') {
            lastBreak = i;
            hasBreak = true;
            widthAtBreak = line.Width;
        }
        // A space may hang over the edge without wrapping. The test on line.Begin lets a character
        // wider than the whole line stand alone instead of leaving empty lines.
        if (maxWidth > 0.0f && cp != ' ' && line.Width + advance > maxWidth && i > line.Begin) {
            if (hasBreak) {
                // Wrap at the last space; the word moves to the next line.
                lines.push_back(Line{line.Begin, lastBreak, widthAtBreak});
                line.Begin = lastBreak + 1;
                line.Width = 0.0f;
                for (std::size_t k = line.Begin; k < i; ++k) {
                    line.Width += Advance(text[k]);
                }
            } else {
                // One word longer than the line: cut it.
                lines.push_back(Line{line.Begin, i, line.Width});
                line.Begin = i;
                line.Width = 0.0f;
            }
            hasBreak = false;
        }
        line.Width += advance;
    }
    line.End = text.size();
    lines.push_back(line);
    // Trailing spaces do not count towards alignment.
    for (Line& l : lines) {
        // Moving End back also keeps these spaces from being placed.
        while (l.End > l.Begin && text[l.End - 1] == ' ') {
            --l.End;
            l.Width -= Advance(' ');
        }
    }
}

float Font::MeasureWidth(std::string_view utf8, float size) const {
    DecodeUtf8(utf8, _decoded);
    BreakLines(_decoded, 0.0f, _lines);
    float widest = 0.0f;
    for (const Line& line : _lines) {
        widest = std::max(widest, line.Width);
    }
    return widest * size;
}

Vec2 Font::Layout(std::string_view utf8, const LayoutDesc& desc, const Vec2& boxMin, const Vec2& boxMax,
                  std::vector<PlacedGlyph>& out) const {
    const float size = desc.Size;
    if (size <= 0.0f) {
        return Vec2(0.0f);
    }
    DecodeUtf8(utf8, _decoded);
    // BreakLines works at size 1, so 320 units at size 32 become 10.
    BreakLines(_decoded, desc.MaxWidth > 0.0f ? desc.MaxWidth / size : 0.0f, _lines);
    // LineSpacing stretches the steps between lines, not the last line: line height 1.2, size 10,
    // spacing 1.5 and three lines give 18 * 2 + 12 = 48.
    const float lineStep = _lineHeight * desc.LineSpacing * size;
    const float height = lineStep * static_cast<float>(_lines.size() - 1) + _lineHeight * size;
    float widest = 0.0f;
    for (const Line& line : _lines) {
        widest = std::max(widest, line.Width * size);
    }
    const Vec2 box = boxMax - boxMin;
    // Text 48 high centred in a box from y 0 to 100 starts at 100 - 26 = 74 and ends at 26.
    // Centred text taller than the box spills out evenly.
    float top = boxMax.y;
    if (desc.Vertical == VerticalAlign::Middle) {
        top = boxMax.y - (box.y - height) * 0.5f;
    } else if (desc.Vertical == VerticalAlign::Bottom) {
        top = boxMin.y + height;
    }
    for (std::size_t l = 0; l < _lines.size(); ++l) {
        const Line& line = _lines[l];
        const float width = line.Width * size;
        float x = boxMin.x;
        if (desc.Horizontal == HorizontalAlign::Center) {
            x = boxMin.x + (box.x - width) * 0.5f;
        } else if (desc.Horizontal == HorizontalAlign::Right) {
            x = boxMax.x - width;
        }
        const float baseline = top - _ascent * size - lineStep * static_cast<float>(l);
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const Glyph* g = Find(_decoded[i]);
            if (g == nullptr) {
                x += _spaceAdvance * size;
                continue;
            }
            if (g->Extent.x > 0.0f && g->Extent.y > 0.0f) {
                const Vec2 topLeft(x + g->Offset.x * size, baseline - g->Offset.y * size);
                out.push_back(PlacedGlyph{Vec2(topLeft.x, topLeft.y - g->Extent.y * size),
                                          Vec2(topLeft.x + g->Extent.x * size, topLeft.y), g->UvMin, g->UvMax});
            }
            x += g->Advance * size;
        }
    }
    return Vec2(widest, height);
}

} // namespace Engine
