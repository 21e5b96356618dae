/*
 * Builds the game's UI tree in code and wires it up. BuildScreens makes the root with its canvas
 * and manager, hands the painted pictures to the manager, then runs one builder per screen. A
 * builder hangs a node under the root, adds the screen's component, lays out the parts, passes
 * pointers to them into that component and leaves the screen switched off. The pictures must be
 * handed over first, because the builders only borrow them, and the order of the builders is the
 * drawing order. The key and money bubbles are 3D objects in the scene with their own camera, each
 * paired with an overlay object in the UI tree.
 */
#include "game/ui/ScreenBuilder.h"

#include "engine/input/CameraRaycaster.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/ui/AndroidRateUs.h"
#include "game/ui/Floating3DItemOverlayUI.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/Floating3DRewardedKeyBubbleUIElement.h"
#include "game/ui/Floating3DRewardedMoneyBubbleUIElement.h"
#include "game/ui/KeySlotRect3DOverlayUIElement.h"
#include "game/ui/KeySlotsRect3DOverlayUI.h"
#include "game/ui/GamePanelUI.h"
#include "game/ui/GreenMoneyTransitionParticleUI.h"
#include "game/ui/LevelEndPopupUI.h"
#include "game/ui/MiniGameDescriptionOverlayUI.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"
#include "game/ui/ScreenArt.h"
#include "game/ui/ScreenWidgets.h"
#include "game/ui/SecondChanceLinks.h"
#include "game/ui/TutorialHandOverlayUI.h"
#include "game/ui/UIManager.h"


