/*
 * Checks engine::EvaluateEase as a pure function of curve and progress, with no world or tween
 * involved. Three views of the curves back each other up: the end points of each listed curve,
 * hand-computed values in between, and the symmetry between In and Out forms. SCOPED_TRACE names
 * the curve by its enum number, since the loops would otherwise hide which one failed.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using engine::Ease;

// Kept by hand: a curve added to the enum is not tested until it is listed here.
const std::vector<Ease> AllEases = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                                    Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                                    Ease::OutSine,   Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                                    Ease::InOutBack, Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne)
{
    for (const Ease ease : AllEases)
    {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(engine::EvaluateEase(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(engine::EvaluateEase(ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Ease, CurvesMatchKnownPoints)
{
    struct Case
    {
        Ease ease;
        float t;
        float expected;
    };
    // InOutBounce at 0.25 is half of InBounce(0.5), 0.234375 / 2 = 0.1171875. InOutBack does not
    // follow that pattern: half of InBack(0.5) would be about -0.0438, but -0.0997 is expected,
    // because its overshoot is larger.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f},
        // overshoot 1.70158: c3 t^3 - c1 t^2
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.9845313f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, c.t), c.expected, 2e-6f);
    }
}

TEST(Ease, InAndOutCurvesMirrorEachOther)
{
    const std::pair<Ease, Ease> pairs[] = {{Ease::InQuad, Ease::OutQuad},
                                           {Ease::InCubic, Ease::OutCubic},
                                           {Ease::InSine, Ease::OutSine},
                                           {Ease::InBack, Ease::OutBack},
                                           {Ease::InBounce, Ease::OutBounce}};
    for (const auto& [in, out] : pairs)
    {
        for (const float t : {0.1f, 0.37f, 0.5f, 0.9f})
        {
            SCOPED_TRACE(testing::Message() << static_cast<int>(in) << " at " << t);
            // For InQuad at t = 0.1 the right side is 1 - 0.9 * 0.9 = 0.19, which is OutQuad(0.1).
            EXPECT_NEAR(engine::EvaluateEase(out, t), 1.0f - engine::EvaluateEase(in, 1.0f - t), 2e-6f);
        }
    }
}
} // namespace
