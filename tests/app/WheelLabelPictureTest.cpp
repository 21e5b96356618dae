#include "GameFrames.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/meta/wheel/SoftWheel.h"
#include "game/meta/wheel/Slice.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// A slice's amount is read by the player wherever the wheel stops: a value
// carried round to the bottom must read as it did at the top, not upside
// down.
class WheelLabelPictureTest : public Testing::GameFrames {
protected:
    struct Drawing {
        Picture Frame;
        Pixels Label; // the pixels the label itself puts there
        std::pair<int, int> Centre; // of the label's pixels, doubled to stay whole
    };
    Drawing Draw(Engine::GameObject& label) {
        label.SetActive(false);
        Step(1);
        const Picture hidden = Capture();
        label.SetActive(true);
        Step(1);
        Drawing drawing{.Frame = Capture()};
        for (const auto& pixel : Changed(drawing.Frame, hidden)) {
            drawing.Label.insert(pixel);
        }
        int minX = Width, minY = Height, maxX = 0, maxY = 0;
        for (const auto& [x, y] : drawing.Label) {
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
        drawing.Centre = {minX + maxX, minY + maxY};
        return drawing;
    }
    static int Luma(const Picture& picture, int x, int y) {
        if (x < 0 || y < 0 || x >= picture.Width || y >= picture.Height) {
            return 0;
        }
        const std::uint8_t* p = picture.At(x, y);
        return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
    }
    // How far b's picture of its label differs from a's, on average over
    // a's label pixels, with both centred on each other and b turned half
    // round about its centre when asked.
    static double Difference(const Drawing& a, const Drawing& b, bool turnB) {
        const auto [ax, ay] = a.Centre;
        const auto [bx, by] = b.Centre;
        long total = 0;
        for (const auto& [x, y] : a.Label) {
            const int dx = 2 * x - ax;
            const int dy = 2 * y - ay;
            total += std::abs(Luma(a.Frame, x, y) - Luma(b.Frame, (bx + (turnB ? -dx : dx)) / 2, (by + (turnB ? -dy : dy)) / 2));
        }
        return a.Label.empty() ? 0.0 : static_cast<double>(total) / static_cast<double>(a.Label.size());
    }
};

TEST_F(WheelLabelPictureTest, AnAmountCarriedToTheBottomReadsAsItDidAtTheTop) {
    if (!Start({"--level-order", "Oa"})) {
        GTEST_SKIP() << Errors();
    }
    Step(60); // the wheel has grown in
    auto* wheel = Ctx().GetScene().FindComponentOfType<GameMechBehaviours::MetaGames::Wheel::SoftWheel>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->WheelObject, nullptr);
    // The slice up on the right, whose value is not the same turned round.
    Engine::GameObject* label = wheel->Slices[1]->Owner().Find("Amount");
    ASSERT_NE(label, nullptr);

    const Drawing top = Draw(*label);
    Engine::Transform& spinning = wheel->WheelObject->GetTransform();
    spinning.SetLocalRotation(Engine::MathUtil::EulerToQuat(Engine::Vec3(0.0f, 0.0f, 180.0f)) * spinning.LocalRotation());
    const Drawing bottom = Draw(*label);

    ASSERT_GT(top.Label.size(), 100u) << "the amount is drawn";
    ASSERT_GT(bottom.Label.size(), 100u) << "the amount is drawn at the bottom too";
    const double asItWas = Difference(top, bottom, false);
    const double upsideDown = Difference(top, bottom, true);
    EXPECT_LT(asItWas, 40.0) << "the amount at the bottom looks as it did at the top";
    EXPECT_LT(asItWas * 2.0, upsideDown) << "it is not the top's picture turned upside down";
}

} // namespace