namespace UI {
namespace {

using Engine::Color;
using Engine::Vec2;
using Widgets::FullNode;
using Widgets::Node;
using Widgets::Palette;
using Widgets::Place;

// Borrowed pointers to the pictures, in the same order as ScreenArt. Unlike ScreenArt, which is
// move-only, this can be copied freely, which the rewarded popup's template relies on. The
// pointers hold only as long as the manager keeps the textures.
struct Art {
    const Engine::Texture* Coin = nullptr;
    const Engine::Texture* Banknote = nullptr;
    const Engine::Texture* Star = nullptr;
    const Engine::Texture* Cross = nullptr;
    const Engine::Texture* Video = nullptr;
    const Engine::Texture* Check = nullptr;
    const Engine::Texture* Restart = nullptr;
    const Engine::Texture* VibrationOn = nullptr;
    const Engine::Texture* VibrationOff = nullptr;
    const Engine::Texture* SoundOn = nullptr;
    const Engine::Texture* SoundOff = nullptr;
    const Engine::Texture* Hand = nullptr;
    const Engine::Texture* TakeGlow = nullptr;
    const Engine::Texture* ShredGlow = nullptr;
    const Engine::Texture* Key = nullptr;
};

// The screen manager keeps the pictures; the screens point at them.
Art KeepArt(Managers::UIManager& manager, ScreenArt painted) {
    // Each picture is moved out, so painted is spent afterwards. A picture added to ScreenArt
    // needs a field in Art and a line here as well, or its Art pointer stays null.
    Art art;
    art.Coin = &manager.KeepTexture(std::move(painted.Coin));
    art.Banknote = &manager.KeepTexture(std::move(painted.Banknote));
    art.Star = &manager.KeepTexture(std::move(painted.Star));
    art.Cross = &manager.KeepTexture(std::move(painted.Cross));
    art.Video = &manager.KeepTexture(std::move(painted.Video));
    art.Check = &manager.KeepTexture(std::move(painted.Check));
    art.Restart = &manager.KeepTexture(std::move(painted.Restart));
    art.VibrationOn = &manager.KeepTexture(std::move(painted.VibrationOn));
    art.VibrationOff = &manager.KeepTexture(std::move(painted.VibrationOff));
    art.SoundOn = &manager.KeepTexture(std::move(painted.SoundOn));
    art.SoundOff = &manager.KeepTexture(std::move(painted.SoundOff));
    art.Hand = &manager.KeepTexture(std::move(painted.Hand));
    art.TakeGlow = &manager.KeepTexture(std::move(painted.TakeGlow));
    art.ShredGlow = &manager.KeepTexture(std::move(painted.ShredGlow));
    art.Key = &manager.KeepTexture(std::move(painted.Key));
    return art;
}

// A card: a dark green rounded panel with a gold rim.
Engine::Image& Card(Engine::GameObject& object) {
    auto& card = Widgets::AddImage(object, Palette().Card, 64.0f);
    card.OutlineWidth = 10.0f;
    card.OutlineColor = Palette().CardEdge;
    return card;
}

// Lays a full-size shade that, unlike the plain images here, is added with the last flag set to
// true. Call it before making the card: later siblings are drawn over earlier ones, so a blocker
// made afterwards would cover the card.
Engine::Image& Blocker(Engine::GameObject& screen) {
    Engine::GameObject& blocker = FullNode(screen, "BackGroundInputBlocker");
    return Widgets::AddImage(blocker, Palette().Shade, 0.0f, true);
}

// A button across the bottom of a card, its centre y above the card's bottom edge.
Engine::Button* CardButton(Engine::GameObject& card, const std::string& name, float y, const Vec2& size,
                           const Engine::Color& face, const std::string& text, float fontSize) {
    // The anchor is the middle of the card's bottom edge, so y counts upwards from there. With y
    // 140 and height 170, as for the Next button, the face covers 55 to 225 above the edge. Only
    // the Button is returned; other parts have to be reached through its owner.
    return Widgets::MakeButton(card, name, {.Anchor = Vec2(0.5f, 0.0f), .Position = Vec2(0.0f, y), .Size = size}, face,
                               text, fontSize)
        .Button;
}

// Makes a node and puts the text on it. The caller gets the Text, not the node, and reaches the
// node through Owner(), for instance to switch the label off.
Engine::Text& Label(Engine::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                    float size, const Color& color, float outline = 6.0f) {
    Engine::GameObject& object = Node(parent, name, place);
    return Widgets::AddLabel(object, text, size, color, outline);
}

// Returns the feedback canvas rather than the panel: BuildScreens passes it to the floating items'
// handler, which has to know what lies over its camera. The links are filled in while the parts
// are made and handed over in one go at the end.
Engine::Canvas& BuildGamePanel(Engine::GameObject& root, const Art& art) {
    const auto& palette = Palette().Art;
    Engine::GameObject& object = FullNode(root, "GamePanel");
    auto& panel = object.AddComponent<Panels::GamePanelUI>();
    Panels::GamePanelUI::Links links;

    // The hint zones lie under everything else, at the two drop sides of
    // the field: the shredder on the left, the stack on the right.
    Engine::GameObject& shred = Node(object, "ShredField", {.Anchor = Vec2(0.0f, 0.5f), .Position = Vec2(0.0f, -60.0f),
                                                          .Size = Vec2(330.0f, 1100.0f), .Pivot = Vec2(0.0f, 0.5f)});
    Widgets::AddImage(shred, Engine::Colors::White).SetSprite(art.ShredGlow);
    // The zone's anchor and pivot both sit on its left side, so it covers 0 to 330 from the
    // screen's left edge. The label is shifted 20 towards that edge, to 145 from it; the take zone
    // mirrors this on the right.
    Label(shred, "Label", {.Position = Vec2(-20.0f, 0.0f), .Size = Vec2(300.0f, 110.0f)}, "Shred", 84.0f, Engine::Colors::White, 0.0f);
    Engine::GameObject& take = Node(object, "TakeField", {.Anchor = Vec2(1.0f, 0.5f), .Position = Vec2(0.0f, -60.0f),
                                                        .Size = Vec2(330.0f, 1100.0f), .Pivot = Vec2(1.0f, 0.5f)});
    Widgets::AddImage(take, Engine::Colors::White).SetSprite(art.TakeGlow);
    Label(take, "Label", {.Position = Vec2(20.0f, 0.0f), .Size = Vec2(300.0f, 110.0f)}, "Take", 84.0f, Engine::Colors::White, 0.0f);
    links.ShredField = &shred;
    links.TakeField = &take;

    // Switching this object off hides the top bar with all its buttons. The hint zones and the
    // feedback layer hang on the panel itself and are not affected.
    Engine::GameObject& menu = FullNode(object, "Menu");
    links.MenuObjects = &menu;
    // Top bar: restart, level and money, vibration.
    Engine::GameObject& bar = Node(menu, "TopBar", {.Anchor = Vec2(0.5f, 1.0f), .Position = Vec2(0.0f, -40.0f),
                                                  .Size = Vec2(1040.0f, 330.0f), .Pivot = Vec2(0.5f, 1.0f)});
    // The bar's content is measured down from its top edge. The level text covers 25 to 135 and
    // the money pill below it 170 to 280, so both fit in the bar's height of 330.
    links.LevelText = &Label(bar, "LevelText", {.Anchor = Vec2(0.5f, 1.0f), .Position = Vec2(0.0f, -80.0f),
                                                .Size = Vec2(560.0f, 110.0f)},
                             "Level 1", 92.0f, Engine::Colors::White, 7.0f);
    Engine::GameObject& pill = Node(bar, "Score", {.Anchor = Vec2(0.5f, 1.0f), .Position = Vec2(0.0f, -225.0f),
                                                 .Size = Vec2(440.0f, 110.0f)});
    // The 55 is half the pill's height of 110, just as the feedback bubbles pair 70 with 140.
    // Change the two together to keep the ends fully round.
    auto& pillImage = Widgets::AddImage(pill, Palette().BarShade, 55.0f);
    pillImage.OutlineWidth = 6.0f;
    pillImage.OutlineColor = palette.Gold;
    // The coin covers 8 to 104 from the pill's left end. The amount's box is shifted 40 to the
    // right of the middle for that reason: it covers 100 to 420 of the 440, so the digits stay
    // clear of the coin.
    Engine::GameObject& coin = Node(pill, "Coin", {.Anchor = Vec2(0.0f, 0.5f), .Position = Vec2(56.0f, 0.0f), .Size = Vec2(96.0f)});
    Widgets::AddImage(coin, Engine::Colors::White).SetSprite(art.Coin);
    links.CurrentScoreText = &Label(pill, "CurrentScore", {.Position = Vec2(40.0f, 0.0f), .Size = Vec2(320.0f, 100.0f)}, "0", 72.0f,
                                    palette.LightGold);
    // Makes a label for a change of the money. Both labels share one place, with the box starting
    // 5 below the pill's lower edge, so showing them at the same time would print one over the
    // other. They start empty and switched off.
    auto floating = [&](const std::string& name, const Color& color) {
        Engine::Text& text = Label(pill, name, {.Position = Vec2(0.0f, -110.0f), .Size = Vec2(400.0f, 100.0f)}, "", 80.0f, color, 7.0f);
        text.Owner().SetActive(false);
        return &text;
    };
    links.GainedScoreText = floating("GainedScore", palette.LightGold);
    links.LostScoreText = floating("LostScore", palette.Red);

    // An empty text with size 0 leaves a button with just its icon.
    Widgets::ButtonParts restart = Widgets::MakeButton(bar, "RefreshLevelButton", {.Anchor = Vec2(0.0f, 1.0f),
                                                                                  .Position = Vec2(110.0f, -150.0f),
                                                                                  .Size = Vec2(160.0f)},
                                                       palette.Gold, "", 0.0f, art.Restart);
    links.RefreshLevelButton = restart.Button;
    // A setting's button: its on icon, and the off icon over it.
    auto toggle = [&](const std::string& name, const std::string& offName, Vec2 anchor, Vec2 position,
                      const Engine::Texture* on, const Engine::Texture* offIcon, Engine::Button*& button,
                      Engine::GameObject*& onObject, Engine::GameObject*& offObject) {
        // Results go straight into the links through the reference parameters. The icon MakeButton
        // creates is the on look; the off look is a second child of the same button, made later so
        // that it lies over the first. Both are left active here, so whoever holds the links
        // decides which one shows.
        Widgets::ButtonParts parts = Widgets::MakeButton(bar, name, {.Anchor = anchor, .Position = position, .Size = Vec2(160.0f)},
                                                         palette.Green, "", 0.0f, on);
        button = parts.Button;
        // This needs the button to have an icon, so a real on picture must be passed to MakeButton
        // above.
        onObject = &parts.Icon->Owner();
        offObject = &Node(parts.Button->Owner(), offName, {.Size = Vec2(112.0f)});
        Widgets::AddImage(*offObject, Engine::Colors::White).SetSprite(offIcon);
    };
    // Positions count from the given corner of the bar. Vibration mirrors the restart button, 110
    // in from the right. Sound, centred 335 down, covers 255 to 415: that is 25 below the restart
    // button's lower edge and reaches 85 past the bar's own height.
    toggle("VibrateButton", "VibrateOff", Vec2(1.0f, 1.0f), Vec2(-110.0f, -150.0f), art.VibrationOn, art.VibrationOff,
           links.VibrateButton, links.VibrateOn, links.VibrateOff);
    // Sound, below the restart button: the bar has no room beside vibration
    // at phone width, and below vibration it would cover the play.
    toggle("SoundButton", "SoundOff", Vec2(0.0f, 1.0f), Vec2(110.0f, -335.0f), art.SoundOn, art.SoundOff, links.SoundButton,
           links.SoundOn, links.SoundOff);

    // Praise and blame bubbles, low in the HUD band over the key slots: never
    // over a level's play or labels. The slots are drawn by the floating
    // items' camera over the panel, so the bubbles have a canvas of their
    // own, drawn after that camera: a player reads "Great!" over the slots.
    Engine::GameObject& feedbackLayer = FullNode(object, "FeedbackLayer");
    // A canvas of its own does not follow the screens' canvas by itself, so the scaling settings
    // are copied over; otherwise the bubbles could come out at another size than the rest of the
    // panel.
    auto& feedbackCanvas = feedbackLayer.AddComponent<Engine::Canvas>();
    // The values are read once, so the root's canvas must be fully set up before this builder
    // runs, as BuildScreens does. Later changes to it are not carried over. Without a canvas on
    // the root the feedback canvas keeps its defaults.
    if (const auto* screens = root.GetComponent<Engine::Canvas>()) {
        feedbackCanvas.Scaling = screens->Scaling;
        feedbackCanvas.ReferenceResolution = screens->ReferenceResolution;
        feedbackCanvas.MatchWidthOrHeight = screens->MatchWidthOrHeight;
        // One above the screens: with the root's order of 10 this gives 11.
        feedbackCanvas.SortOrder = screens->SortOrder + 1;
    }
    // Returns the bubble's object and gives out its text and detector through the reference
    // parameters. Both bubbles are centred on the same point, 78% of the way up the screen, and
    // each has its own detector on its own object. They start switched off with no text.
    auto bubble = [&](const std::string& name, const Color& face, const Color& ink, Engine::Text*& text,
                      Utilities::AnimEventTriggerDetector*& detector) {
        Engine::GameObject& b = Node(feedbackLayer, name, {.Anchor = Vec2(0.5f, 0.78f), .Size = Vec2(640.0f, 140.0f)});
        auto& image = Widgets::AddImage(b, face, 70.0f);
        image.OutlineWidth = 7.0f;
        image.OutlineColor = Palette().TextOutline;
        text = &Label(b, "Text", {.Size = Vec2(600.0f, 120.0f)}, "", 78.0f, ink, 5.0f);
        detector = &b.AddComponent<Utilities::AnimEventTriggerDetector>();
        b.SetActive(false);
        return &b;
    };
    links.PositiveFeedback = bubble("PositiveFeedback", palette.Green, palette.LightGold, links.PositiveFeedbackText,
                                    links.PositiveFeedBackAnimEventTrigger);
    links.NegativeFeedback = bubble("NegativeFeedback", palette.Red, Engine::Colors::White, links.NegativeFeedbackText,
                                    links.NegativeFeedBackAnimEventTrigger);
    // The bubbles are built empty and these are the phrases handed to the panel for them. A new
    // phrase has to fit the label's 600 by 120 box at size 78.
    links.PositiveFeedbacks = {"Great!", "Nice!", "Well done!", "Sharp eye!", "Perfect!"};
    links.NegativeFeedbacks = {"Oops!", "Not that one!", "Careful!", "Missed it!"};
    // The links are moved, so nothing may read them after this line. The panel is switched off
    // only once it has all its parts.
    panel.SetLinks(std::move(links));
    object.SetActive(false);
    return feedbackCanvas;
}

// The hand is anchored to the screen's bottom left corner, so its position is simply the shown
// point measured from there. Its pivot of 0.42 and 0.9 on a 260 square lies about 109 across and
// 234 up in the picture; a redrawn hand with its fingertip elsewhere needs a new pivot.
void BuildTutorialHand(Engine::GameObject& root, const Art& art) {
    Engine::GameObject& object = FullNode(root, "TutorialHandOverlay");
    auto& overlay = object.AddComponent<Overlays::TutorialHandOverlayUI>();
    // The fingertip is the hand's pivot, so it lands on the shown point.
    Engine::GameObject& hand = Node(object, "Hand", {.Anchor = Vec2(0.0f), .Size = Vec2(260.0f), .Pivot = Vec2(0.42f, 0.9f)});
    auto& image = Widgets::AddImage(hand, Engine::Colors::White);
    image.SetSprite(art.Hand);
    // The hand and its overlay are switched off separately, so both have to be on before the hand
    // is seen.
    hand.SetActive(false);
    overlay.SetLinks({.HandTransform = hand.GetComponent<Engine::RectTransform>(), .HandGraphics = {&image}});
    object.SetActive(false);
}

// A text band near the bottom: centred 260 up and 150 high, it covers 185 to 335 above the
// screen's lower edge.
void BuildDescription(Engine::GameObject& root) {
    Engine::GameObject& object = FullNode(root, "MiniGameDescriptionOverlay");
    auto& overlay = object.AddComponent<Overlays::MiniGameDescriptionOverlayUI>();
    Engine::GameObject& box = Node(object, "Description", {.Anchor = Vec2(0.5f, 0.0f), .Position = Vec2(0.0f, 260.0f),
                                                         .Size = Vec2(960.0f, 150.0f)});
    auto& group = box.AddComponent<Engine::CanvasGroup>();
    // The band lies over the play, so it must not catch touches; without this a finger on the text
    // would not reach what is beneath it.
    group.SetBlocksRaycasts(false);
    auto& back = Widgets::AddImage(box, Palette().BarShade, 60.0f);
    Engine::Text& text = Label(box, "Text", {.Size = Vec2(900.0f, 130.0f)}, "", 64.0f, Engine::Colors::White, 5.0f);
    text.Wrap = true;
    // The band and its text are listed together, since fading or recolouring only one of them
    // would leave the other standing.
    overlay.SetLinks({.DescriptionText = &text, .Group = &group, .MaskableGraphics = {&back, &text}});
    object.SetActive(false);
}

// One card serves both outcomes. The success and failure badges occupy the same place and are both
// left active, so the popup has to hide one of them before it is shown.
void BuildLevelEndPopup(Engine::GameObject& root, const Art& art) {
    const auto& palette = Palette().Art;
    Engine::GameObject& object = FullNode(root, "LevelEndPopup");
    auto& popup = object.AddComponent<Popups::LevelEndPopupUI>();
    // The group is not part of the links; code that needs it has to look it up on this object.
    // Sitting on the popup's root, it takes in the blocker as well as the card.
    object.AddComponent<Engine::CanvasGroup>();
    popup.SetBackGroundInputBlocker(&Blocker(object));
    Popups::LevelEndPopupUI::Links links;
    links.EventTriggerDetector = &object.AddComponent<Utilities::AnimEventTriggerDetector>();
    Engine::GameObject& card = Node(object, "Card", {.Position = Vec2(0.0f, 60.0f), .Size = Vec2(860.0f, 920.0f)});
    Card(card);
    links.Card = &card;
    // Centred on the card's top edge, the ribbon stands 85 above it and reaches 85 below. The
    // result text starts 140 below the edge and so stays clear of it.
    Engine::GameObject& ribbon = Node(card, "Ribbon", {.Anchor = Vec2(0.5f, 1.0f), .Position = Vec2(0.0f, 0.0f),
                                                     .Size = Vec2(720.0f, 170.0f)});
    auto& ribbonImage = Widgets::AddImage(ribbon, palette.Gold, 60.0f);
    ribbonImage.OutlineWidth = 8.0f;
    ribbonImage.OutlineColor = palette.DarkGold;
    links.LevelText = &Label(ribbon, "LevelText", {.Size = Vec2(680.0f, 140.0f)}, "Level 1", 104.0f, Engine::Colors::White, 8.0f);
    links.ResultText = &Label(card, "ResultText", {.Anchor = Vec2(0.5f, 1.0f), .Position = Vec2(0.0f, -200.0f),
                                                   .Size = Vec2(760.0f, 120.0f)},
                              "Completed!", 96.0f, palette.LightGold, 7.0f);

    Engine::GameObject& stars = Node(card, "SuccessBadge", {.Position = Vec2(0.0f, 60.0f), .Size = Vec2(700.0f, 260.0f)});
    // The middle star is larger (250 against 200) and sits 50 higher. The outer stars reach 320 to
    // each side, within the badge's half width of 350.
    const Vec2 starSpots[] = {Vec2(-220.0f, -20.0f), Vec2(0.0f, 30.0f), Vec2(220.0f, -20.0f)};
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject& star = Node(stars, "Star", {.Position = starSpots[i], .Size = Vec2(i == 1 ? 250.0f : 200.0f)});
        Engine::Image& image = Widgets::AddImage(star, Engine::Colors::White);
        image.SetSprite(art.Star);
        // Added from left to right, so index 0 is the left star and index 1 the large one in the
        // middle.
        links.Stars.push_back(&image);
    }
    links.SuccessBadge = &stars;
    Engine::GameObject& failed = Node(card, "FailureBadge", {.Position = Vec2(0.0f, 60.0f), .Size = Vec2(270.0f)});
    Widgets::AddImage(failed, Engine::Colors::White).SetSprite(art.Cross);
    links.FailureBadge = &failed;

