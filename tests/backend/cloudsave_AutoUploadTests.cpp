/*
 * Checks when cloud uploads start by themselves: at a fixed interval, after a purchase, and when
 * the expedition goal changes. The models get a fake service that records each upload, while the
 * tests step frames or raise the events that should trigger one. Failures must reach the log
 * without stopping later uploads, and a disposed model must start no more.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/cloudsave/CloudSaveAutoUploadModel.h"
#include "expeditions/IExpeditionGoalChanges.h"
#include "spine/root/Game.h"
#include "tests/backend/cloudsave_FakeService.h"
#include "tests/backend/cloudsave_RunFixture.h"
#include "tests/support/TestHost.h"

namespace CloudSaveTests {
namespace AutoUploadTestsLocal {

using Tundralis::CloudSave::CloudSaveAutoUploadModel;
using Tundralis::CloudSave::ExpeditionCloudUploadModel;

class AutoUploadTest : public ::testing::Test {
protected:
    // Turns seconds into whole frames at 90 a second; the added 0.5 rounds to the nearest frame.
    // For example, 9.9 seconds gives 891 frames and 0.2 gives 18.
    void Seconds(float seconds) { host.StepFrames(static_cast<int>(seconds * 90.0f + 0.5f)); }

    Tests::TestHost host;
    FakeCloudService service;
    FakeStore store;
};

// With an interval of 10 seconds the checks fall at about 9.9, 10.1, 20.1, 30.1 and 40.1 seconds,
// a little to one side of each due time, so a frame of drift does not matter. The fake records a
// call before it throws, which is why the two refused uploads bring the count to 4.
TEST_F(AutoUploadTest, TheFirstPeriodicUploadComesOneIntervalOfRealTimeLaterAndEachNextAfterThat) {
    CloudSaveAutoUploadModel model(&service, &store, 10.0f);
    Tundralis::Game::Pause(true);
    Seconds(9.9f);
    EXPECT_EQ(service.Count("UploadAsync(true)"), 0);
    Seconds(0.2f);
    EXPECT_EQ(service.Count("UploadAsync(true)"), 1) << "real time: it runs on during pause";
    Seconds(10.0f);
    EXPECT_EQ(service.Count("UploadAsync(true)"), 2);
    Tundralis::Game::Pause(false);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Info, "Cloud auto-save successfully invoked with 10 seconds delay"));
    service.failUpload = true;
    Seconds(10.0f);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(
        Engine::LogLevel::Warning, "Cloud auto-save failed to be invoked with message : the back end refused the write"));
    Seconds(10.0f);
    EXPECT_EQ(service.Count("UploadAsync(true)"), 4) << "a failure does not stop the loop";
    model.Dispose();
    // Long enough for three more uploads if the loop were still running.
    Seconds(30.0f);
    EXPECT_EQ(service.Count("UploadAsync(true)"), 4);
}

// A service that answers refusals instead of throwing them.
class RefusingService : public FakeCloudService {
public:
    // Null means the upload went through; otherwise this is the reason that ends up in the
    // warning.
    const char* refusal = nullptr;
    Engine::Task<const char*> TryUploadAsync() override {
        calls.push_back("TryUploadAsync");
        co_return refusal;
    }
};

TEST_F(AutoUploadTest, AnAnsweredRefusalIsLoggedAsTheThrownOneWasAndTheLoopGoesOn) {
    RefusingService refusing;
    CloudSaveAutoUploadModel model(&refusing, &store, 10.0f);
    refusing.refusal = "Cannot upload save data. User is not logged in.";
    // Covers two uploads, at 10 and 20 seconds. The next two stretches of 10 seconds hold one
    // each, which makes four calls: three refused and one accepted.
    Seconds(20.05f);
    refusing.refusal = "Cannot upload save data. Conflicts are not resolved.";
    Seconds(10.0f);
    refusing.refusal = nullptr;
    Seconds(10.0f);
    EXPECT_EQ(refusing.Count("TryUploadAsync"), 4);
    // The loop asks through TryUploadAsync, so once that is overridden no throwing upload is made.
    EXPECT_EQ(refusing.Count("UploadAsync(true)"), 0);
    const std::vector<std::string> warnings = host.GetLog().Messages(Engine::LogLevel::Warning);
    // The same refusal twice in a row gives two warnings; repeats are not merged.
    const std::vector<std::string> expected{
        "Cloud auto-save failed to be invoked with message : Cannot upload save data. User is not logged in.",
        "Cloud auto-save failed to be invoked with message : Cannot upload save data. User is not logged in.",
        "Cloud auto-save failed to be invoked with message : Cannot upload save data. Conflicts are not resolved."};
    EXPECT_EQ(warnings, expected);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Info, "Cloud auto-save successfully invoked with 10 seconds delay"));
    model.Dispose();
}

TEST_F(AutoUploadTest, EveryFinalisedPurchaseStartsAQuietUpload) {
    // The long interval keeps the periodic upload out of the few frames stepped here.
    CloudSaveAutoUploadModel model(&service, &store, 300.0f);
    store.Buy(Tundralis::StoreProductType::NonConsumable);
    store.Buy(Tundralis::StoreProductType::Consumable);
    host.StepFrames(2);
    EXPECT_EQ(service.Count("UploadAsync(false)"), 2);
    model.Dispose();
    store.Buy(Tundralis::StoreProductType::Consumable);
    EXPECT_EQ(service.Count("UploadAsync(false)"), 2);
}

// Lets the test raise the goal event by hand, with no expedition behind it.
class GoalChanges : public Tundralis::Gameplay::Expeditions::IExpeditionGoalChanges {
public:
    Engine::Event<const std::shared_ptr<Tundralis::Gameplay::ExpeditionTaskGoalViewModel>&> changed;
    Engine::Event<const std::shared_ptr<Tundralis::Gameplay::ExpeditionTaskGoalViewModel>&>& GoalViewModelChangedEvent()
        override {
        return changed;
    }
};

TEST_F(AutoUploadTest, EveryChangeOfTheShownExpeditionGoalStartsOneUploadAndARejectionIsReported) {
    GoalChanges goals;
    ExpeditionCloudUploadModel model(&goals, &service);
    // A null view model is enough, as the upload depends on the event being raised and not on the
    // goal it carries. Two raises before any frame still give two uploads.
    goals.changed.Raise(nullptr);
    goals.changed.Raise(nullptr);
    host.StepFrames(2);
    EXPECT_EQ(service.Count("UploadAsync(false)"), 2);
    service.failUpload = true;
    goals.changed.Raise(nullptr);
    host.StepFrames(2);
    // This upload is logged as an error when it fails, while the periodic one gives a warning.
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Goal-change cloud upload failed."));
    model.Dispose();
    goals.changed.Raise(nullptr);
    // The third call is the failed one; the raise after Dispose adds nothing.
    EXPECT_EQ(service.Count("UploadAsync(false)"), 3);
}

}  // namespace AutoUploadTestsLocal
}  // namespace CloudSaveTests
