/*
 * Checks the mesh a text component builds from its string, size, alignment and outline. Each test
 * changes one component, steps a frame through a render system on a null backend, and then reads
 * the triangle count, bounds and vertex tints. Keep that order in new cases: set, step, read.
 */
#include "HeadlessFixture.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/render/NullRenderBackend.h"

#include <gtest/gtest.h>

namespace {

using Engine::Font;
using Engine::TextMesh;

class TextMeshTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        // Must come first, as the lines below already use the context and the scene.
        HeadlessFixture::SetUp();
        Ctx().AddSystem<Engine::RenderSystem>(Ctx(), std::make_unique<Engine::NullRenderBackend>());
        _text = &GetScene().CreateObject("Amount").AddComponent<TextMesh>();
    }
    TextMesh* _text = nullptr;
};

TEST_F(TextMeshTest, BuildsOneQuadPerVisibleGlyphCentredOnTheObject) {
    _text->SetText("$1 250");
    _text->SetSize(2.0f);
    StepFrames(1);
    const Engine::Mesh* mesh = _text->DrawnMesh();
    ASSERT_NE(mesh, nullptr);
    // Five visible glyphs at two triangles per quad give 10.
    EXPECT_EQ(mesh->TriangleCount(), 5 * 2); // the space draws nothing
    const Engine::Vec3 min = mesh->BoundsMin();
    const Engine::Vec3 max = mesh->BoundsMax();
    // Centred text has min.x and max.x mirrored around the object's origin.
    EXPECT_NEAR(min.x, -max.x, 0.2f);
    EXPECT_NEAR(min.y + max.y, 0.0f, 0.6f);
    EXPECT_GT(max.y - min.y, 1.0f); // digits are most of a 2-unit line
    EXPECT_LT(max.y - min.y, 2.6f);
    EXPECT_TRUE(_text->GetMaterial()->IsTransparent());
}

TEST_F(TextMeshTest, AlignmentAndOutlineChangeTheMesh) {
    _text->SetText("99");
    _text->SetAlignment(Font::HorizontalAlign::Left, Font::VerticalAlign::Bottom);
    StepFrames(1);
    ASSERT_NE(_text->DrawnMesh(), nullptr);
    EXPECT_GE(_text->DrawnMesh()->BoundsMin().x, -0.05f); // starts at the object
    EXPECT_GE(_text->DrawnMesh()->BoundsMin().y, -0.3f);  // sits on it (descenders aside)
    _text->SetOutline(0.05f, Engine::Colors::Black);
    StepFrames(1);
    // Two glyphs of two triangles, drawn nine times: 36.
    EXPECT_EQ(_text->DrawnMesh()->TriangleCount(), 2 * 2 * 9); // eight outline copies and the glyphs
    // Outline copies come first and are tinted; the glyphs last, untinted.
    EXPECT_EQ(_text->DrawnMesh()->Vertices.front().Tint, Engine::Colors::Black);
    // Checking both ends of the vertex list pins the draw order, which decides that glyphs cover
    // their outline.
    EXPECT_EQ(_text->DrawnMesh()->Vertices.back().Tint, Engine::Colors::White);
}

TEST_F(TextMeshTest, EmptyTextDrawsNothing) {
    _text->SetText("");
    StepFrames(1);
    EXPECT_EQ(_text->DrawnMesh(), nullptr);
    // Besides the missing mesh, the frame must not count a draw for it.
    EXPECT_EQ(Ctx().GetSystem<Engine::RenderSystem>()->LastFrame().MeshDraws, 0);
}

} // namespace