    // The money the level won or lost: a coin and the signed amount.
    Engine::GameObject& money = Node(card, "Money", {.Position = Vec2(0.0f, -150.0f), .Size = Vec2(520.0f, 110.0f)});
    Widgets::AddImage(money, Palette().BarShade, 55.0f);
    // The coin covers 15 to 105 of the 520 wide pill, and the amount's box 110 to 490, so a longer
    // amount has to fit the remaining 380.
    Engine::GameObject& coin = Node(money, "Coin", {.Anchor = Vec2(0.0f, 0.5f), .Position = Vec2(60.0f, 0.0f), .Size = Vec2(90.0f)});
    Widgets::AddImage(coin, Engine::Colors::White).SetSprite(art.Coin);
    links.MoneyText = &Label(money, "MoneyText", {.Position = Vec2(40.0f, 0.0f), .Size = Vec2(380.0f, 100.0f)}, "+0", 84.0f,
                             palette.LightGold, 6.0f);

    // The button's top is 225 above the card's lower edge and the money pill begins at 255, which
    // leaves 30 between them.
    links.NextLevelButton = CardButton(card, "NextLevelButton", 140.0f, Vec2(560.0f, 170.0f), palette.Green, "Next", 92.0f);
    popup.SetLinks(links);
    object.SetActive(false);
}

// Returns a recipe, not an object: nothing is made until Build is run on a root. The pictures'
// pointers are captured by value because the caller's Art is a local that may be gone by then; a
// capture by reference would dangle. The textures themselves must still be kept by the manager.
Engine::Template RewardedVariantTemplate(const Art& art) {
    return Engine::Template{
        .Name = "RewardedOptionPopupVariant",
        .Build =
            [art](Engine::GameObject& root) {
                const auto& palette = Palette().Art;
                // The root handed to Build is not made by FullNode, so it gets its rectangle here.
                // It comes before the children because the card is placed relative to it.
                root.AddComponent<Engine::RectTransform>().Stretch();
                auto& variant = root.AddComponent<Popups::RewardedOptionPopupVariantUI>();
                Popups::RewardedOptionPopupVariantUI::Links links;
                links.AnimEventTriggerDetector = &root.AddComponent<Utilities::AnimEventTriggerDetector>();
                Engine::GameObject& card = Node(root, "Card", {.Position = Vec2(0.0f, 60.0f), .Size = Vec2(860.0f, 900.0f)});
                Card(card);
                Label(card, "Title", {.Anchor = Vec2(0.5f, 1.0f), .Position = Vec2(0.0f, -110.0f), .Size = Vec2(780.0f, 120.0f)},
                      "Second Chance", 96.0f, palette.LightGold, 7.0f);
                // The countdown is three discs stacked in order: a dark track, the gold ring and a
                // smaller inner disc. The inner one covers the middle, leaving a visible band of
                // (260 - 200) / 2 = 30. Made in another order, the ring would be hidden or would
                // show as a full pie.
                Engine::GameObject& dial = Node(card, "Countdown", {.Position = Vec2(0.0f, 90.0f), .Size = Vec2(260.0f)});
                auto& track = Widgets::AddImage(dial, Palette().BarShade);
                track.SetShape(Engine::Image::Shape::Circle);
                Engine::GameObject& ringObject = FullNode(dial, "Ring");
                auto& ring = Widgets::AddImage(ringObject, palette.Gold);
                ring.SetShape(Engine::Image::Shape::Circle);
                // Radial filling lets the ring be drawn as a part of the circle. How much is
                // filled is not set here; the variant receives the ring through its links.
                ring.Fill = Engine::Image::FillMethod::Radial360;
                Engine::GameObject& inner = Node(dial, "Inner", {.Size = Vec2(200.0f)});
                // The same colour as the card, so the disc looks like a hole in the ring.
                Widgets::AddImage(inner, Palette().Card).SetShape(Engine::Image::Shape::Circle);
                links.CountdownRing = &ring;
                // Must be made before the sign below, which uses this button as its parent. The
                // button covers 215 to 385 above the card's edge, the one for declining 55 to 165.
                links.RetryButton =
                    CardButton(card, "RetryButton", 300.0f, Vec2(600.0f, 170.0f), palette.Green, "Retry", 92.0f);
                // Retrying costs a video: its sign sits at the button's left.
                Engine::GameObject& sign = Node(links.RetryButton->Owner(), "VideoSign",
                                                {.Anchor = Vec2(0.0f, 0.5f), .Position = Vec2(85.0f, 0.0f), .Size = Vec2(120.0f)});
                links.VideoSign = &Widgets::AddImage(sign, Engine::Colors::White);
                links.VideoSign->SetSprite(art.Video);
                links.NoThanksButton = CardButton(card, "NoThanksButton", 110.0f, Vec2(460.0f, 110.0f),
                                                  palette.DarkGreen, "No Thanks", 62.0f);
                variant.SetLinks(links);
            },
    };
}

// Only the frame is built here: the shade and the recipe for what goes over it. The card with its
// countdown and buttons comes from the template, so a change to its layout belongs there.
void BuildRewardedOptionPopup(Engine::GameObject& root, const Art& art) {
    Engine::GameObject& object = FullNode(root, "RewardedOptionPopup");
    auto& popup = object.AddComponent<Popups::RewardedOptionPopupUI>();
    popup.SetBackGroundInputBlocker(&Blocker(object));
    popup.SetDefaultPrefab(RewardedVariantTemplate(art));
    object.SetActive(false);
}

void BuildRateUs(Engine::GameObject& root, const Art& art) {
    const auto& palette = Palette().Art;
    Engine::GameObject& object = FullNode(root, "AndroidRateUsOverlay");
    auto& rateUs = object.AddComponent<Overlays::AndroidRateUs>();
    object.AddComponent<Engine::CanvasGroup>();
    // The returned image is not needed: this overlay, unlike the two popups, is given no pointer
    // to its blocker.
    Blocker(object);
    Overlays::AndroidRateUs::Links links;
    Engine::GameObject& card = Node(object, "Card", {.Position = Vec2(0.0f, 40.0f), .Size = Vec2(860.0f, 820.0f)});
    Card(card);
    links.Card = &card;
    Label(card, "Title", {.Anchor = Vec2(0.5f, 1.0f), .Position = Vec2(0.0f, -120.0f), .Size = Vec2(780.0f, 120.0f)},
          "Enjoying the game?", 80.0f, palette.LightGold, 7.0f);
    // The centres run -280, -140, 0, 140, 280. At 130 wide, that leaves 10 between neighbours. The
    // stars are decoration and are not in the links; only the two buttons are.
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject& star = Node(card, "Star", {.Position = Vec2(-280.0f + 140.0f * static_cast<float>(i), 100.0f),
                                                     .Size = Vec2(130.0f)});
        Widgets::AddImage(star, Engine::Colors::White).SetSprite(art.Star);
    }
    links.RateButton = CardButton(card, "RateButton", 290.0f, Vec2(560.0f, 160.0f), palette.Gold, "Rate Us", 88.0f);
    links.NoThanksButton =
        CardButton(card, "NoThanksButton", 110.0f, Vec2(460.0f, 110.0f), palette.DarkGreen, "No Thanks", 62.0f);
    rateUs.SetLinks(links);
    object.SetActive(false);
}

