/*
 * Builds the pinata scene in code and wraps it as a prefab. MakePrefab takes its levels from the
 * default file or from the caller and passes them to Prefab, whose lambda runs BuildScene on the
 * root it is given. BuildScene sets up the room, the hanging pinata with its damage models, the
 * burst pools and the progress bar, then links them by raw pointer into ObjectToHit, the
 * controller and the manager. The SceneKit on the root keeps the generated textures and meshes
 * that those objects point at, so it has to be added first.
 */
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/pinata/PinataTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/SceneKit.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/Particles.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/pinata/BurstView.h"
#include "game/minigames/pinata/ObjectToHit.h"
#include "game/minigames/pinata/PinataAutoplay.h"
#include "game/minigames/pinata/PinataLevels.h"
#include "game/minigames/pinata/PinataMiniGameController.h"
#include "game/minigames/pinata/PinataMiniGameManager.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <memory>

namespace GameMechBehaviours::MiniGames::Pinata {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;

// Where the scene stands, away from whatever else the host keeps at the origin.
constexpr Vec3 StageOrigin{0.0f, 100.0f, 0.0f};
// Relative to the stage. The pinata, the beam above it and the bursts are all placed from this
// point, so moving it moves them together.
constexpr Vec3 PinataRest{0.0f, 0.2f, 0.0f};
// Measured from the pinata's centre to the joint. The beam, the joint anchor and the rope's length
// are derived from it, so they stay in line when it changes.
constexpr float RopeLength = 2.6f;
// Radius of the single collider. It is wider than the body, which is 0.55 * 1.5 = 0.825 across its
// face, so it reaches into the star's points, and it stays the same when damage removes some of
// them.
constexpr float PinataRadius = 1.05f;
// Bursts built for each look. Three looks make 24 burst objects, with 8 * (7 + 12 + 6) = 200
// pieces between them, so raising this number multiplies the object count quickly.
constexpr int PoolSize = 8;

// Every surface of the party room is paper: lit ones catch a warm edge of
// light where they turn away from the camera.
Engine::Material& Paper(SceneKit& art, Color color, const Engine::Texture* texture = nullptr, bool doubleSided = false,
                        Engine::Material::Shading shading = Engine::Material::Shading::Lit) {
    // The material comes back as a mutable reference, which lets BuildScene switch the gash paper
    // to transparent blending afterwards. Rim light goes with Lit shading only; the unlit kinds
    // are drawn without it.
    return art.Paint({.Kind = shading,
                      .MainColor = color,
                      .MainTexture = texture,
                      .Rim = shading == Engine::Material::Shading::Lit,
                      .RimColor = Color{1.0f, 0.95f, 0.85f, 1.0f},
                      .DoubleSided = doubleSided});
}

// Paper stripes in party colours, the body of the star.
std::unique_ptr<Engine::Texture> StripeTexture(const std::array<Color, 4>& colours) {
    constexpr int Size = 128;
    Engine::PixelCanvas canvas(Size, Size, colours[0]);
    for (int band = 0; band < 8; ++band) {
        // Eight bands of 16 pixels share four colours, so each colour appears twice. Band 5, for
        // example, starts at y = 80 and uses colour 1.
        const float y = static_cast<float>(band) * Size / 8.0f;
        canvas.FillRect(Vec2(0.0f, y), Vec2(Size, y + Size / 8.0f), colours[static_cast<std::size_t>(band % 4)]);
        // Frills along each band's edge.
        for (int x = 0; x < Size; x += 8) {
            // Each row of frills takes the next colour in the list and is drawn after its band,
            // centred on the starting edge, so it overlaps the band before as well. Painting the
            // frills first would let the band cover half of them.
            canvas.FillCircle(Vec2(static_cast<float>(x) + 4.0f, y), 3.0f, colours[static_cast<std::size_t>((band + 1) % 4)]);
        }
    }
    canvas.Noise(0.05f, 11u);
    return canvas.ToTexture();
}

// A dark gash with jagged edges, for the damaged models.
std::unique_ptr<Engine::Texture> CrackTexture() {
    constexpr int Size = 64;
    Engine::PixelCanvas canvas(Size, Size);
    const std::array<Vec2, 10> outline{Vec2(8, 30), Vec2(18, 22), Vec2(24, 30), Vec2(34, 16), Vec2(42, 28),
                                       Vec2(56, 26), Vec2(46, 38), Vec2(36, 48), Vec2(26, 40), Vec2(14, 44)};
    // Only the polygon is painted. The rest of the canvas stays as it was created, and the
    // transparent blending set in BuildScene relies on that to let the star's paper show around
    // the gash.
    canvas.FillPolygon(outline, Color::FromHex(0x2a1030));
    return canvas.ToTexture();
}

std::shared_ptr<const Engine::AnimatorController> ModelController() {
    using Engine::AnimationClip;
    using Utilities::SceneClips;
    // The loop begins and ends at scale one, so it repeats without a jump.
    auto idle = AnimationClip::Make("Idle", 1.6f);
    idle->Loop = true;
    idle->Animate("", AnimationClip::Property::LocalScale,
                  SceneClips::Curve({{0.0f, Vec3(1.0f)}, {0.8f, Vec3(1.03f, 0.97f, 1.03f)}, {1.6f, Vec3(1.0f)}}));
    // Squashes the model wide and flat, overshoots the other way, then returns to the scale the
    // idle clip starts from, so going back to idle does not pop.
    auto hit = AnimationClip::Make("Hit1", 0.3f);
    hit->Animate("", AnimationClip::Property::LocalScale,
                 SceneClips::Curve({{0.0f, Vec3(1.0f)},
                                    {0.08f, Vec3(1.2f, 0.8f, 1.2f)},
                                    {0.18f, Vec3(0.92f, 1.1f, 0.92f)},
                                    {0.3f, Vec3(1.0f)}}));
    // Swells the model, then shrinks it to nothing. At 0.6 seconds it is over well before the
    // controller's WinDelay of 2 seconds has passed.
    auto finish = AnimationClip::Make("Finish", 0.6f);
    finish->Animate("", AnimationClip::Property::LocalScale,
                    SceneClips::Curve({{0.0f, Vec3(1.0f)}, {0.25f, Vec3(1.35f)}, {0.6f, Vec3(0.0f)}},
                                      Engine::AnimationCurve::Interpolation::Linear));
    return SceneClips::Controller(std::move(idle), {{"Hit1", std::move(hit)}, {"Finish", std::move(finish)}}, "Finish");
}

// Meshes and materials shared by the damage models. The pointers are borrowed from the scene's
// SceneKit, so this struct may go away after building while the art must stay.
struct ModelArt {
    const Engine::Mesh* Body;
    const Engine::Mesh* Spike;
    const Engine::Mesh* Tassel;
    const Engine::Mesh* Gash;
    const Engine::Material* Paper;
    // Indexed by the point's place around the star, so a point keeps its colour in each model even
    // when its neighbours are gone.
    std::array<const Engine::Material*, 5> SpikePaper;
    const Engine::Material* TasselPaper;
    const Engine::Material* GashPaper;
    const Engine::Material* Money;
    const Engine::Mesh* MoneyMesh;
};

// Model 0 is whole; 1 lost two points and shows a crack; 2 lost four and
// shows the money through a hole.
GameObject& Model(GameObject& parent, int damage, const ModelArt& art,
                  const std::shared_ptr<const Engine::AnimatorController>& controller) {
    GameObject& model = SceneKit::Child(parent, fmt::format("Model{}", damage), Vec3(0.0f));
    // Scaling the 0.55 sphere gives a body 0.825 in radius across the face and 0.605 in depth. The
    // depth decides how far forward the crack, hole and money below must sit.
    SceneKit::Shape(model, "Body", *art.Body, *art.Paper, Vec3(0.0f), Vec3(0.0f), Vec3(1.5f, 1.5f, 1.1f));
    constexpr int Points = 5;
    for (int i = 0; i < Points; ++i) {
        // Point 0 is at the top, 1 and 4 are the upper side points, 2 and 3 the lower ones. Damage
        // 1 drops the side pair and damage 2 drops the lower pair too, which leaves just the top
        // point.
        const bool lost = (damage >= 1 && (i == 1 || i == 4)) || (damage >= 2 && (i == 2 || i == 3));
        if (lost) {
            continue;
        }
        // Points of the star around its face, the first straight up.
        const float angle = 90.0f + 72.0f * static_cast<float>(i);
        const float radians = angle * 3.14159265f / 180.0f;
        const Vec3 direction(std::cos(radians), std::sin(radians), 0.0f);
        GameObject& spike =
            SceneKit::Shape(model, fmt::format("Point{}", i), *art.Spike, *art.SpikePaper[static_cast<std::size_t>(i)],
                            direction * 1.05f, Vec3(0.0f, 0.0f, angle - 90.0f))
                .Owner();
        // As a child of the point, the tassel inherits its turn, so one upward offset puts it at
        // the outer end of each cone.
        SceneKit::Shape(spike, "Tassel", *art.Tassel, *art.TasselPaper, Vec3(0.0f, 0.62f, 0.0f));
    }
    if (damage >= 1) {
        // The camera is on the negative z side. At this x and y the body's surface lies at about z
        // = -0.56, so -0.58 puts the flat crack just in front; closer to zero, the body would hide
        // it.
        SceneKit::Shape(model, "Crack", *art.Gash, *art.GashPaper, Vec3(0.25f, 0.2f, -0.58f), Vec3(0.0f, 0.0f, 15.0f),
              Vec3(0.9f, 0.6f, 1.0f));
    }
    if (damage >= 2) {
        // The layers are ordered by z: the hole at -0.6 is in front of the crack, and the money at
        // -0.62 is in front of the hole, so the note shows on top of the dark patch.
        SceneKit::Shape(model, "Hole", *art.Gash, *art.GashPaper, Vec3(-0.3f, -0.3f, -0.6f), Vec3(0.0f, 0.0f, -20.0f),
              Vec3(1.1f, 0.9f, 1.0f));
        SceneKit::Shape(model, "MoneyInside", *art.MoneyMesh, *art.Money, Vec3(-0.3f, -0.32f, -0.62f),
              Vec3(0.0f, 0.0f, -12.0f), Vec3(0.55f, 0.55f, 1.0f));
    }
    // The clips are shared, but each model has its own Animator and so its own playback state.
    model.AddComponent<Engine::Animator>().SetController(controller);
    return model;
}

// Describes one kind of burst for Pool. The mesh and material are borrowed, and Count sets both
// the number of particles and the number of piece objects, so the two cannot drift apart.
struct BurstLook {
    std::string_view Name;
    const Engine::Mesh* Piece;
    const Engine::Material* Material;
    Color Start;
    Color End;
    float Size;
    int Count;
    float Speed;
    float Gravity;
};

// Builds the bursts ahead of time, so that a hit needs no new objects. The stage owns them; the
// returned pointers are plain references that are valid while the stage exists.
std::vector<GameObject*> Pool(GameObject& stage, const BurstLook& look) {
    std::vector<GameObject*> pool;
    for (int i = 0; i < PoolSize; ++i) {
        // Bursts leave towards the camera and a little upwards.
        GameObject& burst = SceneKit::Child(stage, fmt::format("{}{}", look.Name, i), PinataRest, Vec3(-25.0f, 180.0f, 0.0f));
        auto& emitter = burst.AddComponent<Engine::ParticleEmitter>();
        // With no steady rate and one burst at time zero, the whole Count leaves at once. Speeds
        // range from 60 to 100 percent of look.Speed, so money at 5 leaves at 3 to 5. World space
        // keeps flying pieces independent of later moves of the burst object.
        emitter.SetSettings({
            .Duration = 1.0f,
            .Looping = false,
            .PlayOnAwake = false,
            .RateOverTime = 0.0f,
            .Bursts = {{.Time = 0.0f, .Count = look.Count}},
            .LifetimeMin = 0.9f,
            .LifetimeMax = 1.4f,
            .StartSpeedMin = look.Speed * 0.6f,
            .StartSpeedMax = look.Speed,
            .ConeAngle = 65.0f,
            .GravityModifier = look.Gravity,
            .StartSize = look.Size,
            .StartColor = look.Start,
            .EndSizeMultiplier = 0.6f,
            .ColorOverLifetime = true,
            .EndColor = look.End,
            .Space = Engine::ParticleEmitter::SimulationSpace::World,
            .MaxParticles = look.Count,
        });
        std::vector<Engine::MeshRenderer*> pieces;
        for (int p = 0; p < look.Count; ++p) {
            // Pieces start at zero scale, so a burst that has not been played shows nothing.
            GameObject& piece = SceneKit::Child(burst, "Piece", Vec3(0.0f), Vec3(0.0f), Vec3(0.0f));
            pieces.push_back(&piece.AddComponent<Engine::MeshRenderer>(look.Piece, look.Material));
        }
        burst.AddComponent<BurstView>().SetPieces(&emitter, std::move(pieces));
        burst.AddComponent<Utilities::Particles>();
        // Switched off only after its components are in place. PlayOnAwake is off as well, so
        // activating the object does not by itself start the emitter.
        burst.SetActive(false);
        pool.push_back(&burst);
    }
    return pool;
}

void BuildScene(GameObject& root, const CatalogOptions& options, const std::vector<int>& scoreGoals,
                const std::vector<float>& hitPowers) {
    // Comes first because the rest of the function stores pointers to what it keeps. Being on the
    // root, it lasts as long as the scene that uses them.
    auto& art = root.AddComponent<SceneKit>();
    auto& manager = root.AddComponent<PinataMiniGameManager>();
    // Children of the stage are placed relative to StageOrigin. The camera's Target below is the
    // exception: it adds StageOrigin itself because it is a world position, so moving the stage
    // must go through the constant.
    GameObject& stage = SceneKit::Child(root, "Stage", StageOrigin);
    const Engine::Art::Palette palette;

    // The camera looks along +z at the pinata; the room stands behind it.
    auto& camera = KindStage::Camera(stage, {.Name = "MiniGameCamera",
                                             .Position = Vec3(0.0f, 0.3f, -7.2f),
                                             .Target = StageOrigin + Vec3(0.0f, 0.55f, 0.0f),
                                             .FieldOfView = 52.0f,
                                             .Depth = 1.0f,
                                             .Background = Color::FromHex(0x5b2a86)});
    KindStage::Light(
        stage, {.Position = Vec3(0.0f, 6.0f, -6.0f), .EulerAngles = Vec3(40.0f, 20.0f, 0.0f), .Intensity = 0.85f});

    const Engine::Mesh& quad = art.Keep(Engine::Primitives::Quad());
    const Engine::Mesh& box = art.Keep(Engine::Primitives::Box());
    // The party room: a papered back wall, a wooden floor and the beam.
    {
        Engine::PixelCanvas wall(64, 64, Color::FromHex(0x7b3fa8));
        // Four lighter stripes of 8 pixels, each followed by 8 pixels of the base colour.
        for (int x = 0; x < 64; x += 16) {
            wall.FillRect(Vec2(static_cast<float>(x), 0.0f), Vec2(static_cast<float>(x) + 8.0f, 64.0f),
                          Color::FromHex(0x8c4fba));
        }
        const auto& wallTexture = art.Keep(wall.ToTexture());
        SceneKit::Shape(stage, "BackWall", quad, Paper(art, Engine::Colors::White, &wallTexture, false, Engine::Material::Shading::UnlitTexture),
              Vec3(0.0f, 0.5f, 4.0f), Vec3(0.0f), Vec3(14.0f, 14.0f, 1.0f));
    }
    SceneKit::Shape(stage, "Floor", box, Paper(art, palette.Wood), Vec3(0.0f, -3.6f, 1.0f), Vec3(0.0f), Vec3(14.0f, 0.4f, 8.0f));
    // The rope's top, at height 0.2 + 2.6 = 2.8 on the stage. The beam is 0.4 high and centred 0.2
    // above it, so its underside meets the rope exactly.
    const Vec3 anchor = PinataRest + Vec3(0.0f, RopeLength, 0.0f);
    SceneKit::Shape(stage, "Beam", box, Paper(art, palette.DarkWood), anchor + Vec3(0.0f, 0.2f, 0.0f), Vec3(0.0f),
          Vec3(7.0f, 0.4f, 0.5f));

    // The pinata hangs on a ball joint at the rope's top: it swings and
    // turns freely and gravity brings it back under the beam.
    GameObject& pinataObject = SceneKit::Child(stage, "ObjectToHit", PinataRest);
    auto& body = pinataObject.AddComponent<Engine::Rigidbody>();
    body.SetMass(1.0f);
    // Drag makes the swing die down between hits. Less of it would leave the pinata moving longer
    // and further for the same hit power.
    body.SetDrag(1.2f);
    body.SetAngularDrag(3.0f);
    // Spinning about the rope would turn the star's face away from the player.
    body.SetConstraints(Engine::Rigidbody::Constraint::FreezeRotationY);
    pinataObject.AddComponent<Engine::SphereCollider>().SetRadius(PinataRadius);
    auto& joint = pinataObject.AddComponent<Engine::ConfigurableJoint>();
    // The anchor is in the pinata's own space, so it is the rope length straight up from its
    // centre and falls on the point where the beam was placed.
    joint.SetAnchor(Vec3(0.0f, RopeLength, 0.0f));
    // Locking the three linear motions holds that point in place, so a push can only swing the
    // pinata around it.
    joint.SetSettings({.XMotion = Engine::ConfigurableJoint::Motion::Locked,
                       .YMotion = Engine::ConfigurableJoint::Motion::Locked,
                       .ZMotion = Engine::ConfigurableJoint::Motion::Locked});
    const Engine::Mesh& rope = art.Keep(Engine::Primitives::Cylinder({.Radius = 0.035f, .Height = 1.0f, .Segments = 8}));
    const float ropeStart = 1.1f;
    // A cylinder of height one, stretched to 2.6 - 1.1 = 1.5 and centred at 1.85, spans 1.1 to 2.6
    // above the pinata's centre. It hangs from the pinata object and not from a model, so it
    // swings along but is not squashed by the hit animation.
    SceneKit::Shape(pinataObject, "Rope", rope, Paper(art, Color::FromHex(0xe8d5a8)),
          Vec3(0.0f, (ropeStart + RopeLength) * 0.5f, 0.0f), Vec3(0.0f), Vec3(1.0f, RopeLength - ropeStart, 1.0f));

    const auto& stripes = art.Keep(StripeTexture(
        {Color::FromHex(0xff5fa2), Color::FromHex(0xffd23f), Color::FromHex(0x3ec1d3), Color::FromHex(0x8ee05a)}));
    const auto& crack = art.Keep(CrackTexture());
    const auto& note = art.Keep(Engine::Art::BanknoteTexture({.Value = 100}, 128, 64, palette));
    // A transparent cut-out, so the paper around the gash shows.
    Engine::Material& gashPaper = Paper(art, Engine::Colors::White, &crack, false, Engine::Material::Shading::UnlitTexture);
    gashPaper.BlendMode = Engine::Material::Blend::Transparent;
    ModelArt modelArt{
        .Body = &art.Keep(Engine::Primitives::Sphere({.Radius = 0.55f, .Segments = 32, .Rings = 20})),
        .Spike = &art.Keep(Engine::Primitives::Cone({.Radius = 0.32f, .Height = 1.0f, .Segments = 20})),
        .Tassel = &art.Keep(Engine::Primitives::Sphere({.Radius = 0.12f, .Segments = 12, .Rings = 8})),
        .Gash = &quad,
        .Paper = &Paper(art, Engine::Colors::White, &stripes),
        .SpikePaper = {&Paper(art, Color::FromHex(0xff5fa2)), &Paper(art, Color::FromHex(0xffd23f)),
                       &Paper(art, Color::FromHex(0x3ec1d3)), &Paper(art, Color::FromHex(0x8ee05a)),
                       &Paper(art, Color::FromHex(0xff8a3d))},
        .TasselPaper = &Paper(art, palette.Gold),
        .GashPaper = &gashPaper,
        .Money = &Paper(art, Engine::Colors::White, &note, true, Engine::Material::Shading::UnlitTexture),
        .MoneyMesh = &art.Keep(Engine::Primitives::Quad({.Size = Vec2(1.0f, 0.5f)})),
    };
    const auto controllerAsset = ModelController();
    // Starting power for the pinata. Init replaces it when the level has a power of its own, so it
    // remains in force when the levels could not be loaded.
    ObjectToHit::Links links{.Body = &body, .HitPower = PinataLevels::DefaultHitPower};
    // The array position is also the damage stage, and the controller passes the same number to
    // SetObjectToHit. Changing the order here would show the wrong model for the score.
    for (int i = 0; i < ObjectToHit::ModelCount; ++i) {
        GameObject& model = Model(pinataObject, i, modelArt, controllerAsset);
        links.HitObjects[static_cast<std::size_t>(i)] = &model;
        links.HitAnimators[static_cast<std::size_t>(i)] = model.GetComponent<Engine::Animator>();
    }

    const Engine::Mesh& noteMesh = art.Keep(Engine::Primitives::Quad({.Size = Vec2(1.0f, 0.5f)}));
    const Engine::Mesh& square = art.Keep(Engine::Primitives::Quad({.Size = Vec2(0.6f, 0.6f)}));
    const Engine::Mesh& coin = art.Keep(Engine::Primitives::Cylinder({.Radius = 0.5f, .Height = 0.12f, .Segments = 16}));
    // Notes and confetti are flat quads, so their materials are double-sided; otherwise a piece
    // would vanish whenever it turned its back to the camera. Coins are solid cylinders and do not
    // need it.
    links.MoneyParticle = Pool(stage, {.Name = "MoneyBurst",
                                       .Piece = &noteMesh,
                                       .Material = &Paper(art, Engine::Colors::White, &note, true, Engine::Material::Shading::UnlitTexture),
                                       .Start = Engine::Colors::White,
                                       .End = Engine::Colors::White,
                                       .Size = 0.45f,
                                       .Count = 7,
                                       .Speed = 5.0f,
                                       .Gravity = 0.9f});
    links.RandomParticles1 = Pool(stage, {.Name = "ConfettiBurst",
                                          .Piece = &square,
                                          .Material = &Paper(art, Engine::Colors::White, nullptr, true, Engine::Material::Shading::UnlitColor),
                                          .Start = Color::FromHex(0xff5fa2),
                                          .End = Color::FromHex(0x3ec1d3),
                                          .Size = 0.2f,
                                          .Count = 12,
                                          .Speed = 6.0f,
                                          .Gravity = 0.5f});
    links.RandomParticles2 = Pool(stage, {.Name = "CoinBurst",
                                          .Piece = &coin,
                                          .Material = &Paper(art, palette.Gold),
                                          .Start = palette.LightGold,
                                          .End = palette.Gold,
                                          .Size = 0.3f,
                                          .Count = 6,
                                          .Speed = 4.0f,
                                          .Gravity = 1.2f});
    // Added once the body, models and pools exist, since its links point at them. The links are
    // moved in, so the local variable must not be read after this.
    auto& pinata = pinataObject.AddComponent<ObjectToHit>();
    pinata.SetLinks(std::move(links));

    // The progress bar just below the HUD band at the top; it takes no
    // pointer input, so a press on the pinata behind it still lands.
    GameObject& canvasObject = SceneKit::Child(root, "PinataCanvas", Vec3(0.0f));
    canvasObject.AddComponent<Engine::Canvas>().SortOrder = 1;
    GameObject& track = SceneKit::Child(canvasObject, "BarTrack", Vec3(0.0f));
    auto& trackImage = track.AddComponent<Engine::Image>();
    trackImage.SetColor(Color::FromHex(0x2a1040, 0.85f));
    trackImage.SetCornerRadius(34.0f);
    trackImage.OutlineWidth = 6.0f;
    trackImage.OutlineColor = palette.LightGold;
    trackImage.RaycastTarget = false;
    auto& trackRect = trackImage.Rect();
    // Anchored to the middle of the top edge, with the pivot at the bar's centre. At -570 with a
    // height of 68, the bar covers 536 to 604 units below the top of the canvas.
    trackRect.SetAnchors(Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f));
    trackRect.SetPivot(Vec2(0.5f));
    trackRect.SetAnchoredPosition(Vec2(0.0f, -570.0f));
    trackRect.SetSizeDelta(Vec2(760.0f, 68.0f));
    GameObject& fillObject = SceneKit::Child(track, "BarFill", Vec3(0.0f));
    auto& fill = fillObject.AddComponent<Engine::Image>();
    fill.SetColor(palette.Gold);
    fill.SetCornerRadius(26.0f);
    fill.Fill = Engine::Image::FillMethod::Horizontal;
    // Starts empty, as Init also leaves it; the controller then moves only the fill amount and the
    // rectangle keeps its size.
    fill.SetFillAmount(0.0f);
    fill.RaycastTarget = false;
    fill.Rect().Stretch(Vec4(10.0f, 10.0f, 10.0f, 10.0f));

