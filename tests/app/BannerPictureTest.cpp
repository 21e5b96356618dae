#include "GameFrames.h"

#include "sdk/SdkSuite.h"
#include "sdk/ads/WindowedAdPresenter.h"
#include "services/ads/BannerBackground.h"
#include "services/ads/TL_AdUtility.h"
#include "services/transportlayer/TransportLayer.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace TL = Vesperline::TransportLayer;

// A banner in a window, read back from the frame: once one has loaded the
// band behind it spans the bottom; once shown, the mediation network's bar
// sits at the bottom centre, 320 by 50 dp.
class BannerPictureTest : public Testing::GameFrames {
protected:
    static bool Near(const std::uint8_t* pixel, int r, int g, int b, int tolerance = 20) {
        return std::abs(pixel[0] - r) <= tolerance && std::abs(pixel[1] - g) <= tolerance && std::abs(pixel[2] - b) <= tolerance;
    }
};

TEST_F(BannerPictureTest, ALoadedBannerIsDrawnAtTheBottomCentreOverItsBand) {
    const Testing::ScratchFolder scratch("ma-banner-ads");
    const std::filesystem::path ads = scratch / "ads.json";
    std::ofstream(ads) << R"({"default": {"fill": 1.0, "latencyMin": 0.1, "latencyMax": 0.1}})";
    const std::string adsArgument = ads.string();
    const bool started = Start({"--level-order", "Ba", "--ads", adsArgument.c_str()});
    if (!started) {
        GTEST_SKIP() << Errors();
    }
    Step(3);
    // In a window the network draws what it shows; the band waits for a banner.
    TL::TransportLayer::Sdks->Ads->SetPresenter(std::make_unique<Sdk::WindowedAdPresenter>(Ctx()));
    TL::BannerBackground::Create(Ctx().GetScene(), 50.0f);
    TL::TL_AdUtility::ShowBanner(); // not loaded yet: asks for one
    Step(10);
    const Picture before = Capture();
    // Loaded, and the band is up; the banner shows once asked to.
    EXPECT_TRUE(Near(before.At(10, Height - 4), 20, 23, 36)) << "the band once a banner has loaded";
    TL::TL_AdUtility::ShowBanner();
    Step(2);
    const Picture after = Capture();

    // 320 dp of a 1080-unit-wide canvas on a 540-pixel screen: 420 pixels,
    // from x 60 to 480; 50 dp: about 66 pixels up from the bottom.
    const int bottom = Height - 4;
    const int bannerTop = Height - 60;
    for (const int x : {66, 120, 420, 474}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Near(after.At(x, bottom), 245, 199, 46)) << "the banner's own colour at the bottom";
        EXPECT_TRUE(Near(after.At(x, bannerTop), 245, 199, 46));
        EXPECT_FALSE(Near(before.At(x, bottom), 245, 199, 46)) << "not drawn before it was asked to show";
    }
    // Beside the banner, the band in its backdrop colour.
    for (const int x : {10, 40, 500, 530}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Near(after.At(x, bottom), 20, 23, 36)) << "the band behind the banner";
        EXPECT_FALSE(Near(after.At(x, bottom), 245, 199, 46));
    }
    // Well above the band the game is as it was drawn.
    EXPECT_FALSE(Near(after.At(270, Height - 200), 245, 199, 46));
    EXPECT_FALSE(Near(after.At(270, Height - 200), 20, 23, 36, 4));
}

} // namespace