// The key burst uses the same component as the money burst and differs in its type argument and
// its pieces.
void BuildKeyTransition(Engine::GameObject& root, const Art& art) {
    const Engine::Texture& key = *art.Key;
    Engine::GameObject& object = FullNode(root, "GoldenKeyParticles");
    auto& transition = object.AddComponent<Transition::GreenMoneyTransitionParticleUI>(TransitionParticleTypes::GoldenKeyParticles);
    std::vector<Engine::Image*> pieces;
    constexpr int Count = 36;
    for (int i = 0; i < Count; ++i) {
        // Two keys, then a star: of 36 pieces 24 are keys and 12 are stars.
        const bool isKey = i % 3 != 2;
        Engine::GameObject& piece = Node(object, isKey ? "Key" : "Star", {.Anchor = Vec2(0.5f, 0.45f), .Size = Vec2(isKey ? 130.0f : 90.0f)});
        auto& image = Widgets::AddImage(piece, Engine::Colors::White);
        image.SetSprite(isKey ? &key : art.Star);
        // All the pieces are stacked on one point, half across and 45% up the screen. They stay
        // active but invisible, as otherwise the whole pile would show the moment the object is
        // switched on.
        image.SetAlpha(0.0f);
        pieces.push_back(&image);
    }
    transition.SetParticles(std::move(pieces));
    object.SetActive(false);
}

