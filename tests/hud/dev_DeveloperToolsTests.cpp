/*
 * Tests two developer tools: a view model that turns typed text into a forced temperature, and a
 * component that saves the screen or a transparent camera view as a PNG. The temperature cases
 * share a model that starts at 3 degrees and a list of the changes it raises. The screenshot tests
 * pin the global screen size and clock, because the image size and the file name follow from them,
 * then read the written file back from a temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "hud/dev/DebugTemperatureViewModel.h"
#include "hud/dev/ScreenshotCapture.h"
#include "platform/camera/Camera.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Screen.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/InputModel.h"
#include "tests/player/player_fixture.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/TemperatureSettings.h"

namespace HudTests {
namespace DeveloperToolsTestsLocal {

using Tundralis::Debug::DebugTemperatureViewModel;
using Tundralis::Debug::ScreenshotCapture;

// --- the temperature override ---

class DebugTemperatureTest : public ::testing::Test, public PlayerTests::PlayerFixture {
protected:
    // The avatar is activated and the character initialised before the temperature model is built
    // on top of them.
    DebugTemperatureTest() : movement(characterSettings, input, *character, {}) {
        avatar->SetActive(true);
        character->Init(100.0f);
        model = std::make_unique<Tundralis::Gameplay::TemperatureModel>(settings, Tundralis::Scene::DevTesting,
                                                                        *character, movement,
                                                                        Tundralis::Gameplay::TemperatureModel::Collaborators{});
        // Subscribed before the starting value is set, and the list is cleared afterwards, so
        // raised holds just what the test itself causes. The 3 degrees are what a rejected text
        // must leave in place.
        changes = Engine::Subscription(model->TemperatureChanged, [this](float value) { raised.push_back(value); });
        model->UpdateTemperature(3.0f);
        raised.clear();
    }

    Tundralis::Gameplay::CharacterSettings characterSettings;
    Tundralis::Gameplay::InputModel input;
    Tundralis::Gameplay::CharacterMovementModel movement;
    Tundralis::Gameplay::TemperatureSettings settings;
    std::unique_ptr<Tundralis::Gameplay::TemperatureModel> model;
    std::vector<float> raised;
    // Declared last and so destroyed first: the subscription ends while the model and the list its
    // handler writes to still exist.
    Engine::Subscription changes;
};

struct TemperatureText {
    const char* name;
    const char* text;
    bool accepted;
    float degrees;  // when accepted
    friend void PrintTo(const TemperatureText& c, std::ostream* out) { *out << c.name; }
};

class TemperatureTexts : public DebugTemperatureTest, public ::testing::WithParamInterface<TemperatureText> {};

// The text has to be a number as a whole. Blanks around it are fine, so " 20 " gives 20, but 12abc
// is refused although it begins with a number.
TEST_P(TemperatureTexts, ANumberForcesTheTemperatureAndAnythingElseChangesNothing) {
    const TemperatureText& c = GetParam();
    DebugTemperatureViewModel viewModel(*model);
    EXPECT_EQ(viewModel.HandleSetTemperatureButtonClick(c.text), c.accepted);
    if (c.accepted) {
        EXPECT_FLOAT_EQ(model->GetTemperature(), c.degrees);
        // Exact float comparison works here because -12.5, 20 and 4 have exact binary forms.
        EXPECT_EQ(raised, std::vector<float>{c.degrees}) << "raised once, at once";
    } else {
        EXPECT_FLOAT_EQ(model->GetTemperature(), 3.0f);
        EXPECT_TRUE(raised.empty());
    }
}

// The comma case guards against a parser that stops early and takes 12 from 12,5. The nan and inf
// cases matter because common parsing functions accept both words as numbers.
INSTANTIATE_TEST_SUITE_P(
    Texts, TemperatureTexts,
    ::testing::Values(TemperatureText{"NegativeDecimal", "-12.5", true, -12.5f},
                      TemperatureText{"WholeNumberWithBlanks", " 20 ", true, 20.0f},
                      TemperatureText{"ExplicitPlus", "+4", true, 4.0f},
                      TemperatureText{"Empty", "", false, 0.0f},
                      TemperatureText{"Word", "abc", false, 0.0f},
                      TemperatureText{"NumberWithTrailingText", "12abc", false, 0.0f},
                      TemperatureText{"DecimalComma", "12,5", false, 0.0f},
                      TemperatureText{"NotANumber", "nan", false, 0.0f},
                      TemperatureText{"Infinite", "inf", false, 0.0f}),
    [](const ::testing::TestParamInfo<TemperatureText>& info) { return std::string(info.param.name); });

// --- screenshots ---

std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps line-ending bytes untouched on platforms that would translate them. A file
    // that cannot be opened yields an empty string, so callers check the size or the decoding
    // result.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each byte passes through uint8_t first, since a signed char of 0x80 or more would otherwise fill
// the upper bits with ones. The bytes 00 00 00 40 give 64. The caller makes sure that four bytes
// exist from the given position.
std::uint32_t BigEndian(const std::string& bytes, size_t at) {
    return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

class ScreenshotTest : public ::testing::Test {
protected:
    // With the clock pinned, every shot in a test falls in the same second and its file name can
    // be worked out in advance.
    ScreenshotTest() {
        Engine::Screen::SetResolution(64, 32);
        Engine::Clock::Set(1800000000);
        capture = Engine::GameObject::Create("Tools")->AddComponent<ScreenshotCapture>();
        capture->SetBaseFolder(folder.Path());
    }
    // Screen and clock are global, so both are put back for the tests that follow.
    ~ScreenshotTest() override {
        Engine::Screen::Reset();
        Engine::Clock::UseDeviceClock();
    }

    Tests::TestHost host;
    Tests::TempFolder folder;
    ScreenshotCapture* capture = nullptr;
};

TEST_F(ScreenshotTest, TheScreenIsWrittenAsAPngOfTheScreenSizeThatReadsBack) {
    ASSERT_TRUE(capture->CaptureScreenshot());
    const std::filesystem::path file =
        folder.Path() / "Screenshots" / ScreenshotCapture::FileName(Engine::Clock::UtcNowSeconds());
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::string bytes = ReadBytes(file);
    // A PNG starts with 8 signature bytes, then a 4-byte length, the 4-byte type IHDR, the width
    // at 16 and the height at 20. That makes 24 bytes, so this check keeps the reads below in
    // range.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << "the PNG signature";
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian(bytes, 16), 64u);
    EXPECT_EQ(BigEndian(bytes, 20), 32u);
    Engine::Texture2D image(0, 0);
    ASSERT_TRUE(Engine::Texture2D::LoadPNG(bytes, image));
    EXPECT_EQ(image.Width(), 64);
    // The scene has no camera, and the captured screen reads as plain black.
    EXPECT_EQ(image.GetPixel(10, 10), Engine::Color::Black());
}

TEST_F(ScreenshotTest, ATransparentShotHasTheCameraPixelSizeAndNoOpaquePixel) {
    Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    ASSERT_TRUE(capture->TakeTransparentScreenshot());
    const std::string bytes = ReadBytes(capture->GetPath());
    Engine::Texture2D image(0, 0);
    ASSERT_TRUE(Engine::Texture2D::LoadPNG(bytes, image));
    EXPECT_EQ(image.Width(), 64);
    EXPECT_EQ(image.Height(), 32);
    // Samples the last pixel, at width minus one and height minus one of the 64 by 32 image.
    EXPECT_FLOAT_EQ(image.GetPixel(63, 31).a, 0.0f);
}

TEST_F(ScreenshotTest, TwoShotsInOneSecondShareTheirNameAndTheSecondOverwritesTheFirst) {
    // The path is known before any shot is taken, because it comes from the clock and the base
    // folder.
    const std::filesystem::path first = capture->GetPath();
    ASSERT_TRUE(capture->CaptureScreenshot());
    // The smaller size marks the second shot: a width of 16 in the single remaining file shows
    // that its content was replaced.
    Engine::Screen::SetResolution(16, 16);
    ASSERT_TRUE(capture->CaptureScreenshot());
    EXPECT_EQ(capture->GetPath(), first);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(first.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(BigEndian(ReadBytes(first), 16), 16u);
}

TEST_F(ScreenshotTest, AFolderThatCannotBeMadeIsALoggedErrorAndNoShot) {
    // A file where the folder should be.
    std::ofstream(folder.Path() / "Screenshots") << "in the way";
    EXPECT_FALSE(capture->CaptureScreenshot());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Screenshot folder cannot be created"));
    EXPECT_TRUE(capture->GetPath().empty());
}

TEST(ScreenshotName, SlashesAndColonsBecomeDashesAndTheBlankAnUnderscore) {
    const std::string name = ScreenshotCapture::FileName(1800000000);
    ASSERT_EQ(name.size(), std::string("Screenshot_MM-DD-YYYY_HH-MM-SS.png").size()) << name;
    EXPECT_EQ(name.substr(0, 11), "Screenshot_");
    EXPECT_EQ(name.find_first_of("/: "), std::string::npos);
    // The prefix fills positions 0 to 10 and the month 11 and 12, so the first dash is at 13. Day,
    // dash and year run to 20, which puts the underscore at 21. The digits themselves are not
    // checked.
    EXPECT_EQ(name[13], '-');
    EXPECT_EQ(name[21], '_');
    EXPECT_EQ(name.substr(name.size() - 4), ".png");
}

}  // namespace DeveloperToolsTestsLocal
}  // namespace HudTests
