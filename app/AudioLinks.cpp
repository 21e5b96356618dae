/*
 * Works out each frame whether a pause or an ad covers the game, and passes the answer on to the
 * sound manager.
 */
#include "app/AudioLinks.h"

#include "engine/app/Context.h"
#include "game/core/SoundManager.h"
#include "sdk/SdkSuite.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "services/transportlayer/TransportLayer.h"

namespace App {

void AudioLinks::LateUpdate() {
    namespace TL = Vesperline::TransportLayer;
    const bool adUp = TL::TransportLayer::Sdks != nullptr && TL::TransportLayer::Sdks->Ads != nullptr &&
                      TL::TransportLayer::Sdks->Ads->IsCoveringGame();
    const bool paused = Ctx().IsApplicationPaused();
    const bool covered = paused || adUp;
    // Only a change is traced, while SetCovered below is called every frame with the current
    // state.
    if (covered != _covered) {
        _covered = covered;
        Ctx().Trace().Write("AudioCovered", {{"covered", covered}, {"by", adUp ? "ad" : paused ? "pause" : "none"}});
    }
    Managers::SoundManager::SetCovered(covered);
}

} // namespace App
