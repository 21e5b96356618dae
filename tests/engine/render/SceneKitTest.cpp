/*
 * Checks a helper for building scenes in code. A SceneKit component keeps meshes, textures and
 * materials and returns references to them, while its static functions hang children, shapes and
 * labels below a parent object. The fixture puts a kit on a root object, and the tests often
 * compare addresses, because users must get the kept thing itself and not an equal copy.
 */
#include "HeadlessFixture.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneKit.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using Engine::Material;
using Engine::SceneKit;
using Engine::Vec3;

class SceneKitTest : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        _root = &GetScene().CreateObject("Root");
        _kit = &_root->AddComponent<SceneKit>();
    }
    Engine::GameObject* _root = nullptr;
    SceneKit* _kit = nullptr;
};

TEST_F(SceneKitTest, KeptThingsStayWhereTheyWereWhileMoreAreKept) {
    const Engine::Mesh& first = _kit->Keep(Engine::Primitives::Box());
    const std::size_t firstVertices = first.Vertices.size();
    const Material& firstPaint = _kit->Lit(Engine::Colors::Red, "First");
    // Adds enough meshes and materials to make a plain growing array move its elements, which
    // would leave the two references above dangling.
    for (int i = 0; i < 100; ++i) {
        _kit->Keep(Engine::Primitives::Sphere());
        _kit->Unlit(Engine::Colors::Blue);
    }
    EXPECT_EQ(first.Vertices.size(), firstVertices);
    EXPECT_EQ(firstPaint.Name, "First");
    EXPECT_EQ(firstPaint.MainColor, Engine::Colors::Red);
}

TEST_F(SceneKitTest, MaterialsAreShadedAsAsked) {
    const Material& lit = _kit->Lit(Engine::Colors::Red, "Lit", true);
    EXPECT_EQ(lit.Kind, Material::Shading::Lit);
    EXPECT_TRUE(lit.Rim);
    const Material& unlit = _kit->Unlit(Engine::Colors::Blue, "Unlit");
    EXPECT_EQ(unlit.Kind, Material::Shading::UnlitColor);
    EXPECT_FALSE(unlit.Rim);
    const Engine::Texture& texture = _kit->Keep(Engine::Texture::Magenta());
    const Material& glass =
        _kit->Textured(&texture, "Glass", Material::Shading::UnlitTexture, Material::Blend::Transparent);
    EXPECT_EQ(glass.MainTexture, &texture);
    EXPECT_EQ(glass.MainColor, Engine::Colors::White);
    EXPECT_TRUE(glass.IsTransparent());
    EXPECT_TRUE(glass.UsesTexture());
}

TEST_F(SceneKitTest, ShapeIsAPlacedChildDrawnWithItsMeshAndMaterial) {
    const Engine::Mesh& box = _kit->Keep(Engine::Primitives::Box());
    const Material& paint = _kit->Lit(Engine::Colors::Green);
    Engine::MeshRenderer& renderer =
        SceneKit::Shape(*_root, "Crate", box, paint, Vec3(1.0f, 2.0f, 3.0f), Vec3(0.0f, 90.0f, 0.0f), Vec3(2.0f));
    Engine::GameObject& shape = renderer.Owner();
    EXPECT_EQ(shape.Name, "Crate");
    EXPECT_EQ(shape.GetTransform().Parent(), &_root->GetTransform());
    EXPECT_EQ(shape.GetTransform().LocalPosition(), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(shape.GetTransform().LocalScale(), Vec3(2.0f));
    // The angle is turned into a rotation and read back, so it needs a tolerance where position
    // and scale compare exactly.
    EXPECT_NEAR(shape.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(shape.GetComponent<Engine::MeshRenderer>(), &renderer);
    EXPECT_EQ(renderer.DrawnMesh(), &box);
    EXPECT_EQ(renderer.GetMaterial(), &paint);
}

TEST_F(SceneKitTest, ChildWithoutPlacementSitsOnItsParentUnturnedAndUnscaled) {
    Engine::GameObject& child = SceneKit::Child(*_root, "Pivot");
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(child.GetTransform().LocalScale(), Vec3(1.0f));
    // The identity rotation, with w given first.
    EXPECT_EQ(child.GetTransform().LocalRotation(), Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A child is a bare object: the renderer is what Shape adds to it.
    EXPECT_EQ(child.GetComponent<Engine::MeshRenderer>(), nullptr);
}

TEST_F(SceneKitTest, LabelCarriesItsTextSizeAndColour) {
    Engine::TextMesh& label = SceneKit::Label(*_root, "Count",
                                              {.Text = "0/3", .Size = 0.5f, .OutlineWidth = 0.04f,
                                               .TextColor = Engine::Colors::Yellow},
                                              Vec3(0.0f, 1.0f, 0.0f), Vec3(66.0f, 0.0f, 0.0f));
    EXPECT_EQ(label.Value(), "0/3");
    EXPECT_FLOAT_EQ(label.Size(), 0.5f);
    EXPECT_EQ(label.InstanceColor(), Engine::Colors::Yellow);
    EXPECT_EQ(label.Owner().Name, "Count");
    EXPECT_NEAR(label.Owner().GetTransform().LocalEulerAngles().x, 66.0f, 1e-3f);
}

// Count stays last so that its value, 2 here, equals the number of real parts.
enum class Part { Lid, Base, Count };

TEST(SceneKitTableTest, NamesKeptThingsByTheKindsOwnKeys) {
    Engine::Material lid{.Name = "Lid"};
    Engine::Material base{.Name = "Base"};
    SceneKit::Table<Part, Engine::Material> table;
    table.Set(Part::Lid, lid);
    table.Set(Part::Base, base);
    // The table refers to the materials instead of copying them, so they have to outlive it.
    // Setting Lid and then Base also shows that one key does not overwrite the other.
    EXPECT_EQ(&table[Part::Lid], &lid);
    EXPECT_EQ(&table[Part::Base], &base);
}

} // namespace
