/*
 * Exercises the vibration path in two halves. The first plays presets through HapticModel and the
 * static Vibration facade into a recording service, which shows what the on/off switch and the
 * cooldown let through. The second gives AndroidVibrationService an operating system string and
 * reads back the calls that Engine::Vibrator kept. The facade's switch and service and the
 * vibrator's record are static and shared between tests, so the fixtures put them back before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/Vibrator.h"
#include "sdk/device/AndroidVibrationService.h"
#include "sdk/device/HapticModel.h"
#include "sdk/device/IVibrationService.h"
#include "sdk/device/StandaloneVibrationService.h"
#include "sdk/device/Vibration.h"
#include "tests/sdk/SdkModelsTestSupport.h"

namespace HapticTestsLocal {

using Tundralis::AndroidVibrationService;
using Tundralis::HapticModel;
using Tundralis::Vibration;
using Type = Tundralis::Vibration::Type;
using Call = Engine::Vibrator::Call;

// Stands at the end of the path and keeps the presets in the order they arrive, so an empty list
// means the switch or the cooldown stopped them.
class RecordingService : public Tundralis::IVibrationService {
public:
    void Play(Type type) override { played.push_back(type); }
    std::vector<Type> played;
};

// The switch and the vibrator as at process start, a recording service in place.
class HapticTest : public SdkTests::SdkModelsTest {
protected:
    HapticTest() {
        Vibration::SetEnabled(false);
        Vibration::SetService(&service);
        Engine::Vibrator::Reset();
    }
    // The facade holds a plain pointer to the member below, which dies right after this body, so
    // the pointer has to be taken away here.
    ~HapticTest() override {
        Vibration::SetService(nullptr);
        Vibration::SetEnabled(false);
        Engine::Vibrator::Reset();
    }

    // LoadSync is what carries the saved setting into the static Vibration switch; before it the
    // switch keeps the value the test left. The model reads the clock through the pointer, so a
    // test can move the time afterwards.
    std::unique_ptr<HapticModel> LoadModel() {
        auto model = std::make_unique<HapticModel>(&clock);
        model->LoadSync();
        return model;
    }

    RecordingService service;
    SdkTests::ManualClock clock;
};

TEST_F(HapticTest, VibrationIsOffUntilTheModelLoadsAndThenOnForANewPlayer) {
    // A play with the switch off is dropped, not kept for later: the list checked at the end holds
    // just the two plays made after the load.
    Vibration::Play(Type::Heavy);
    EXPECT_TRUE(service.played.empty());
    auto model = LoadModel();
    EXPECT_TRUE(model->IsHapticEnabled());
    EXPECT_TRUE(Vibration::Enabled());
    model->Play(Type::Heavy);
    // Without an argument the model plays the Light preset.
    model->Play();
    EXPECT_EQ(service.played, (std::vector<Type>{Type::Heavy, Type::Light}));
}

TEST_F(HapticTest, TheSettingIsSavedAndWithItOffNoPresetReachesTheService) {
    auto model = LoadModel();
    model->ToggleHaptic();
    EXPECT_FALSE(Vibration::Enabled());
    model->Play(Type::Success);
    model->PlayWithCooldown(Type::Medium);
    EXPECT_TRUE(service.played.empty());
    // The toggle alone is not relied on to write to disk; the save is made and checked before the
    // model goes away.
    ASSERT_TRUE(model->SaveableData().Save());

    model.reset();
    Restart();
    // The switch is static and outlives the model, so it is set by hand to its value at process
    // start before the second load.
    Vibration::SetEnabled(false);
    auto restored = LoadModel();
    EXPECT_FALSE(restored->IsHapticEnabled());
    EXPECT_FALSE(Vibration::Enabled());
    restored->ToggleHaptic();
    EXPECT_TRUE(Vibration::Enabled());
    restored->Play(Type::Failure);
    EXPECT_EQ(service.played, (std::vector<Type>{Type::Failure}));
}

TEST_F(HapticTest, TheRateLimitedPlayWaitsAFullCooldownOfGameplayTime) {
    struct Case {
        float gap;
        size_t played;
    };
    // The cooldown is 0.15 s and a gap of exactly that length counts as over. In float, 10 + 0.15
    // is stored as about 10.1499996, so a check that subtracts the two times would see slightly
    // less than 0.15 and refuse the play, while a check against the last time plus 0.15 meets it
    // exactly.
    const Case cases[] = {{0.1f, 1}, {0.2f, 2}, {0.15f, 2}, {0.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        service.played.clear();
        // Each case needs its own model, since the clock goes back to 10 and a shared model would
        // still remember a later play from the case before.
        auto model = LoadModel();
        clock.now = 10.0f;
        model->PlayWithCooldown(Type::Medium);
        clock.now += c.gap;
        model->PlayWithCooldown(Type::Medium);
        EXPECT_EQ(service.played.size(), c.played);
    }
}

TEST_F(HapticTest, WhileTheGameplayClockStandsStillNoFurtherRateLimitedPlayFires) {
    auto model = LoadModel();
    clock.now = 3.0f;
    // The first play fires at time 3; the other nineteen see no time pass and are dropped, not
    // queued.
    for (int i = 0; i < 20; ++i) model->PlayWithCooldown(Type::Medium);
    EXPECT_EQ(service.played.size(), 1u);
    clock.now += 0.15f;
    model->PlayWithCooldown(Type::Medium);
    EXPECT_EQ(service.played.size(), 2u);
    // The plain play is never limited.
    model->Play(Type::Light);
    model->Play(Type::Light);
    EXPECT_EQ(service.played.size(), 4u);
}

// ---- the Android service ----

struct ApiLevelCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* operatingSystem;
    // Zero stands for a string from which no level can be read.
    int level;
};

class ApiLevelTest : public ::testing::TestWithParam<ApiLevelCase> {};

// Digits are read from right behind the dash up to the first other character, so "API-26
// (OPR6.170623.013)" gives 26 and the build number has no effect. The static reader and the
// constructor must agree.
TEST_P(ApiLevelTest, TheLevelIsTheNumberAfterTheFirstDash) {
    EXPECT_EQ(AndroidVibrationService::ReadApiLevel(GetParam().operatingSystem), GetParam().level);
    EXPECT_EQ(AndroidVibrationService(GetParam().operatingSystem).ApiLevel(), GetParam().level);
}

// The last three cases give 0 for different reasons: no dash at all, nothing after the dash, and a
// letter where the first digit should be.
INSTANTIATE_TEST_SUITE_P(OperatingSystems, ApiLevelTest,
                         ::testing::Values(ApiLevelCase{"Api26WithBuild", "Android OS 8.0.0 / API-26 (OPR6.170623.013)", 26},
                                           ApiLevelCase{"Api25WithSlashInBuild", "Android OS 7.1.1 / API-25 (NMF26F/4128)", 25},
                                           ApiLevelCase{"Api34", "Android OS 14 / API-34 (UP1A)", 34},
                                           ApiLevelCase{"Api100WithoutVersion", "Android OS / API-100", 100},
                                           ApiLevelCase{"NotAndroid", "Linux (headless)", 0},
                                           ApiLevelCase{"DashWithoutNumber", "Android OS / API-", 0},
                                           ApiLevelCase{"LetterBeforeNumber", "Android OS / API-x26", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class AndroidServiceTest : public ::testing::Test {
protected:
    AndroidServiceTest() { Engine::Vibrator::Reset(); }
    ~AndroidServiceTest() override { Engine::Vibrator::Reset(); }

    // Meant for use after exactly one vibration. The reference points into the vibrator's static
    // record, so it must not be used after the next Reset or Vibrate.
    static const Call& Only() {
        EXPECT_EQ(Engine::Vibrator::Calls().size(), 1u);
        return Engine::Vibrator::Calls().front();
    }
};

// In a waveform the timings alternate between pause and vibration, starting with a pause, and each
// amplitude belongs to the timing at the same index. Success, for example, is no wait, 20 ms at
// 40, 20 ms of rest, then 80 ms at 255.
struct PresetCase {
    Type type;
    std::vector<std::int64_t> timings;
    std::vector<int> amplitudes;
    bool waveform;
};

TEST_F(AndroidServiceTest, FromApiLevel26EveryPresetIsAnEffectWithItsAmplitudes) {
    // The combined presets are chains of the single ones with 20 ms rests between: Success is
    // Light then Heavy, Warning is Heavy then Medium, and Failure is Medium, Medium, Heavy, Light.
    // A change to one single preset therefore touches several rows.
    const PresetCase cases[] = {
        {Type::Light, {20}, {40}, false},
        {Type::Medium, {40}, {120}, false},
        {Type::Heavy, {80}, {255}, false},
        {Type::Selection, {20}, {40}, false},
        {Type::Success, {0, 20, 20, 80}, {0, 40, 0, 255}, true},
        {Type::Warning, {0, 80, 20, 40}, {0, 255, 0, 120}, true},
        {Type::Failure, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}, true},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Engine::Vibrator::Reset();
        AndroidVibrationService service("Android OS 8.0.0 / API-26 (OPR6)");
        service.Play(c.type);
        const Call& call = Only();
        EXPECT_EQ(call.kind, Call::Kind::Effect);
        EXPECT_EQ(call.effect.timings, c.timings);
        EXPECT_EQ(call.effect.amplitudes, c.amplitudes);
        // A repeat index of -1 tells Android to play the effect once.
        EXPECT_EQ(call.effect.repeat, -1);
        EXPECT_EQ(call.effect.createdBy, c.waveform ? "createWaveform" : "createOneShot");
        ASSERT_TRUE(service.LastEffect().has_value());
        EXPECT_EQ(service.LastEffect()->timings, c.timings);
    }
}

// VibrationEffect arrived with API 26, so below it the service falls back to the older calls: a
// bare duration for a single pulse and a timing pattern for a waveform. No effect is built, which
// is why LastEffect stays empty.
TEST_F(AndroidServiceTest, OnApiLevel25OneShotsAreDurationsAndWaveformsIgnoreTheAmplitudes) {
    AndroidVibrationService service("Android OS 7.1.1 / API-25 (NMF26F)");
    service.Play(Type::Heavy);
    service.Play(Type::Warning);
    ASSERT_EQ(Engine::Vibrator::Calls().size(), 2u);
    EXPECT_EQ(Engine::Vibrator::Calls()[0].kind, Call::Kind::Duration);
    EXPECT_EQ(Engine::Vibrator::Calls()[0].milliseconds, 80);
    EXPECT_EQ(Engine::Vibrator::Calls()[1].kind, Call::Kind::Pattern);
    EXPECT_EQ(Engine::Vibrator::Calls()[1].pattern, (std::vector<std::int64_t>{0, 80, 20, 40}));
    EXPECT_EQ(Engine::Vibrator::Calls()[1].repeat, -1);
    EXPECT_FALSE(service.LastEffect().has_value());
}

TEST_F(AndroidServiceTest, ALongSessionKeepsOnlyTheLatestCallsInOrder) {
    Engine::Vibrator* vibrator = Engine::Vibrator::SystemService();
    ASSERT_NE(vibrator, nullptr);
    const auto kept = static_cast<std::int64_t>(Engine::Vibrator::KeptCalls);
    // Each call's duration is its own index, so the durations show which calls survived: of 0 to
    // kept + 9, the calls 10 to kept + 9 remain.
    for (std::int64_t i = 0; i < kept + 10; ++i) vibrator->Vibrate(i);
    ASSERT_EQ(Engine::Vibrator::Calls().size(), Engine::Vibrator::KeptCalls);
    EXPECT_EQ(Engine::Vibrator::Calls().front().milliseconds, 10) << "the ten oldest went";
    EXPECT_EQ(Engine::Vibrator::Calls().back().milliseconds, kept + 9);
}

TEST_F(AndroidServiceTest, NoneAndUnknownValuesPlayNothing) {
    AndroidVibrationService service("Android OS / API-30");
    service.Play(Type::None);
    // A value outside the enum must fall through quietly, without a call or a default preset.
    service.Play(static_cast<Type>(42));
    EXPECT_TRUE(Engine::Vibrator::Calls().empty());
    Tundralis::StandaloneVibrationService standalone;
    standalone.Play(Type::Heavy);
    EXPECT_TRUE(Engine::Vibrator::Calls().empty());
}

TEST_F(AndroidServiceTest, ADeviceWithoutAVibratorLogsAWarningAndSkipsTheVibration) {
    // Has to exist before the plays, as it counts what is logged from here on. The warning comes
    // once per skipped play, for a single pulse and for a waveform alike.
    Engine::LogCapture log;
    Engine::Vibrator::SetAvailable(false);
    AndroidVibrationService service("Android OS / API-30");
    service.Play(Type::Light);
    service.Play(Type::Success);
    EXPECT_TRUE(Engine::Vibrator::Calls().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(AndroidServiceTest, TheFacadeReachesTheAndroidServiceByDefault) {
    // A null service does not silence the facade; it makes it fall back to the Android one. The
    // test also leaves the switch off again, because this fixture does not restore it.
    Vibration::SetService(nullptr);
    Vibration::SetEnabled(true);
    Vibration::Play(Type::Medium);
    Vibration::SetEnabled(false);
    Vibration::Play(Type::Medium);
    EXPECT_EQ(Engine::Vibrator::Calls().size(), 1u);
}

}  // namespace HapticTestsLocal