void BuildMoneyTransition(Engine::GameObject& root, const Art& art) {
    Engine::GameObject& object = FullNode(root, "GreenMoneyParticles");
    // No type argument here, so the component's default applies; the key burst passes its own to
    // be told apart.
    auto& transition = object.AddComponent<Transition::GreenMoneyTransitionParticleUI>();
    std::vector<Engine::Image*> pieces;
    constexpr int Count = 40;
    for (int i = 0; i < Count; ++i) {
        // Every third piece is a coin, beginning with the first: of 40 pieces 14 are coins and 26
        // are notes.
        const bool note = i % 3 != 0;
        Engine::GameObject& piece = Node(object, note ? "Note" : "Coin",
                                         {.Anchor = Vec2(0.5f, 0.45f), .Size = note ? Vec2(150.0f, 150.0f) : Vec2(90.0f)});
        auto& image = Widgets::AddImage(piece, Engine::Colors::White);
        image.SetSprite(note ? art.Banknote : art.Coin);
        image.SetAlpha(0.0f);
        pieces.push_back(&image);
    }
    transition.SetParticles(std::move(pieces));
    object.SetActive(false);
}

// The bubbles' size: small enough to float in their lane beside the
// money counter (about 65 pixels across on a 540 wide screen).
constexpr float BubbleRadius = 0.4f;

