/*
 * Reads camera settings from inline JSON and checks that an out-of-range number is replaced by a
 * default and logged with the asset name and the field path. Read builds a settings object and
 * lets it fill itself from a FieldReader; the tests then compare the resulting values and search
 * the log kept by TestHost. The host is created before the settings are read, so the errors raised
 * during reading land in the log that the tests inspect.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "tests/support/TestHost.h"
#include "world/camera/FocusCameraCutsceneSettings.h"
#include "world/camera/GameplayCameraSettings.h"

namespace CameraSettingsTestsLocal {

using Tundralis::Gameplay::FocusCameraCutsceneSettings;
using Tundralis::Gameplay::FocusCameraRouteConfig;
using Tundralis::Gameplay::GameplayCameraSettings;

template <typename T>
std::unique_ptr<T> Read(const char* name, const char* text) {
    // The reader gets a pointer to this document, so the document has to stay alive until
    // ReadFields has returned.
    const nlohmann::json document = nlohmann::json::parse(text);
    Engine::FieldReader fields(&document, nullptr, name);
    auto settings = std::make_unique<T>();
    // The name goes to the reader and to the settings object alike; the expected messages begin
    // with it.
    settings->SetName(name);
    settings->ReadFields(fields);
    return settings;
}

struct CameraCase {
    const char* name;
    const char* document;
    float unitsPerSecond;
    float fadeDuration;
    // A substring is enough here, so the rest of the message may change without breaking the case.
    const char* error;  // empty: none
};

class CameraSettingsValues : public ::testing::TestWithParam<CameraCase> {
protected:
    Tests::TestHost host;
};

TEST_P(CameraSettingsValues, OutOfRangeValuesAreLoggedByAssetAndFieldAndTheDefaultIsUsed) {
    const CameraCase& c = GetParam();
    const auto settings = Read<GameplayCameraSettings>("GameplayCameraSettings", c.document);
    EXPECT_FLOAT_EQ(settings->CameraRouteConfig.UnitsPerSecond, c.unitsPerSecond);
    EXPECT_FLOAT_EQ(settings->FadeDuration, c.fadeDuration);
    // A case without an error also demands an empty error log, so a valid value that still logged
    // something would fail.
    if (std::string(c.error).empty()) EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
    else EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, c.error)) << c.error;
}

// Taking the defaults from the classes keeps the cases valid when a default is retuned.
constexpr float kUnits = FocusCameraRouteConfig::DefaultUnitsPerSecond;
constexpr float kFade = GameplayCameraSettings::DefaultFadeDuration;

// The two limits differ: a speed of 0 is refused because it must be above 0, while a fade of 0
// stands because it must merely not be negative.
INSTANTIATE_TEST_SUITE_P(
    Values, CameraSettingsValues,
    ::testing::Values(
        CameraCase{"AuthoredValuesStand", R"({"CameraRouteConfig": {"UnitsPerSecond": 12}, "FadeDuration": 0})", 12.0f,
                   0.0f, ""},
        CameraCase{"ZeroSpeed", R"({"CameraRouteConfig": {"UnitsPerSecond": 0}})", kUnits, kFade,
                   "GameplayCameraSettings: CameraRouteConfig.UnitsPerSecond must be above 0"},
        CameraCase{"NegativeSpeed", R"({"CameraRouteConfig": {"UnitsPerSecond": -3}})", kUnits, kFade,
                   "GameplayCameraSettings: CameraRouteConfig.UnitsPerSecond must be above 0"},
        CameraCase{"NegativeFade", R"({"FadeDuration": -0.5})", kUnits, kFade,
                   "GameplayCameraSettings: FadeDuration must not be below 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraCutsceneSettings, AZoomThatIsNotAboveZeroIsLoggedWithItsPlaceAndOneIsUsed) {
    Tests::TestHost host;
    const auto settings = Read<FocusCameraCutsceneSettings>("CutsceneSettings", R"({"_datas": [
        {"Key": "intro", "Value": {"CameraCutsceneSegments": [{"TargetGuid": "a", "ZoomValue": 2},
                                                             {"TargetGuid": "b", "ZoomValue": 0}]}}]})");
    const auto* scenario = settings->TryGetScenarioData("intro");
    ASSERT_NE(scenario, nullptr);
    EXPECT_FLOAT_EQ(scenario->CameraCutsceneSegments[0].ZoomValue, 2.0f);
    // The authored 0 in the second segment is replaced by 1, while the valid 2 in its neighbour
    // stays.
    EXPECT_FLOAT_EQ(scenario->CameraCutsceneSegments[1].ZoomValue, 1.0f);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "CutsceneSettings: _datas[0].CameraCutsceneSegments[1].ZoomValue must be above 0, using 1"));
    // Exactly one error shows that the valid segment with zoom 2 was not reported as well.
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 1u);
}

}  // namespace CameraSettingsTestsLocal