    GameObject& controllerObject = SceneKit::Child(root, "Controller", Vec3(0.0f));
    auto& controller = controllerObject.AddComponent<PinataMiniGameController>();
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    // The single phase here is the phase 0 that StartTutorial asks for. The hand starts and ends
    // on the same object because the gesture is a tap, not a drag.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .FromObject = &pinata.Owner(),
                                     .ToObject = &pinata.Owner(),
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    // The goal and power lists are copied, not moved, because the prefab keeps the originals and
    // can build the scene again from them.
    controller.SetLinks({.MiniGameCamera = &camera,
                         .MiniGame = &manager,
                         .ScoreGoals = scoreGoals,
                         .HitPowers = hitPowers,
                         .BarImage = &fill,
                         .HitObject = &pinata,
                         .EasyTutorialHandler = &tutorial});
    // Has to be set before the mini-game is activated, since the manager then calls Init through
    // this link. Without it the manager logs an error and no hits are counted.
    manager.SetController(&controller);

    // The bot gets its own object and reaches the game through the controller; with autoplay off,
    // nothing is added to the scene.
    if (options.Bots != CatalogOptions::Autoplay::Off) {
        GameObject& botObject = SceneKit::Child(root, "Autoplay", Vec3(0.0f));
        botObject.AddComponent<PinataAutoplay>().SetController(&controller);
    }
}

