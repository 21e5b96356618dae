/*
 * Builds the popup's widget tree in code and hands it out as a template. The Build callback
 * stretches the root, adds the popup component and its animation detector, then hangs a card under
 * the root with a title, a countdown dial and two buttons. While building, it gathers pointers to
 * the parts that must work at run time in one links record, which goes to the popup component as
 * the last step. Nothing here reacts to presses or runs the countdown.
 */
#include "game/meta/mergegems/NoMoreMovesPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"
#include "game/ui/ScreenWidgets.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MergeGems {

Engine::Template NoMoreMovesPopup() {
    return Engine::Template{
        .Name = "NoMoreMovesPopup",
        .Build =
            [](Engine::GameObject& root) {
                using UI::Widgets::Place;
                using Engine::Vec2;
                const auto& palette = UI::Widgets::Palette();
                root.AddComponent<Engine::RectTransform>().Stretch();
                auto& variant = root.AddComponent<UI::Popups::RewardedOptionPopupVariantUI>();
                UI::Popups::RewardedOptionPopupVariantUI::Links links;
                links.AnimEventTriggerDetector = &root.AddComponent<Utilities::AnimEventTriggerDetector>();
                Engine::GameObject& card =
                    UI::Widgets::Node(root, "Card", {.Position = Vec2(0.0f, 60.0f), .Size = Vec2(860.0f, 900.0f)});
                auto& face = UI::Widgets::AddImage(card, palette.Card, 64.0f);
                face.OutlineWidth = 10.0f;
                face.OutlineColor = palette.CardEdge;
                UI::Widgets::AddLabel(UI::Widgets::Node(card, "Title", {.Anchor = Vec2(0.5f, 1.0f),
                                                                        .Position = Vec2(0.0f, -110.0f),
                                                                        .Size = Vec2(780.0f, 120.0f)}),
                                      "Out of Moves", 96.0f, palette.Art.LightGold, 7.0f);
                // The dial is stacked from circles: a dark base, the gold ring, then an inner disc
                // in the card's colour. The disc is 200 wide on a 260 dial, so a band of (260 -
                // 200) / 2 = 30 stays visible.
                Engine::GameObject& dial = UI::Widgets::Node(card, "Countdown", {.Position = Vec2(0.0f, 90.0f), .Size = Vec2(260.0f)});
                UI::Widgets::AddImage(dial, palette.BarShade).SetShape(Engine::Image::Shape::Circle);
                auto& ring = UI::Widgets::AddImage(UI::Widgets::FullNode(dial, "Ring"), palette.Art.Gold);
                ring.SetShape(Engine::Image::Shape::Circle);
                // Radial fill lets the ring be shown as a partial arc, which a countdown needs.
                ring.Fill = Engine::Image::FillMethod::Radial360;
                Engine::GameObject& inner = UI::Widgets::Node(dial, "Inner", {.Size = Vec2(200.0f)});
                UI::Widgets::AddImage(inner, palette.Card).SetShape(Engine::Image::Shape::Circle);
                // Fixed text, like the retry button's label. No moves are granted here, so a
                // different reward means changing both texts by hand.
                UI::Widgets::AddLabel(UI::Widgets::FullNode(inner, "Moves"), "+5", 90.0f, palette.Art.LightGold, 6.0f);
                links.CountdownRing = &ring;
                links.RetryButton = UI::Widgets::MakeButton(card, "RetryButton",
                                                            {.Anchor = Vec2(0.5f, 0.0f), .Position = Vec2(0.0f, 300.0f),
                                                             .Size = Vec2(600.0f, 170.0f)},
                                                            palette.Art.Green, "+5 Moves", 92.0f)
                                        .Button;
                links.NoThanksButton = UI::Widgets::MakeButton(card, "NoThanksButton",
                                                               {.Anchor = Vec2(0.5f, 0.0f), .Position = Vec2(0.0f, 110.0f),
                                                                .Size = Vec2(460.0f, 110.0f)},
                                                               palette.Art.DarkGreen, "Done", 62.0f)
                                           .Button;
                // Comes last because the ring and both buttons must exist before their pointers
                // are passed on.
                variant.SetLinks(links);
            },
    };
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
