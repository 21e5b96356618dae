#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

// The autoplay bot of the chest room, playing only by pointer taps as a
// player would: it opens chests while it has keys and, on every other
// visit, tries the video chest and takes the video for three more keys;
// on the others it leaves once the keys are spent. It lives on the room's
// object, so it acts only while the room is shown, on real time.
class ChestRoomAutoplay : public Engine::Component {
public:
    // Its own pointer, apart from the other bots'.
    static constexpr int PointerId = 8;
    // A player's pause between two taps.
    static constexpr float TapGap = 0.4f;
    // How long it waits for a video to load before it leaves instead.
    static constexpr double VideoPatience = 6.0;

    int Visits() const { return _visits; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void TapAt(const Engine::Vec2& screen, const char* what);

    bool _released = true;
    Engine::Vec2 _pressedAt{0.0f};
    double _nextActionAt = 0.0;
    int _visits = 0;
    bool _takeOffers = false;
    bool _triedVideoChest = false;
    double _offerSeenAt = -1.0;
    double _videoOutSince = -1.0;
};

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