// A flat golden key facing the floating camera.
Engine::GameObject& KeyPicture(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name, int layer,
                               const Engine::Mesh& quad, const Engine::Material& look, float size) {
    // The renderer is given pointers to the mesh and the material, so both must outlive the key.
    // The position is left to the caller.
    Engine::GameObject& key = scene.CreateObject(name, &parent);
    // The layer is set on every object of the floating items, children too: their camera draws
    // only this layer, so an object without it would not be seen there.
    key.Layer = layer;
    key.GetTransform().SetLocalScale(Engine::Vec3(size, size, 1.0f));
    key.GetTransform().SetLocalEulerAngles(Engine::Vec3(0.0f, 0.0f, 20.0f));
    key.AddComponent<Engine::MeshRenderer>(&quad, &look);
    return key;
}

// The key balloon and the three key slots under the top bar.
Floating3DRewardedKeyBubbleUIElement& BuildKeyItems(Engine::Scene& scene, Engine::GameObject& root, Engine::GameObject& screens, Managers::UIManager& manager,
                   int layer, const Engine::Mesh& sphere, const Art& art) {
    const Engine::Texture& keyTexture = *art.Key;
    // Kept by the manager because several renderers point at it: the balloon's key, the three
    // slots' keys and the moving key. The disc below is shared by the three sockets in the same
    // way.
    const Engine::Mesh& quad = manager.KeepMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Quad()));
    const Engine::Mesh& disc = manager.KeepMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));

    Engine::GameObject& bubble = scene.CreateObject("KeyBubble", &root);
    bubble.Layer = layer;
    auto& look = bubble.AddComponent<Engine::MeshRenderer>();
    look.SetMesh(&sphere);
    look.SetOwnedMaterial(std::make_unique<Engine::Material>(Engine::Material{
        .Name = "KeyBubble", .BlendMode = Engine::Material::Blend::Transparent, .MainColor = Engine::Color::FromHex(0xffe58a, 0.55f)}));
    auto& collider = bubble.AddComponent<Engine::SphereCollider>();
    // The same radius as the drawn ball, so what can be tapped matches what is seen. Change both
    // through BubbleRadius.
    collider.SetRadius(BubbleRadius);
    // The balloon's key owns the key material; the slots' keys share it.
    Engine::GameObject& key = scene.CreateObject("Key", &bubble);
    key.Layer = layer;
    // With a radius of 0.4 the key gets a scale of 0.5, inside a ball 0.8 across.
    key.GetTransform().SetLocalScale(Engine::Vec3(BubbleRadius * 1.25f));
    key.GetTransform().SetLocalEulerAngles(Engine::Vec3(0.0f, 0.0f, 20.0f));
    auto& keyRenderer = key.AddComponent<Engine::MeshRenderer>();
    keyRenderer.SetMesh(&quad);
    // The slots' keys and the moving key point at this material without owning it. The balloon's
    // key must therefore stay alive, and keep this material, as long as any of them is drawn.
    const Engine::Material& keyLook = keyRenderer.SetOwnedMaterial(std::make_unique<Engine::Material>(Engine::Material{
        .Name = "GoldenKey", .Kind = Engine::Material::Shading::UnlitTexture, .BlendMode = Engine::Material::Blend::Transparent,
        .MainTexture = &keyTexture, .DoubleSided = true}));
    // The camera looks from negative z, so this brings the key a little nearer to it than the
    // ball's centre.
    key.GetTransform().SetLocalPosition(Engine::Vec3(0.0f, 0.0f, -0.1f));
    auto& element = bubble.AddComponent<Floating3DRewardedKeyBubbleUIElement>();
    element.SetCollider(&collider);
    element.Speed = 1.4f;
    element.SetLinks({.KeyObject = &key, .Colliders = {&collider}});
    bubble.SetActive(false);
    // The overlay lives among the screens, while the bubble it controls lives in the scene under
    // the floating root. They are joined only by this pointer.
    Engine::GameObject& bubbleOverlay = FullNode(screens, "Floating3DRewardedKeyOverlay");
    bubbleOverlay.AddComponent<Overlays::Floating3DRewardedKeyBubbleOverlayUI>().SetElement(&element);
    bubbleOverlay.SetActive(false);

    Engine::GameObject& slotsRoot = scene.CreateObject("KeySlots", &root);
    slotsRoot.Layer = layer;
    std::vector<KeySlotRect3DOverlayUIElement*> slots;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject& slotObject = scene.CreateObject("KeySlot", &slotsRoot);
        slotObject.Layer = layer;
        auto& slot = slotObject.AddComponent<KeySlotRect3DOverlayUIElement>();
        slot.Anchor = Vec2(0.5f, 1.0f);
        // Measured from the top middle of the view. The slots' centres are at -0.75, 0 and 0.75,
        // each 0.62 wide, which leaves 0.13 between them.
        slot.RectTransform = {.Position = Vec2(-0.75f + 0.75f * static_cast<float>(i), -2.55f), .Size = Vec2(0.62f)};
        Engine::GameObject& socket = scene.CreateObject("Socket", &slotObject);
        socket.Layer = layer;
        socket.GetTransform().SetLocalScale(Engine::Vec3(0.62f, 0.05f, 0.62f));
        // The disc is a cylinder standing along y, flattened to 0.05 by the scale. A quarter turn
        // about x points its round face at the camera; without it only the thin edge would be
        // seen.
        socket.GetTransform().SetLocalEulerAngles(Engine::Vec3(-90.0f, 0.0f, 0.0f));
        auto& socketLook = socket.AddComponent<Engine::MeshRenderer>();
        socketLook.SetMesh(&disc);
        socketLook.SetOwnedMaterial(std::make_unique<Engine::Material>(Engine::Material{
            .Name = "KeySocket", .Kind = Engine::Material::Shading::UnlitColor, .BlendMode = Engine::Material::Blend::Transparent,
            .MainColor = Engine::Color{0.03f, 0.16f, 0.09f, 0.75f}}));
        Engine::GameObject& shown = KeyPicture(scene, slotObject, "ActiveKey", layer, quad, keyLook, 0.58f);
        // The socket is 0.05 thick and so reaches 0.025 towards the camera. At -0.08 the key lies
        // clearly in front of it instead of cutting into it.
        shown.GetTransform().SetLocalPosition(Engine::Vec3(0.0f, 0.0f, -0.08f));
        // A hidden key is what makes a slot look empty; the socket behind it stays visible.
        shown.SetActive(false);
        slot.SetActiveKey(&shown);
        slots.push_back(&slot);
    }
    // A child of the floating root and not of the slots, so it can move on its own and is not
    // switched off along with them.
    Engine::GameObject& moving = KeyPicture(scene, root, "MovingKey", layer, quad, keyLook, 0.8f);
    moving.SetActive(false);
    slotsRoot.SetActive(false);
    Engine::GameObject& slotsOverlay = FullNode(screens, "KeySlotsRect3DOverlay");
    slotsOverlay.AddComponent<Overlays::KeySlotsRect3DOverlayUI>().SetLinks(
        {.MovingKey = &moving, .KeySlots = std::move(slots), .SlotsRoot = &slotsRoot});
    slotsOverlay.SetActive(false);
    return element;
}

