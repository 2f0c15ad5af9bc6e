/*
 * Plays scripted camera cutscenes through FocusCameraCutsceneModel and checks which callbacks run,
 * how the zoom is applied and what happens when a segment cannot be focused. A test places targets
 * by id, adds a scenario to the settings, then starts it with a map of callbacks keyed by segment
 * position and a final callback. The cutscene model drives the gameplay camera model of the
 * fixture, so time has to be stepped for the segments to advance. The strings gathered in called
 * record the order of the callbacks.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/world/camera_fixture.h"
#include "world/camera/FocusCameraCutsceneModel.h"
#include "world/camera/FocusCameraCutsceneSettings.h"
#include "world/camera/FocusableTarget.h"
#include "world/camera/IFocusableTarget.h"

namespace FocusCameraCutsceneTestsLocal {

using namespace CameraTests;
using Tundralis::Gameplay::FocusCameraCutsceneModel;
using Tundralis::Gameplay::FocusableTarget;
using Tundralis::Gameplay::FocusCameraCutsceneScenarioData;
using Tundralis::Gameplay::FocusCameraCutsceneSegmentData;
using Tundralis::Gameplay::FocusCameraCutsceneSettings;
using Strings = std::vector<std::string>;

class CutsceneTest : public ::testing::Test {
protected:
    // The model gets the address of the settings, so scenarios added later in a test body are
    // found when they are played.
    CutsceneTest() { cutscene = std::make_unique<FocusCameraCutsceneModel>(*f.model, &settings); }

    // A target framed at its own object, live once its object is active.
    FocusableTarget* MakeTarget(const std::string& id, glm::vec3 position) {
        auto* object = Engine::GameObject::Create(id);
        // Inactive while the id is set, so the target goes live with its id already in place.
        object->SetActive(false);
        object->GetTransform().SetPosition(position);
        auto* target = object->AddComponent<FocusableTarget>();
        target->Setup(SerializableGuid(id), &object->GetTransform());
        object->SetActive(true);
        return target;
    }
    static FocusCameraCutsceneSegmentData Segment(const std::string& id, float zoom = 1.0f) {
        FocusCameraCutsceneSegmentData segment;
        segment.TargetGuid = id;
        segment.ZoomValue = zoom;
        segment.TrackedObjectOffset = {0, 1, 0};
        return segment;
    }
    // Offers keys 0 to 2, one for each segment of the longest scenario used here; a test with
    // fewer segments leaves the rest unused.
    std::map<int, FocusCameraCutsceneModel::Callback> Keys() {
        std::map<int, FocusCameraCutsceneModel::Callback> keys;
        for (int i = 0; i < 3; ++i) keys[i] = [this, i] { called.push_back("key " + std::to_string(i)); };
        return keys;
    }

    CameraFixture f;
    FocusCameraCutsceneSettings settings;
    // Declared after the fixture and the settings it depends on, so it is destroyed before them.
    std::unique_ptr<FocusCameraCutsceneModel> cutscene;
    Strings called;
};

// The middle segment has no target. The third still reports key 2, not key 1, because keys follow
// the authored index and not the count of segments played.
TEST_F(CutsceneTest, CallbackKeysAreAuthoredPositionsSoAMissingTargetSkipsItsKey) {
    MakeTarget("first", {5, 0, 0});
    MakeTarget("third", {0, 0, 5});
    settings.Add("scenario", FocusCameraCutsceneScenarioData{{Segment("first", 2.0f), Segment("missing"), Segment("third")}});
    cutscene->PlayScenario("scenario", Keys(), [this] { called.push_back("ended"); });
    EXPECT_FLOAT_EQ(f.focus->Framing().cameraDistance, 6.0f);  // zoom 2 halves the distance
    f.RunUntil("UnFocus");
    // The halved distance does not outlast its segment: a zoom of 1 gives 12 again.
    EXPECT_FLOAT_EQ(f.focus->Framing().cameraDistance, 12.0f);
    // The step limit turns a scenario that does not end into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 2000 && cutscene->IsPlaying(); ++i) f.Step();
    EXPECT_EQ(called, (Strings{"key 0", "key 2", "ended"}));
    f.Run(1.05f);  // the offset tweens back over 1 s
    EXPECT_NEAR(glm::length(f.focus->Framing().trackedObjectOffset), 0.0f, 1e-4f);
}

TEST_F(CutsceneTest, RefusedSegmentIsSkippedAtOnceAndItsHandlersCatchNothingLater) {
    MakeTarget("first", {5, 0, 0});
    MakeTarget("second", {0, 0, 5});
    settings.Add("scenario", FocusCameraCutsceneScenarioData{{Segment("first"), Segment("second")}});
    // With focusing blocked, both segments are refused inside PlayScenario, so the end callback
    // has run before it returns and no key callback has.
    f.model->BlockFocusObject();
    cutscene->PlayScenario("scenario", Keys(), [this] { called.push_back("ended"); });
    EXPECT_EQ(called, Strings{"ended"});
    EXPECT_FALSE(cutscene->IsPlaying());

    // Another feature's focus later does not reach the scenario's callbacks.
    f.model->UnblockFocusObject();
    // Runs an unrelated focus to its end. Handlers left subscribed by the refused segments would
    // add a key to called here.
    f.model->FocusObject(CameraFixture::List({f.MakeTarget("Other", {3, 0, 0})}), false, false);
    f.RunUntil("UnFocus");
    EXPECT_EQ(called, Strings{"ended"});
}

TEST_F(CutsceneTest, MissingScenarioLogsItsErrorAndStartsNothing) {
    Engine::LogCapture log;
    cutscene->PlayScenario("nope", Keys(), [this] { called.push_back("ended"); });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "There are no settings in FocusCameraCutsceneSettings scriptable for guid nope"));
    // Even the end callback stays silent: an unknown scenario counts as not started, not as
    // finished.
    EXPECT_EQ(called, Strings{});
    EXPECT_FALSE(f.model->IsFocusing());
}

}  // namespace FocusCameraCutsceneTestsLocal
