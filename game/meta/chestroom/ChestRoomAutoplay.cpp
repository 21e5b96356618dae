/*
 * Plays the chest room by queued pointer taps. An update either releases the tap made before or,
 * once the pause is over, looks at the room and presses at most one thing. TapAt records the point
 * and clears _released, which makes the next update the one that lets go. OnEnable starts the plan
 * for each visit afresh.
 */
#include "game/meta/chestroom/ChestRoomAutoplay.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/chestroom/ChestBehaviour.h"
#include "game/meta/chestroom/ChestOpeningMetaMiniGameManager.h"
#include "game/meta/chestroom/RewardedChestBehaviour.h"
#include "game/ui/ScreenWidgets.h"
#include "services/ads/TL_AdUtility.h"

#include <vector>

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

namespace TL = Vesperline::TransportLayer;

void ChestRoomAutoplay::OnEnable() {
    ++_visits;
    // Odd visits take the offers and even ones do not: visits 1 and 3 try the videos, visit 2 just
    // spends its keys and leaves.
    _takeOffers = _visits % 2 == 1;
    _triedVideoChest = false;
    _offerSeenAt = -1.0;
    _videoOutSince = -1.0;
    _released = true;
    // A player first looks at the room for a moment.
    _nextActionAt = Ctx().GetTime().UnscaledTime() + 2.0 * TapGap;
}

void ChestRoomAutoplay::Update() {
    if (!_released) {
        Ctx().Pointer().QueueRelease(PointerId, _pressedAt);
        _released = true;
        return;
    }
    auto* room = GetComponent<ChestOpeningMetaMiniGameManager>();
    const double now = Ctx().GetTime().UnscaledTime();
    if (room == nullptr || now < _nextActionAt || room->IsFinishing()) {
        return;
    }

    const auto& links = room->GetLinks();
    RewardedChestBehaviour* videoChest = nullptr;
    std::vector<ChestBehaviour*> closed;
    for (BaseChestBehaviour* chest : links.Chests) {
        if (auto* video = dynamic_cast<RewardedChestBehaviour*>(chest)) {
            videoChest = video;
        } else if (auto* ordinary = dynamic_cast<ChestBehaviour*>(chest); ordinary != nullptr && !ordinary->IsOpened()) {
            closed.push_back(ordinary);
        }
    }
    // A video that is out gets a player's patience, not more: one that
    // never answers must not hold the bot in the room.
    const bool videoOut = room->IsWaitingForVideo() || (videoChest != nullptr && videoChest->IsClickBlocked() && !videoChest->IsOpened());
    // A value of -1 means no video is out. One first seen at second 10 keeps the bot idle until
    // second 16; after that it goes on to the choices below even if the video is still out.
    if (!videoOut) {
        _videoOutSince = -1.0;
    } else if (_videoOutSince < 0.0) {
        _videoOutSince = now;
        return;
    } else if (now < _videoOutSince + VideoPatience) {
        return;
    }
    // Aims 0.55 of the chest's height scale above its origin, since the origin lies at the chest's
    // foot and a tap there could miss the middle.
    auto chestPoint = [&links](const BaseChestBehaviour& chest) {
        const Engine::Transform& t = chest.Owner().GetTransform();
        const Engine::Vec3 screen = links.RoomCamera->WorldToScreenPoint(t.Position() + Engine::Vec3(0.0f, 0.55f * t.LossyScale().y, 0.0f));
        return Engine::Vec2(screen.x, screen.y);
    };
    auto buttonPoint = [](const Engine::Button& button) {
        const auto* canvas = button.Owner().GetComponentInParent<Engine::Canvas>();
        return UI::Widgets::ScreenCentre(*canvas, *button.Owner().GetComponent<Engine::RectTransform>());
    };
    const bool video = TL::TL_AdUtility::HasRewardedVideo();
    // The choices run in order: the video chest, a random closed chest while a key is left, the
    // offer, then leaving.
    if (_takeOffers && !_triedVideoChest && videoChest != nullptr && video && links.RoomCamera != nullptr) {
        // Set before the result is known, so the video chest gets one try per visit whatever comes
        // of it.
        _triedVideoChest = true;
        TapAt(chestPoint(*videoChest), "RewardedChest");
    } else if (room->GetUsableKey() != nullptr && !closed.empty() && links.RoomCamera != nullptr) {
        TapAt(chestPoint(*closed[static_cast<std::size_t>(Ctx().GetRandom().Range(0, static_cast<int>(closed.size())))]), "Chest");
    } else if (links.WatchRewardedButton != nullptr && links.WatchRewardedButton->Owner().ActiveInHierarchy() && _takeOffers &&
               (video || _offerSeenAt < 0.0 || now < _offerSeenAt + VideoPatience)) {
        // A player who wants the keys waits a little for a video to load.
        if (_offerSeenAt < 0.0) {
            _offerSeenAt = now;
        }
        if (video) {
            TapAt(buttonPoint(*links.WatchRewardedButton), "WatchRewardedButton");
        }
    } else if (links.NoThanksButton != nullptr && links.NoThanksButton->Owner().ActiveInHierarchy()) {
        TapAt(buttonPoint(*links.NoThanksButton), "NoThanksButton");
    }
}

void ChestRoomAutoplay::TapAt(const Engine::Vec2& screen, const char* what) {
    _pressedAt = screen;
    Ctx().Pointer().QueuePress(PointerId, screen);
    _released = false;
    // The pause counts from the press, not from the release.
    _nextActionAt = Ctx().GetTime().UnscaledTime() + TapGap;
    Ctx().Trace().Write("BotPressed", {{"button", std::string(what)}, {"x", screen.x}, {"y", screen.y}});
}

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
