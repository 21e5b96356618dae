#pragma once

#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <string>

namespace Engine {

// Text in the world, such as a chest's money amount: glyph quads in the
// object's xy plane facing -z (towards a default camera), drawn by the
// render system like any renderer with a transparent material of its own.
// The mesh is rebuilt in LateUpdate after a change, or by Rebuild().
class TextMesh : public Renderer {
public:
    const std::string& Value() const { return _text; }
    void SetText(std::string text);
    // Line height in world units.
    float Size() const { return _size; }
    void SetSize(float size);
    void SetAlignment(Font::HorizontalAlign horizontal, Font::VerticalAlign vertical);
    void SetStyle(FontLibrary::Style style);
    // Not owned; nullptr takes the render system's font of the style.
    void SetFont(const Font* font);
    // Outline width in world units (0: none) drawn behind the glyphs.
    void SetOutline(float width, const Color& color);

    void Rebuild();
    const Mesh* DrawnMesh() const override { return _mesh.Indices.empty() ? nullptr : &_mesh; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    const Font* ResolveFont();
    void AddGlyphs(const std::vector<Font::PlacedGlyph>& glyphs, const Vec2& offset, const Color& color, float z);

    std::string _text;
    float _size = 1.0f;
    Font::HorizontalAlign _horizontal = Font::HorizontalAlign::Center;
    Font::VerticalAlign _vertical = Font::VerticalAlign::Middle;
    FontLibrary::Style _style = FontLibrary::Style::Bold;
    const Font* _font = nullptr;
    float _outlineWidth = 0.0f;
    Color _outlineColor = Colors::Black;
    bool _dirty = true;
    Mesh _mesh;
    std::vector<Font::PlacedGlyph> _glyphs;
};

} // namespace Engine