// The floating items live far from the levels, in front of their own
// camera, which draws over the level and the screen UI and picks before them.
Floating3DItemOverlayUIsHandler& BuildFloatingItems(Engine::Scene& scene, Engine::GameObject* parent, Engine::GameObject& screens,
                                                    Managers::UIManager& manager, const Art& art) {
    const auto& palette = Palette().Art;
    // The layer separates the floating items from everything else: the objects below are put on
    // it, and the camera and its raycaster are both limited to it.
    const int layer = scene.Layers().Add("FloatingItems");
    Engine::GameObject& root = scene.CreateObject("Floating3DItems", parent);
    // Everything below is placed relative to this root, so the whole set can be moved by changing
    // this one position.
    root.GetTransform().SetPosition(Engine::Vec3(500.0f, 0.0f, 0.0f));
    Engine::GameObject& cameraObject = scene.CreateObject("FloatingItemsCamera", &root);
    cameraObject.GetTransform().SetLocalPosition(Engine::Vec3(0.0f, 0.0f, -10.0f));
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.Depth = 5.0f;
    // Over the panel too: a bubble passing the restart button is what a tap
    // there reaches, as it is what the player sees there (the handler keeps
    // it under popups).
    camera.Clear = Engine::Camera::ClearMode::DepthOnly;
    camera.CullingMask = Engine::LayerRegistry::Mask(layer);
    // The same mask as for drawing, so this camera's taps reach only the objects it shows.
    cameraObject.AddComponent<Engine::CameraRaycaster>().EventMask = Engine::LayerRegistry::Mask(layer);
    auto& handler = root.AddComponent<Floating3DItemOverlayUIsHandler>();
    handler.SetLinks(&camera, &root);

    Engine::GameObject& bubble = scene.CreateObject("MoneyBubble", &root);
    bubble.Layer = layer;
    // Kept by the manager because the key bubble uses the same mesh; it is passed on to
    // BuildKeyItems below. The materials differ and belong to their renderers.
    const Engine::Mesh& sphere = manager.KeepMesh(std::make_unique<Engine::Mesh>(Engine::Primitives::Sphere({.Radius = BubbleRadius})));
    auto& look = bubble.AddComponent<Engine::MeshRenderer>();
    look.SetMesh(&sphere);
    look.SetOwnedMaterial(std::make_unique<Engine::Material>(Engine::Material{
        .Name = "MoneyBubble", .BlendMode = Engine::Material::Blend::Transparent, .MainColor = Engine::Color::FromHex(0x9be8b0, 0.85f)}));
    auto& collider = bubble.AddComponent<Engine::SphereCollider>();
    collider.SetRadius(BubbleRadius);
    Engine::GameObject& label = scene.CreateObject("Amount", &bubble);
    label.Layer = layer;
    // The ball's front is at -0.4, so the text floats at -0.45, just ahead of it. At the centre it
    // would be inside the ball.
    label.GetTransform().SetLocalPosition(Engine::Vec3(0.0f, 0.0f, -BubbleRadius - 0.05f));
    auto& amount = label.AddComponent<Engine::TextMesh>();
    amount.SetText("+500");
    amount.SetSize(BubbleRadius * 0.52f);
    amount.SetColor(palette.LightGold);
    amount.SetOutline(0.05f, Palette().TextOutline);
    auto& element = bubble.AddComponent<Floating3DRewardedMoneyBubbleUIElement>();
    element.SetCollider(&collider);
    element.Speed = 1.6f;
    bubble.SetActive(false);

    Engine::GameObject& overlayObject = FullNode(screens, "Floating3DRewardedMoneyOverlay");
    overlayObject.AddComponent<Overlays::Floating3DRewardedMoneyBubbleOverlayUI>().SetElement(&element);
    overlayObject.SetActive(false);

    // Comes after the sphere, which it shares, and before the handler gets its bubbles, since that
    // call needs both elements.
    Floating3DRewardedKeyBubbleUIElement& keyBubble = BuildKeyItems(scene, root, screens, manager, layer, sphere, art);
    handler.SetBubbles(&keyBubble, &element);
    return handler;
}

} // namespace

