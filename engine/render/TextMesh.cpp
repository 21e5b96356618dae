/*
 * Turns a string into a mesh of textured quads. The setters store values and raise _dirty;
 * LateUpdate then calls Rebuild, which finds a font, lays out the glyphs and fills the mesh, so
 * several changes in one frame cost one rebuild. Until then DrawnMesh still shows the old text.
 */
#include "engine/render/TextMesh.h"

#include "engine/app/Context.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

// Setting the same text again leaves the mesh alone, so callers may do it each frame; the other
// setters mark it dirty even for an equal value.
void TextMesh::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _dirty = true;
    }
}

void TextMesh::SetSize(float size) {
    _size = size;
    _dirty = true;
}

void TextMesh::SetAlignment(Font::HorizontalAlign horizontal, Font::VerticalAlign vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
    _dirty = true;
}

// Shows no effect while SetFont's font is in use, since ResolveFont reads the style only without
// one.
void TextMesh::SetStyle(FontLibrary::Style style) {
    _style = style;
    _dirty = true;
}

void TextMesh::SetFont(const Font* font) {
    _font = font;
    _dirty = true;
}

void TextMesh::SetOutline(float width, const Color& color) {
    _outlineWidth = width;
    _outlineColor = color;
    _dirty = true;
}

// A material set before Awake is kept.
void TextMesh::Awake() {
    if (GetMaterial() == nullptr) {
        SetOwnedMaterial(std::make_unique<Material>(Material{.Name = "TextMesh",
                                                             .Kind = Material::Shading::UnlitTexture,
                                                             .BlendMode = Material::Blend::Transparent,
                                                             .DoubleSided = true}));
    }
}

void TextMesh::LateUpdate() {
    if (_dirty) {
        Rebuild();
    }
}

const Font* TextMesh::ResolveFont() {
    if (_font != nullptr) {
        return _font;
    }
    if (RenderSystem* render = Ctx().GetSystem<RenderSystem>()) {
        return &render->Fonts().Get(_style);
    }
    return nullptr;
}

// Corners run a, b, c, d around the quad from its minimum, and both triangles share the diagonal
// a-c.
void TextMesh::AddGlyphs(const std::vector<Font::PlacedGlyph>& glyphs, const Vec2& offset, const Color& color, float z) {
    for (const Font::PlacedGlyph& g : glyphs) {
        const Vec2 min = g.Min + offset;
        const Vec2 max = g.Max + offset;
        const Vec3 normal = Vectors::Back;
        const auto a = _mesh.AddVertex(Vec3(min.x, min.y, z), normal, Vec2(g.UvMin.x, g.UvMin.y), color);
        const auto b = _mesh.AddVertex(Vec3(max.x, min.y, z), normal, Vec2(g.UvMax.x, g.UvMin.y), color);
        const auto c = _mesh.AddVertex(Vec3(max.x, max.y, z), normal, Vec2(g.UvMax.x, g.UvMax.y), color);
        const auto d = _mesh.AddVertex(Vec3(min.x, max.y, z), normal, Vec2(g.UvMin.x, g.UvMax.y), color);
        _mesh.AddTriangle(a, b, c);
        _mesh.AddTriangle(a, c, d);
    }
}

void TextMesh::Rebuild() {
    _dirty = false;
    _mesh.Clear();
    const Font* font = ResolveFont();
    if (font == nullptr || _text.empty()) {
        return;
    }
    _glyphs.clear();
    font->Layout(_text, Font::LayoutDesc{.Size = _size, .Horizontal = _horizontal, .Vertical = _vertical},
                 Vec2(0.0f), Vec2(0.0f), _glyphs);
    // Outline copies first, a hair behind: with no depth writes the later
    // glyphs of the same mesh land on top.
    if (_outlineWidth > 0.0f) {
        // The diagonal offsets are scaled by about 1/sqrt(2) so all eight copies lie w away: for w
        // = 0.1, d is 0.0707 and the diagonal's length is 0.1 again. With an outline a glyph costs
        // nine quads, or 18 triangles.
        const float w = _outlineWidth;
        const float d = w * 0.7071f;
        const Vec2 offsets[8] = {{w, 0.0f}, {-w, 0.0f}, {0.0f, w}, {0.0f, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const Vec2& offset : offsets) {
            AddGlyphs(_glyphs, offset, _outlineColor, _size * 0.002f);
        }
    }
    AddGlyphs(_glyphs, Vec2(0.0f), Colors::White, 0.0f);
    _mesh.MarkChanged();
    // Overrides the material's texture with the atlas the UVs refer to. The pointer is not owned,
    // so the font must outlive its use here.
    SetTexture(&font->Atlas());
}

} // namespace Engine
