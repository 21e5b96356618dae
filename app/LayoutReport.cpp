/*
 * Measures where things stand on the screen and reports which parts of the play the HUD covers.
 * Measure finds the current level and its camera, then gathers boxes into two lists, _hud for
 * canvas graphics and floating items and _play for the level's labels and objects. The overlap
 * pass comes last because it pairs the entries of both finished lists. ToJson turns the result
 * into one JSON object, and Write puts that into a file.
 */
#include "app/LayoutReport.h"

#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/GameFieldManager.h"
#include "game/meta/chestroom/ChestOpeningMetaMiniGameManager.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/framework/MiniGameTypes.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/PopupUI.h"
#include "game/ui/TransitionParticleUI.h"
#include "game/ui/TutorialHandOverlayUI.h"
#include "sdk/ads/AdOverlay.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>

namespace App {
namespace {

// Larger than this share of the screen is the stage (a floor, a table, a
// belt), which the HUD may lie on.
constexpr double StageShare = 0.25;
// A graphic this large is a backdrop that dims everything on purpose.
constexpr double BackdropShare = 0.9;

// Climbs the parents and puts each name in front, stopping below root, whose own name is left out:
// an "Icon" in "Panel" under root gives "Panel/Icon". When object is root itself, the climb starts
// above it, never meets root and runs to the topmost parent.
std::string PathFrom(const Engine::GameObject& object, const Engine::GameObject* root) {
    std::string path = object.Name;
    for (const Engine::GameObject* o = object.Parent(); o != nullptr && o != root; o = o->Parent()) {
        path = o->Name + "/" + path;
    }
    return path;
}

// Looks at the object's own components, not at its children; a renderer that is enabled but has no
// mesh does not count as drawn.
bool Drawn(const Engine::GameObject& object) {
    for (const auto& component : object.Components()) {
        if (const auto* renderer = dynamic_cast<const Engine::Renderer*>(component.get());
            renderer != nullptr && renderer->Enabled() && renderer->DrawnMesh() != nullptr) {
            return true;
        }
    }
    return false;
}

// Trigger colliders are passed over, so an object whose colliders are all triggers or disabled is
// not touchable.
bool Touchable(const Engine::GameObject& object) {
    for (const Engine::Collider* collider : object.GetComponents<Engine::Collider>()) {
        if (collider->Enabled() && !collider->IsTrigger()) {
            return true;
        }
    }
    return false;
}

// Visits a parent before its children. An inactive object ends the walk for its whole subtree, but
// a return inside visit ends just that one object's visit, and its children are still walked.
template <typename Visit>
void Walk(const Engine::GameObject& object, const Visit& visit) {
    if (!object.ActiveSelf()) {
        return;
    }
    visit(object);
    for (const auto& child : object.Children()) {
        Walk(*child, visit);
    }
}

Engine::Json Box(const Engine::PixelBox& box) { return Engine::Json::array({box.X, box.Y, box.Width, box.Height}); }

using Engine::ScreenRects::Clip;

Engine::Json EntryJson(const LayoutReport::Entry& entry) {
    Engine::Json e{{"name", entry.Name}, {"kind", entry.Kind}, {"rect", Box(entry.Rect)}};
    // The unclipped box is written when it differs from the clipped one. An empty one is skipped,
    // since its area is the divisor below.
    if (entry.Whole != entry.Rect && !entry.Whole.IsEmpty()) {
        e["drawnRect"] = Box(entry.Whole);
        // The share of the drawn area that was clipped away, to three decimals: a 200 by 100 box
        // of which 150 by 100 remains gives 1 - 15000 / 20000 = 0.25.
        const double off = 1.0 - static_cast<double>(entry.Rect.Area()) / static_cast<double>(entry.Whole.Area());
        e["offscreen"] = std::round(off * 1000.0) / 1000.0;
    }
    // These keys are left out in the plain case: a reader has to take a missing coversPlay as
    // true, a missing button as false and a missing text as empty.
    if (!entry.CoversPlay) {
        e["coversPlay"] = false;
    }
    if (entry.Button) {
        e["button"] = true;
    }
    if (!entry.Text.empty()) {
        e["text"] = entry.Text;
    }
    return e;
}

} // namespace

// Without an active room, mini-game or game field, level stays null: the HUD is still listed, but
// no play entries are made and so no overlaps can be found.
LayoutReport LayoutReport::Measure(Engine::Context& context) {
    LayoutReport report;
    Engine::Scene& scene = context.GetScene();
    const Engine::Vec2 screen = context.ScreenSize();
    report._width = static_cast<int>(screen.x);
    report._height = static_cast<int>(screen.y);
    const double screenArea = static_cast<double>(screen.x) * static_cast<double>(screen.y);

    // The level being played and the camera it is seen through; while the
    // chest room is open it is the room, which lies over the level.
    const Engine::GameObject* level = nullptr;
    const Engine::Camera* camera = nullptr;
    // The first active room that has a camera wins. One without a camera is passed over, and the
    // mini-game or the field is then tried instead.
    for (auto* room : scene.FindComponentsOfType<GameMechBehaviours::MetaMiniGames::ChestOpening::ChestOpeningMetaMiniGameManager>()) {
        if (level == nullptr && room->Owner().ActiveInHierarchy() && room->GetLinks().RoomCamera != nullptr) {
            level = &room->Owner();
            camera = room->GetLinks().RoomCamera;
            report._kind = "ChestRoom";
        }
    }
    // Both branches test that level is still null, so an open chest room keeps its place. A
    // mini-game whose owner is inactive falls through to the field. Here the camera may be null,
    // in which case level still decides which canvases belong to the play.
    if (auto* game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
        level == nullptr && game != nullptr && game->Owner().ActiveInHierarchy()) {
        level = &game->Owner();
        camera = game->MiniGameCamera();
        report._kind = std::string(Managers::MiniGameTypeName(game->GameType()));
    } else if (auto* field = Managers::GameFieldManager::Instance();
               level == nullptr && field != nullptr && field->Owner().ActiveInHierarchy()) {
        level = &field->Owner();
        camera = Managers::GameFieldManager::GameFieldCamera();
        report._kind = "GameField";
    }
    // The screen UI, canvas by canvas in draw order.
    std::vector<Engine::Graphic*> graphics;
    for (Engine::Canvas* canvas : scene.FindComponentsOfType<Engine::Canvas>()) {
        if (canvas->IsWorldSpace()) {
            continue;
        }
        bool ownCanvas = false;
        // A canvas belongs to the level when its owner is the level's object or lies anywhere
        // beneath it. With no level the loop does not run and the canvas counts as HUD.
        for (const Engine::GameObject* o = &canvas->Owner(); o != nullptr && level != nullptr; o = o->Parent()) {
            ownCanvas = ownCanvas || o == level;
        }
        // One vector serves all canvases, so the graphics of the previous canvas are dropped
        // first.
        graphics.clear();
        canvas->DrawnGraphics(graphics);
        for (Engine::Graphic* graphic : graphics) {
            const auto box = Engine::ScreenRects::OfGraphic(*graphic, screen);
            if (!box) {
                continue;
            }
            // Falls back to the clipped box when there is no unclipped one; the two are then equal
            // and EntryJson writes no drawnRect.
            const Engine::PixelBox whole = Engine::ScreenRects::OfGraphic(*graphic, screen, Clip::None).value_or(*box);
            // The money flying to the counter passes over play for a moment
            // and takes no touch.
            const bool hand = graphic->Owner().GetComponentInParent<UI::Overlays::TutorialHandOverlayUI>() != nullptr ||
                              graphic->Owner().GetComponentInParent<UI::Transition::TransitionParticleUI>() != nullptr;
            // On a 1000 by 2000 screen a graphic is a backdrop from 1,800,000 square pixels up,
            // counted on its clipped box.
            const bool backdrop = static_cast<double>(box->Area()) >= BackdropShare * screenArea;
            // An open popup or an ad is modal: it takes every touch, and the
            // level behind it waits until it closes, so it covers no play.
            const Engine::Component* modal = graphic->Owner().GetComponentInParent<UI::Popups::PopupUI>();
            // The popup is looked for first, so a graphic that sits under both a popup and an ad
            // overlay is put down to the popup.
            if (modal == nullptr) {
                modal = graphic->Owner().GetComponentInParent<Sdk::AdOverlay>();
            }
            // The first modal met in canvas order gives the report its name; later ones do not
            // replace it, though their graphics are still kept from covering play.
            if (modal != nullptr && report._modal.empty()) {
                report._modal = modal->Owner().Name;
            }
            const auto* text = dynamic_cast<const Engine::Text*>(graphic);
            // The level's own screen texts and bars (a counter, a progress
            // bar) are play the HUD must leave clear, like its 3D labels.
            if (ownCanvas && !backdrop) {
                // The continue below keeps these out of the HUD list, so a level's own label is
                // never reported as covering the level. A backdrop on the same canvas does go on
                // to the HUD list, with CoversPlay false.
                report._play.push_back(Entry{.Name = PathFrom(graphic->Owner(), level),
                                             .Kind = "label",
                                             .Rect = *box,
                                             .Whole = whole,
                                             .Text = text != nullptr ? text->Value() : std::string()});
                continue;
            }
            // Hands, flying money, backdrops and modal graphics are listed like the rest, but
            // CoversPlay is false for them and the overlap pass skips them.
            report._hud.push_back(Entry{.Name = PathFrom(graphic->Owner(), &canvas->Owner()),
                                        .Kind = "ui",
                                        .Rect = *box,
                                        .Whole = whole,
                                        .CoversPlay = !hand && !backdrop && modal == nullptr,
                                        .Button = graphic->Owner().GetComponentInParent<Engine::Button>() != nullptr,
                                        .Text = text != nullptr ? text->Value() : std::string()});
        }
    }
    // The floating items (bubbles, key balloons, key slots) over the level.
    for (auto* floating : scene.FindComponentsOfType<UI::Floating3DItemOverlayUIsHandler>()) {
        // This camera hides the outer one of the same name: floating items are measured through
        // their handler's own camera, not the level's.
        const Engine::Camera* camera = floating->Camera();
        if (camera == nullptr || !camera->IsActiveAndEnabled()) {
            continue;
        }
        const Engine::GameObject& root = floating->Owner();
        Walk(root, [&](const Engine::GameObject& object) {
            if (!Drawn(object) || !camera->Sees(object.Layer)) {
                return;
            }
            if (auto box = Engine::ScreenRects::OfRenderers(*camera, object, screen)) {
                const Engine::PixelBox whole = Engine::ScreenRects::OfRenderers(*camera, object, screen, Clip::None).value_or(*box);
                report._hud.push_back(Entry{.Name = PathFrom(object, &root), .Kind = "hud3d", .Rect = *box, .Whole = whole});
            }
        });
    }

    // When the level has no camera, its 3D objects are left out and _play holds just the labels
    // found on its canvases.
    if (level != nullptr && camera != nullptr) {
        Walk(*level, [&](const Engine::GameObject& object) {
            if (!camera->Sees(object.Layer)) {
                return;
            }
            const auto* text = object.GetComponent<Engine::TextMesh>();
            // A drawn text is a label and nothing else: the return below applies even when it has
            // no box on the screen. An empty or disabled text goes on to the tests that follow.
            if (text != nullptr && text->Enabled() && !text->Value().empty() && text->DrawnMesh() != nullptr) {
                if (auto box = Engine::ScreenRects::OfRenderers(*camera, object, screen)) {
                    const Engine::PixelBox whole =
                        Engine::ScreenRects::OfRenderers(*camera, object, screen, Clip::None).value_or(*box);
                    report._play.push_back(Entry{
                        .Name = PathFrom(object, level), .Kind = "label", .Rect = *box, .Whole = whole, .Text = text->Value()});
                }
                return;
            }
            // What the player aims at without touching it is measured by its look.
            if (const auto* marked = object.GetComponent<GameMechBehaviours::MiniGames::PlayObject>();
                marked != nullptr && marked->Enabled()) {
                if (auto box = Engine::ScreenRects::OfRenderers(*camera, object, screen)) {
                    const Engine::PixelBox whole =
                        Engine::ScreenRects::OfRenderers(*camera, object, screen, Clip::None).value_or(*box);
                    report._play.push_back(Entry{.Name = PathFrom(object, level), .Kind = "object", .Rect = *box, .Whole = whole});
                }
                return;
            }
            if (!Touchable(object)) {
                return;
            }
            auto box = Engine::ScreenRects::OfObject(*camera, object, screen);
            // Strictly below the share: on a 1000 by 2000 screen the limit is 500,000 square
            // pixels, and a box of exactly 500 by 1000 is taken for the stage and left out.
            if (box && static_cast<double>(box->Area()) < StageShare * screenArea) {
                const Engine::PixelBox whole = Engine::ScreenRects::OfObject(*camera, object, screen, Clip::None).value_or(*box);
                report._play.push_back(Entry{.Name = PathFrom(object, level), .Kind = "object", .Rect = *box, .Whole = whole});
            }
        });
    }

    for (const Entry& hud : report._hud) {
        if (!hud.CoversPlay) {
            continue;
        }
        for (const Entry& play : report._play) {
            // Boxes are compared, not shapes, so the empty corner of a round button can count as
            // covering. One HUD entry over two play entries gives two overlaps.
            const Engine::PixelBox common = hud.Rect.Intersect(play.Rect);
            if (!common.IsEmpty()) {
                report._overlaps.push_back(Overlap{.Hud = hud.Name, .Covered = play.Name, .Rect = common});
            }
        }
    }
    return report;
}

// HUD and play entries share one list, HUD first; their kind tells them apart, except that "label"
// and "object" both mean play.
Engine::Json LayoutReport::ToJson() const {
    Engine::Json elements = Engine::Json::array();
    for (const Entry& entry : _hud) {
        elements.push_back(EntryJson(entry));
    }
    for (const Entry& entry : _play) {
        elements.push_back(EntryJson(entry));
    }
    Engine::Json overlaps = Engine::Json::array();
    for (const Overlap& overlap : _overlaps) {
        overlaps.push_back({{"hud", overlap.Hud}, {"covers", overlap.Covered}, {"rect", Box(overlap.Rect)}});
    }
    // Unlike the optional keys of an element, modal is written each time, as null when no popup or
    // ad was met.
    return Engine::Json{{"screen", Engine::Json::array({_width, _height})},
                        {"level", _kind},
                        {"modal", _modal.empty() ? Engine::Json(nullptr) : Engine::Json(_modal)},
                        {"elements", std::move(elements)},
                        {"overlaps", std::move(overlaps)}};
}

Engine::Status LayoutReport::Write(const std::filesystem::path& file) const {
    // Opening empties a file that already exists, but creates no missing folders: a path into one
    // ends in the error below.
    std::ofstream out(file);
    if (!out) {
        return Engine::Status::Error(fmt::format("cannot write \"{}\"", file.string()));
    }
    out << ToJson().dump(2) << "\n";
    if (!out) {
        return Engine::Status::Error(fmt::format("cannot write \"{}\"", file.string()));
    }
    return Engine::OkStatus();
}

} // namespace App