// For callers without ready pictures: paints them here, on the calling thread, and goes on as the
// overload below. Painting earlier on a worker and passing the result spares this wait.
Managers::UIManager& BuildScreens(Engine::Scene& scene, Engine::GameObject* parent) {
    return BuildScreens(scene, parent, ScreenArt::Paint());
}

// Takes over the pictures and returns the manager, which is a component of the new root object.
// The steps depend on each other: canvas settings first, then the pictures, then the screens, and
// the manager's links last.
Managers::UIManager& BuildScreens(Engine::Scene& scene, Engine::GameObject* parent, ScreenArt painted) {
    Engine::GameObject& root = scene.CreateObject("UIManager", parent);
    auto& canvas = root.AddComponent<Engine::Canvas>();
    // Set before the game panel is built, because the panel copies this canvas's settings and puts
    // its feedback canvas one above this order.
    canvas.SortOrder = 10;
    // Fit the width: taller phones (up to 9:21) get more room between the
    // top bar and the bottom, and nothing at the sides is cut.
    canvas.MatchWidthOrHeight = 0.0f;
    auto& manager = root.AddComponent<Managers::UIManager>();
    // From here on painted is spent and the builders work with the borrowed pointers. This Art is
    // a local, so whatever needs it later has to copy it.
    const Art art = KeepArt(manager, std::move(painted));
    // Drawn in this order: the panel, the popups, the rate-us prompt over
    // them, the money burst, and the feedback label on top.
    Engine::Canvas& praise = BuildGamePanel(root, art);
    Floating3DItemOverlayUIsHandler& floating = BuildFloatingItems(scene, parent, root, manager, art);
    // The praise canvas is meant to lie over the floating items, so the handler is told about it;
    // the rest of the screens stay on the root's canvas.
    floating.SetCanvasesOver({&praise});
    BuildTutorialHand(root, art);
    BuildDescription(root);
    BuildLevelEndPopup(root, art);
    BuildRewardedOptionPopup(root, art);
    root.AddComponent<UI::Popups::SecondChanceLinks>().Link();
    BuildRateUs(root, art);
    BuildMoneyTransition(root, art);
    BuildKeyTransition(root, art);
    Engine::Text& feedback = Label(root, "FeedbackText", {.Anchor = Vec2(0.5f, 0.3f), .Size = Vec2(1000.0f, 120.0f)}, "", 72.0f,
                                   Engine::Colors::White, 7.0f);
    // The label is both transparent and switched off, so showing it takes two steps: switching its
    // object on and raising its alpha.
    feedback.SetAlpha(0.0f);
    feedback.Owner().SetActive(false);
    // Done last, when the canvas, the label and the floating items' handler all exist.
    manager.SetLinks({.Canvas = &canvas, .FeedbackText = &feedback, .Floating3DItemOverlayUIsHandler = &floating});
    return manager;
}

} // namespace UI
