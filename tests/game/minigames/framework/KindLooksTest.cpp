#include "HeadlessFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/KindLooks.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec3;

enum class TestShape { Box, Count };
enum class TestLook { Red, Count };

// The smallest looks: one shape, one look, and how often it was filled.
class TestLooks : public GameMechBehaviours::MiniGames::KindLooks<TestShape, TestLook> {
public:
    int Fills = 0;

protected:
    void Fill() override {
        ++Fills;
        Shapes.Set(TestShape::Box, Keep(Engine::Primitives::Box()));
        Looks.Set(TestLook::Red, Lit(0xe0433a, "Red"));
    }
};

using KindLooksTest = Testing::HeadlessFixture;

// A part asked for before Prepare fills the looks, and nothing fills them
// again: every renderer points at the one set of meshes and materials.
TEST_F(KindLooksTest, TheFirstPartFillsTheLooksOnce) {
    Engine::GameObject& root = GetScene().CreateObject("Root");
    auto& looks = root.AddComponent<TestLooks>();
    Engine::GameObject& part =
        looks.Part(root, "Part", TestShape::Box, TestLook::Red, Vec3(1.0f, 0.0f, 0.0f), Vec3(2.0f));
    looks.Prepare();
    Engine::GameObject& other = Engine::SceneKit::Child(root, "Other");
    looks.Dress(other, TestShape::Box, TestLook::Red);

    EXPECT_EQ(looks.Fills, 1);
    for (Engine::GameObject* object : {&part, &other}) {
        const auto* renderer = object->GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << object->Name;
        EXPECT_EQ(renderer->DrawnMesh(), &looks.MeshOf(TestShape::Box)) << object->Name;
        EXPECT_EQ(renderer->GetMaterial(), &looks.MaterialOf(TestLook::Red)) << object->Name;
    }
    EXPECT_EQ(looks.MaterialOf(TestLook::Red).MainColor, Color::FromHex(0xe0433a));
    EXPECT_EQ(part.GetTransform().LocalScale(), Vec3(2.0f));
}

// A plain colour is one material for each colour and shading: lit and
// unlit of the same colour are two, and each shades as asked.
TEST_F(KindLooksTest, APlainColourIsOneMaterialForEachColourAndShading) {
    auto& looks = GetScene().CreateObject("Root").AddComponent<TestLooks>();
    const Material& lit = looks.Plain(Color::FromHex(0x2fa35f));
    const Material& unlit = looks.Plain(Color::FromHex(0x2fa35f), false);
    const Material& other = looks.Plain(Color::FromHex(0xf7c531));

    EXPECT_EQ(&looks.Plain(Color::FromHex(0x2fa35f)), &lit);
    EXPECT_EQ(&looks.Plain(Color::FromHex(0x2fa35f), false), &unlit);
    EXPECT_NE(&lit, &unlit);
    EXPECT_NE(&lit, &other);
    EXPECT_EQ(lit.Kind, Material::Shading::Lit);
    EXPECT_EQ(unlit.Kind, Material::Shading::UnlitColor);
    EXPECT_EQ(other.MainColor, Color::FromHex(0xf7c531));
}

} // namespace
