/*
 * Puts the stored application id where {0} stands in the market link and passes it to the opener.
 */
#include "services/rating/production/RatingSystem.h"

#include "engine/text/TextFormat.h"
#include "sdk/platform/UrlOpener.h"

namespace Vesperline::TransportLayer::Production {

void RatingSystem::OpenRatePage() {
    _opener.Open(Engine::TextFormat::Template("market://details?id={0}&reviewId=0", _applicationId));
}

} // namespace Vesperline::TransportLayer::Production
