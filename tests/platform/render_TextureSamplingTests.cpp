/*
 * Checks bilinear sampling of Texture2D on a four-pixel image, and how Material stores its
 * textures. Each pixel of the image has its own colour, so a swapped axis or a flipped row changes
 * the expected result.
 */
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace TextureSamplingTestsLocal {

// 2 x 2: top row red, green; bottom row blue, white (rows count from the top).
Engine::Texture2D Checker() {
    Engine::Texture2D image(2, 2);
    image.SetPixel(0, 0, {1, 0, 0, 1});
    image.SetPixel(1, 0, {0, 1, 0, 1});
    image.SetPixel(0, 1, {0, 0, 1, 1});
    image.SetPixel(1, 1, {1, 1, 1, 1});
    return image;
}

struct SampleCase {
    const char* name;
    float u, v;
    Engine::Color expected;
    friend void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.name; }
};

class BilinearSampleTest : public ::testing::TestWithParam<SampleCase> {};

// The image is rebuilt for each case. Alpha is not compared; it is 1 in every pixel and every
// expected colour.
TEST_P(BilinearSampleTest, BlendsTheNearestPixelCentres) {
    const Engine::Color colour = Checker().GetPixelBilinear(GetParam().u, GetParam().v);
    EXPECT_NEAR(colour.r, GetParam().expected.r, 1e-5f);
    EXPECT_NEAR(colour.g, GetParam().expected.g, 1e-5f);
    EXPECT_NEAR(colour.b, GetParam().expected.b, 1e-5f);
}

// On a 2 x 2 image the pixel centres lie at 0.25 and 0.75. v grows upwards while rows count from
// the top, so v = 0.25 reads the bottom row. In the middle each pixel weighs a quarter: red is (1
// + 0 + 0 + 1) / 4 = 0.5. In the last case u = 1.25 and v = -0.75 both wrap to 0.25, which is the
// blue pixel again.
INSTANTIATE_TEST_SUITE_P(
    Cases, BilinearSampleTest,
    ::testing::Values(SampleCase{"LowerLeftCentreIsTheBottomRowsFirstPixel", 0.25f, 0.25f, {0, 0, 1, 1}},
                      SampleCase{"UpperRightCentre", 0.75f, 0.75f, {0, 1, 0, 1}},
                      SampleCase{"HalfwayAlongTheTopRow", 0.5f, 0.75f, {0.5f, 0.5f, 0, 1}},
                      SampleCase{"TheMiddleAveragesAllFour", 0.5f, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
                      SampleCase{"OutsideTheImageRepeatsIt", 1.25f, -0.75f, {0, 0, 1, 1}}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(TextureSamplingTest, AnEmptyImageOrAnInfiniteCoordinateGivesClear) {
    EXPECT_EQ(Engine::Texture2D(0, 0).GetPixelBilinear(0.5f, 0.5f), Engine::Color::Clear());
    // Infinity has no fractional part to wrap into the image, so the expected answer is the same
    // clear colour as for an image without pixels.
    EXPECT_EQ(Checker().GetPixelBilinear(std::numeric_limits<float>::infinity(), 0.5f), Engine::Color::Clear());
}

TEST(TextureSamplingTest, AMaterialHoldsItsMainTextureAndCopiesShareIt) {
    Engine::Material material;
    EXPECT_EQ(material.GetMainTexture(), nullptr);
    auto texture = std::make_shared<const Engine::Texture2D>(Checker());
    material.SetMainTexture(texture);
    material.SetTexture("_Detail", std::make_shared<const Engine::Texture2D>(1, 1));
    EXPECT_EQ(material.GetMainTexture(), texture.get());
    // The main texture is an ordinary entry under the name "_MainTex", so both ways of asking give
    // the same pointer.
    EXPECT_EQ(material.GetTexture("_MainTex"), texture.get());
    const Engine::Material copy(material);
    // Equal addresses show that the copy refers to the same texture rather than to a duplicate of
    // its pixels.
    EXPECT_EQ(copy.GetMainTexture(), texture.get());
    material.SetMainTexture(nullptr);
    EXPECT_EQ(material.GetMainTexture(), nullptr);
    // Clearing the main texture leaves entries under other names in place.
    EXPECT_NE(material.GetTexture("_Detail"), nullptr);
}

}  // namespace TextureSamplingTestsLocal
