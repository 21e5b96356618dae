/*
 * Builds a modal privacy question from the shared overlay pieces and hands the player's choice to
 * one callback. Both buttons lead to the same answering step, which also takes the dialog down.
 * The stored callback doubles as the open state: once it has been taken, further clicks do
 * nothing.
 */
#include "sdk/ads/ConsentDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ads/OverlayWidgets.h"

namespace Sdk {
namespace {

using Engine::Vec2;
namespace W = OverlayWidgets;

constexpr Engine::Color Dim{0.0f, 0.0f, 0.0f, 0.7f};
constexpr Engine::Color Card{0.97f, 0.97f, 0.98f, 1.0f};
constexpr Engine::Color Ink{0.12f, 0.13f, 0.18f, 1.0f};
constexpr Engine::Color AgreeFace{0.13f, 0.55f, 0.30f, 1.0f};
constexpr Engine::Color DeclineFace{0.45f, 0.47f, 0.52f, 1.0f};

} // namespace

ConsentDialog& ConsentDialog::Create(Engine::Scene& scene, std::function<void(bool consents)> answered) {
    Engine::GameObject& root = W::MakeRoot(scene, "ConsentDialog", Dim);
    auto& dialog = root.AddComponent<ConsentDialog>();
    dialog._answered = std::move(answered);

    // Positions below are offsets from the card's centre. The agree button at -200 with height 150
    // covers -275 to -125, and the decline button at -365 with height 120 covers -425 to -305,
    // which leaves a gap of 30 between them.
    Engine::GameObject& card = W::Node(root, "Card", Vec2(0.5f), Vec2(0.0f), Vec2(940.0f, 980.0f));
    W::AddPanel(card, Card, 48.0f);
    Engine::GameObject& title = W::Node(card, "Title", Vec2(0.5f), Vec2(0.0f, 360.0f), Vec2(840.0f, 120.0f));
    W::AddLabel(title, "Your privacy", 80.0f, Ink);
    Engine::GameObject& body = W::Node(card, "Body", Vec2(0.5f), Vec2(0.0f, 90.0f), Vec2(820.0f, 400.0f));
    auto& text = W::AddLabel(body,
                             "May we and our ad partners use data from this device to show you ads that suit you? "
                             "You will see ads either way.",
                             50.0f, Ink);
    text.Style = Engine::FontLibrary::Style::Regular;

    const W::ButtonParts agree =
        W::MakeButton(card, "Agree", Vec2(0.5f), Vec2(0.0f, -200.0f), Vec2(700.0f, 150.0f), AgreeFace, "Agree", 64.0f);
    const W::ButtonParts decline = W::MakeButton(card, "NoThanks", Vec2(0.5f), Vec2(0.0f, -365.0f), Vec2(700.0f, 120.0f),
                                                 DeclineFace, "No thanks", 52.0f);
    dialog._agree = agree.Button;
    dialog._decline = decline.Button;
    // The handlers capture the dialog by reference, so their subscriptions are kept in the dialog
    // itself.
    dialog._agreeClicked = agree.Button->OnClick.Subscribe([&dialog] { dialog.Answer(true); });
    dialog._declineClicked = decline.Button->OnClick.Subscribe([&dialog] { dialog.Answer(false); });
    return dialog;
}

void ConsentDialog::Answer(bool consents) {
    if (!_answered) {
        return;
    }
    // The callback moves to a local because the dialog that held it is being destroyed. The member
    // is then cleared explicitly, since a moved-from std::function is not guaranteed to be empty
    // and the check above relies on that.
    auto answered = std::move(_answered);
    _answered = nullptr;
    GetScene().Destroy(Owner());
    answered(consents);
}

} // namespace Sdk