// A load error is logged each time the scene is built (there is no log
// before it exists), and the controller then plays its fallback.
Managers::MiniGameSystemManager::MiniGamePrefab Prefab(const CatalogOptions& options, PinataLevels levels,
                                                      std::string loadError) {
    // The lambda runs after this function has returned, so it holds its own copy of the options.
    // The levels move into the prefab and come back to it by const reference at each build.
    return KindPrefab(Managers::MiniGameTypes::Pinata, "Pinata", std::move(levels),
                      loadError.empty() ? std::string() : fmt::format("Pinata: {}", loadError),
                      [options](GameObject& root, const PinataLevels& shared) {
                          BuildScene(root, options, shared.ScoreGoals, shared.HitPowers);
                      });
}

} // namespace

// These lists do not go through Parse, so its limits are not applied. Init raises a goal below one
// to one, while hit powers reach the pinata as given.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options, std::vector<int> scoreGoals,
                                                          std::vector<float> hitPowers) {
    return Prefab(options, PinataLevels{.ScoreGoals = std::move(scoreGoals), .HitPowers = std::move(hitPowers)}, {});
}

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    // The file is read once, when the prefab is made, so later edits to it do not reach scenes
    // built from this prefab.
    auto levels = PinataLevels::Load(PinataLevels::DefaultFile());
    if (!levels) {
        // Empty levels make Init fall back to a goal of one hit, and the pinata keeps
        // DefaultHitPower, so the mini-game can still be played and won.
        return Prefab(options, {}, levels.ErrorMessage());
    }
    return Prefab(options, std::move(levels).Value(), {});
}

} // namespace GameMechBehaviours::MiniGames::Pinata
