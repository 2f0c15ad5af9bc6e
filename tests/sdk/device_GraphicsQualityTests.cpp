/*
 * Checks how GraphicsQualityModel picks a first level from the device figures and a remote
 * override, applies levels to the render settings and keeps them across saves. Tests set the
 * device and configuration, then build a model: a bare one where only the computed level matters,
 * or one from LoadModel where the level must also be applied. Device, render settings and
 * configuration are global, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/PellumoConfig.h"
#include "platform/core/Log.h"
#include "platform/services/GraphicsDevice.h"
#include "platform/services/RenderSettings.h"
#include "sdk/device/GraphicsQualityModel.h"
#include "spine/settings/remote/GraphicsQualityRemoteSettings.h"
#include "tests/sdk/SdkModelsTestSupport.h"

namespace GraphicsQualityTestsLocal {

using Tundralis::GraphicsQualityModel;
using Level = Tundralis::GraphicsQualityModel::QualityLevel;
using Engine::GraphicsDevice;
using Engine::RenderSettings;

void SetDevice(int memory, int shaderLevel, int textureSize) {
    GraphicsDevice::SetSystemMemorySize(memory);
    GraphicsDevice::SetGraphicsShaderLevel(shaderLevel);
    GraphicsDevice::SetMaxTextureSize(textureSize);
}

// The keyword works in reverse: enabled means that shadows are off.
bool ShadowsOff() { return RenderSettings::IsKeywordEnabled(GraphicsQualityModel::DisableShadowsKeyword); }

// The remote configuration as the SDK fills it, the device and render
// settings at their defaults, restored afterwards.
class GraphicsQualityTest : public SdkTests::SdkModelsTest {
protected:
    // The configuration is copied before a test can change it, and the destructor writes the copy
    // back.
    GraphicsQualityTest() : _savedConfig(Brask::PellumoConfig::remoteConfig()) {
        GraphicsDevice::Reset();
        RenderSettings::Reset();
    }
    ~GraphicsQualityTest() override {
        Brask::PellumoConfig::remoteConfig() = _savedConfig;
        GraphicsDevice::Reset();
        RenderSettings::Reset();
    }

    static Brask::RemoteGameConfig& Remote() { return Brask::PellumoConfig::remoteConfig(); }

    // The model receives a raw pointer to the fixture's remote section, so it must not outlive the
    // fixture. Set the device and Remote() values before calling, because loading makes the
    // first-run choice.
    std::unique_ptr<GraphicsQualityModel> LoadModel() {
        auto model = std::make_unique<GraphicsQualityModel>(&remote);
        model->LoadSync();
        return model;
    }

    // The settings section given to the model, not to be confused with Remote(), the shared
    // configuration. Without this section the model does not read the override from Remote().
    Tundralis::GraphicsQualityRemoteSettings remote;

private:
    Brask::RemoteGameConfig _savedConfig;
};

struct DeviceCase {
    int memory;
    int shaderLevel;
    int textureSize;
    Level device;
};

// Pins each limit from both sides. Memory up to 3072 is Low and up to 4096 is Medium; from 4097
// on, High also needs a shader level of at least 35 and a texture size of at least 4096. Missing
// either one gives Medium, not Low.
TEST_F(GraphicsQualityTest, TheDeviceLevelFollowsMemoryThenShaderLevelThenTextureSize) {
    const DeviceCase cases[] = {
        {2048, 50, 8192, Level::Low},    {3072, 50, 8192, Level::Low},   {3073, 50, 8192, Level::Medium},
        {4096, 50, 8192, Level::Medium}, {4097, 35, 4096, Level::High},  {4097, 34, 8192, Level::Medium},
        {4097, 50, 4095, Level::Medium}, {8192, 45, 16384, Level::High},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.memory);
        SetDevice(c.memory, c.shaderLevel, c.textureSize);
        GraphicsQualityModel model(&remote);
        EXPECT_EQ(model.DeviceLevel(), c.device);
    }
}

// The result is the lower of device level and override. With a High device, 0 gives Low, 1 gives
// Medium and 2 gives High; 3 is accepted but lies above High, so it limits nothing.
TEST_F(GraphicsQualityTest, TheFirstRunCapsTheDeviceLevelByTheOverride) {
    struct Case {
        int qualityOverride;
        Level initial;
    };
    const Case cases[] = {{1, Level::Medium}, {0, Level::Low}, {2, Level::High}, {3, Level::High}};
    SetDevice(4097, 35, 4096);  // High before the cap
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qualityOverride);
        Remote().graphicsQualityOverrideAndroid = c.qualityOverride;
        GraphicsQualityModel model(&remote);
        EXPECT_EQ(model.InitialLevel(), c.initial);
    }
}

// A rejected value leaves the device level uncapped, so the result is High and not the Medium that
// the default override would give.
TEST_F(GraphicsQualityTest, AnOverrideOutsideTheLevelsIsLoggedAndIgnored) {
    SetDevice(4097, 35, 4096);
    for (int qualityOverride : {-1, 4, 100}) {
        SCOPED_TRACE(qualityOverride);
        // Created anew for each value, so every bad override has to log its own error.
        Engine::LogCapture log;
        Remote().graphicsQualityOverrideAndroid = qualityOverride;
        GraphicsQualityModel model(&remote);
        EXPECT_EQ(model.InitialLevel(), Level::High);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, GraphicsQualityModel::OverrideOutOfRangeMessage));
    }
}

// The device alone would rate High; the untouched override caps it at Medium, which the render
// settings hold as index 1.
TEST_F(GraphicsQualityTest, WithTheDefaultOverrideAStrongDeviceStartsAtMediumWithShadows) {
    SetDevice(4097, 35, 4096);
    auto model = LoadModel();
    EXPECT_EQ(model->Quality(), Level::Medium);
    EXPECT_EQ(RenderSettings::QualityLevel(), 1);
    EXPECT_FALSE(ShadowsOff());
}

// The device keeps its reset figures, since a cap of 0 yields Low whatever they are.
TEST_F(GraphicsQualityTest, WithOverrideZeroEveryDeviceStartsAtLowWithShadowsOff) {
    Remote().graphicsQualityOverrideAndroid = 0;
    auto model = LoadModel();
    EXPECT_EQ(model->Quality(), Level::Low);
    EXPECT_EQ(RenderSettings::QualityLevel(), 0);
    EXPECT_TRUE(ShadowsOff());
}

// Goes down to Low first and then up, so the shadow keyword is seen being both set and cleared by
// the same model.
TEST_F(GraphicsQualityTest, ThePlayersChoiceSwitchesShadowsAtOnce) {
    auto model = LoadModel();
    model->SetQualityLevel(Level::Low);
    EXPECT_TRUE(ShadowsOff());
    EXPECT_EQ(RenderSettings::QualityLevel(), 0);
    model->SetQualityLevel(Level::Medium);
    EXPECT_FALSE(ShadowsOff());
    EXPECT_EQ(RenderSettings::QualityLevel(), 1);
    model->SetQualityLevel(Level::High);
    EXPECT_EQ(RenderSettings::QualityLevel(), 2);
    EXPECT_EQ(model->Quality(), Level::High);
}

TEST_F(GraphicsQualityTest, WithoutRenderScaleKeysTheRenderScaleIsNeverChanged) {
    auto model = LoadModel();
    model->SetQualityLevel(Level::Low);
    model->SetQualityLevel(Level::High);
    // Counting writes catches a model that sets the authored value again, which comparing the
    // scale alone would miss.
    EXPECT_EQ(RenderSettings::RenderScaleWrites(), 0);
    EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), RenderSettings::kAuthoredRenderScale);
}

// Poor, normal and high scales belong to Low, Medium and High. The limit is inclusive: 0.09 is
// ignored while 0.1 is applied, so the two switches below make exactly two writes.
TEST_F(GraphicsQualityTest, AConfiguredRenderScaleOfTheLevelIsSetFromATenthOn) {
    Remote().graphicsPoorRenderScale = 0.6f;
    Remote().graphicsNormalRenderScale = 0.09f;
    Remote().graphicsHighRenderScale = 0.1f;
    auto model = LoadModel();  // Medium: below a tenth, left as authored
    EXPECT_EQ(RenderSettings::RenderScaleWrites(), 0);
    model->SetQualityLevel(Level::Low);
    EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), 0.6f);
    model->SetQualityLevel(Level::High);
    EXPECT_FLOAT_EQ(RenderSettings::RenderScale(), 0.1f);
    EXPECT_EQ(RenderSettings::RenderScaleWrites(), 2);
    // Numbers outside the three levels give 0, which is below a tenth and so counts as not
    // configured.
    EXPECT_FLOAT_EQ(GraphicsQualityModel::RenderScale(3), 0.0f);
    EXPECT_FLOAT_EQ(GraphicsQualityModel::RenderScale(-1), 0.0f);
}

// Plays three sessions on one save, with a different device each time. The saved level wins in
// both later sessions: Low survives a strong device, and High survives a weak one.
TEST_F(GraphicsQualityTest, TheFirstRunChoiceIsMadeOncePerSaveAndThePlayersChoiceKept) {
    SetDevice(2048, 50, 8192);
    auto model = LoadModel();
    EXPECT_EQ(model->Quality(), Level::Low);
    ASSERT_TRUE(model->SaveableData().Save());
    model.reset();
    Restart();

    // A stronger device and a new override do not re-evaluate it.
    SetDevice(8192, 50, 8192);
    Remote().graphicsQualityOverrideAndroid = 2;
    // Clears what the first session applied, so shadows being off afterwards proves that loading a
    // saved level applies it again.
    RenderSettings::Reset();
    auto restored = LoadModel();
    EXPECT_EQ(restored->Quality(), Level::Low);
    EXPECT_TRUE(ShadowsOff());
    restored->SetQualityLevel(Level::High);
    ASSERT_TRUE(restored->SaveableData().Save());
    restored.reset();
    Restart();

    SetDevice(1024, 20, 1024);
    auto again = LoadModel();
    EXPECT_EQ(again->Quality(), Level::High);
    EXPECT_EQ(RenderSettings::QualityLevel(), 2);
    EXPECT_FALSE(ShadowsOff());
}

// The setup flag is saved as done, so the first-run choice is skipped. This device would rate Low,
// so High can only come from how the unknown value 7 is read.
TEST_F(GraphicsQualityTest, ASavedLevelThatNamesNoLevelReadsAsHigh) {
    Brask::ModelDataUpdates values(Brask::DataGroupKey::GraphicsQualityModel, Brask::Version(1, 0));
    values.Add(Brask::SimpleDataKey::GraphicsQualityLevel, 7);
    values.Add(Brask::SimpleDataKey::WasGraphicsQualityInitialSetupDone, true);
    ASSERT_TRUE(Saving().Save(values));
    SetDevice(1024, 20, 1024);
    auto model = LoadModel();
    EXPECT_EQ(model->Quality(), Level::High);
    EXPECT_EQ(RenderSettings::QualityLevel(), 2);
}

TEST_F(GraphicsQualityTest, WithoutRemoteSettingsTheBuiltInThresholdsAndOverrideHold) {
    Remote().graphicsQualityOverrideAndroid = 0;  // not read without the section
    SetDevice(4097, 35, 4096);
    GraphicsQualityModel model(nullptr);
    // The device rates High, so Medium comes from the built-in cap; reading the configured 0 would
    // have given Low.
    EXPECT_EQ(model.InitialLevel(), Level::Medium);
    SetDevice(3072, 35, 4096);
    // The same model follows the changed device figures, so the device level is worked out on each
    // call and not stored at construction.
    EXPECT_EQ(model.DeviceLevel(), Level::Low);
}

}  // namespace GraphicsQualityTestsLocal
