#include "GameFrames.h"

#include "engine/log/EventTrace.h"

#include <set>

namespace {

// What the player sees behind the level-end popup of a mini-game: its last
// frame, frozen, not a plain colour.
class FrozenFrameTest : public Testing::GameFrames {
protected:
    // Steps until the trace has the event (at most the given seconds).
    bool StepUntil(const char* event, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (!Ctx().Trace().RecordedOf(event).empty()) {
                return true;
            }
            Step(1);
        }
        return false;
    }
    // Luminance of a band of rows, from the top left.
    static std::vector<int> Band(const Picture& picture, int top, int bottom) {
        std::vector<int> values;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const std::uint8_t* p = picture.At(x, y);
                values.push_back((p[0] * 3 + p[1] * 6 + p[2]) / 10);
            }
        }
        return values;
    }
    static double Correlation(const std::vector<int>& a, const std::vector<int>& b) {
        double ma = 0.0;
        double mb = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            ma += a[i];
            mb += b[i];
        }
        ma /= static_cast<double>(a.size());
        mb /= static_cast<double>(b.size());
        double ab = 0.0;
        double aa = 0.0;
        double bb = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            ab += (a[i] - ma) * (b[i] - mb);
            aa += (a[i] - ma) * (a[i] - ma);
            bb += (b[i] - mb) * (b[i] - mb);
        }
        return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
    }
};

TEST_F(FrozenFrameTest, BehindTheLevelEndPopupIsTheMiniGamesLastFrame) {
    if (!Start({"--level-order", "Ba,Bb", "--autoplay"})) {
        GTEST_SKIP() << Errors();
    }
    Ctx().Trace().SetRecording(true);
    ASSERT_TRUE(StepUntil("LevelSessionCompleted", 60.0));
    const Picture last = Capture();
    ASSERT_TRUE(StepUntil("PopupOpened", 10.0));
    Step(90); // the popup has come in
    const Picture behind = Capture();

    // Rows below the popup's panel, above the bottom edge: the level shows
    // there through the popup's shade.
    const auto before = Band(last, 840, 940);
    const auto after = Band(behind, 840, 940);
    std::set<int> shades(after.begin(), after.end());
    EXPECT_GT(shades.size(), 12u) << "a picture, not one colour";
    EXPECT_GT(Correlation(before, after), 0.8) << "and the picture is the level's last frame";
}

} // namespace
