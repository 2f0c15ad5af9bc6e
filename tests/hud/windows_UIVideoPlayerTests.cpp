/*
 * Checks a video area that covers its clip with a still picture until the clip is ready. The
 * fixture writes a template, instantiates it in a test host and keeps pointers to the wrapper, the
 * engine's player and the still. Init chooses the clip and the still and begins preparing, and a
 * later frame starts playback and hides the still. The remaining tests follow that cycle through a
 * change of clip, an application pause and the removal of the component. A separate fixture tests
 * the choice by device model, which needs no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/RegisterHudTypes.h"
#include "hud/windows/UIVideoPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/services/DeviceInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/VideoPlayer.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace UIVideoPlayerTestsLocal {

using Tundralis::UI::UIVideoPlayer;

// A video area as the windows ship it: the player and its raw image on one
// object (play-on-awake authored on), the still on a child.
class UIVideoPlayerTest : public ::testing::Test {
protected:
    // The type registry is global and outlives a test, so types are registered just when they are
    // missing. The template has to be written after that and before LoadTemplate reads it. Its
    // authored clip and play-on-awake flag give the first test something that has to be
    // overridden.
    UIVideoPlayerTest() {
        auto& types = Engine::TypeRegistry::Global();
        if (!types.Contains("Engine.VideoPlayer")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Tundralis.UI.UIVideoPlayer")) Tundralis::UI::RegisterHudTypes(types);
        host.WriteContent("templates/Video.json", R"({"name": "Video", "components": [
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.RawImage"},
            {"$type": "Engine.VideoPlayer", "fields": {"clip": "Videos/Authored", "targetTexture": "UI/Target",
                                                       "playOnAwake": true}},
            {"$type": "Tundralis.UI.UIVideoPlayer", "fields": {"_rawImage": "", "_uiVideoPlayer": "",
                                                                "_placeholderImage": "Still"}}],
            "children": [{"name": "Still", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"}]}]})");
        object = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Video"));
        video = object->GetComponent<UIVideoPlayer>();
        player = object->GetComponent<Engine::VideoPlayer>();
        // The still is found as the first child, so the order of children in the template matters.
        still = object->GetTransform().GetChild(0)->GetGameObject()->GetComponent<Engine::Image>();
    }
    // The device information is shared by the whole process, so it is reset for the tests that
    // follow.
    ~UIVideoPlayerTest() override { Engine::DeviceInfo::Reset(); }

    void Frames(int count) { host.StepFrames(count); }

    Tests::TestHost host;
    Engine::GameObject* object = nullptr;
    UIVideoPlayer* video = nullptr;
    Engine::VideoPlayer* player = nullptr;
    Engine::Image* still = nullptr;
};

TEST_F(UIVideoPlayerTest, TheStillShowsUntilTheClipIsPreparedThenTheSilentClipPlaysOnTheRawImage) {
    ASSERT_NE(video, nullptr);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(still, nullptr);
    // Frames pass before Init, when the authored clip could start by itself; neither playing nor
    // preparing shows that it does not.
    Frames(2);
    EXPECT_FALSE(player->IsPlaying()) << "play-on-awake is turned off";
    EXPECT_FALSE(player->IsPreparing());

    // The last argument asks for the fallback; false lets the clip play. What follows is read
    // before another frame, so Init itself must set the clip, mute it, show the still and begin
    // preparing.
    video->Init("Videos/Furnace", "Videos/FurnaceFirst", false);
    EXPECT_EQ(player->GetClip(), "Videos/Furnace");
    EXPECT_EQ(player->GetAudioOutputMode(), Engine::VideoAudioOutputMode::None);
    EXPECT_EQ(object->GetComponent<Engine::RawImage>()->GetTexture(), "UI/Target");
    EXPECT_EQ(still->GetSprite(), "Videos/FurnaceFirst");
    EXPECT_TRUE(still->IsEnabled());
    EXPECT_TRUE(player->IsPreparing());
    EXPECT_FALSE(player->IsPlaying());

    // One frame is enough here for the preparation to end, and playback starts in that same frame.
    Frames(1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(still->IsEnabled()) << "the still goes once the clip is ready";
}

TEST_F(UIVideoPlayerTest, WithoutAClipOrOnTheFallbackOnlyTheStillShowsAndNothingPlays) {
    video->Init("", "Videos/FurnaceFirst", false);
    Frames(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(still->IsEnabled());

    // A valid clip is given this time, so it is the fallback flag alone that holds playback back.
    video->Init("Videos/Furnace", "Videos/FurnaceFirst", true);
    Frames(3);
    EXPECT_FALSE(player->IsPlaying()) << "the fallback keeps the still";
    EXPECT_TRUE(still->IsEnabled());

    video->Init("", "", false);
    Frames(1);
    EXPECT_FALSE(still->IsEnabled()) << "no still given: none shows";
}

TEST_F(UIVideoPlayerTest, ANewClipWhilePlayingRestartsBehindTheStillUntilItIsPrepared) {
    video->Init("Videos/Furnace", "Videos/FurnaceFirst", false);
    // Ten frames move the playback time above 0; without that, the later check for a time of 0
    // could not show a restart.
    Frames(10);
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_GT(player->GetTime(), 0.0);

    video->Init("Videos/Kitchen", "Videos/KitchenFirst", false);
    // Read before the next frame, so Init itself has to stop the old clip, rewind and bring up the
    // new still.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetTime(), 0.0);
    EXPECT_TRUE(still->IsEnabled());
    EXPECT_EQ(still->GetSprite(), "Videos/KitchenFirst");
    Frames(1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetClip(), "Videos/Kitchen");
    EXPECT_FALSE(still->IsEnabled());
}

TEST_F(UIVideoPlayerTest, BackgroundingPausesAPlayingClipAndComingBackPlaysItFromTheStart) {
    video->Init("Videos/Furnace", "Videos/FurnaceFirst", false);
    Frames(10);
    host.GetRuntime().SendApplicationPause(true);
    // A paused clip reports not playing and paused, which sets it apart from a stopped one.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsPaused());

    // Resuming prepares the clip again instead of continuing it, so it goes through the same still
    // and one-frame wait as a first Init.
    host.GetRuntime().SendApplicationPause(false);
    EXPECT_EQ(player->GetTime(), 0.0) << "restarts from the beginning";
    EXPECT_TRUE(still->IsEnabled()) << "the still covers the restart";
    EXPECT_TRUE(player->IsPreparing());
    Frames(1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(still->IsEnabled());

    // A second resume without a pause in between finds nothing to restart.
    Frames(5);
    // The exact comparison holds because no frame is stepped between the two readings; a restart
    // would have set the time to 0.
    const double playedFor = player->GetTime();
    host.GetRuntime().SendApplicationPause(false);
    EXPECT_EQ(player->GetTime(), playedFor);
}

// Coming back restarts just what the pause interrupted, so a pause with no clip playing must not
// lead to a preparation.
TEST_F(UIVideoPlayerTest, BackgroundingWithNothingPlayingLeavesNothingToResume) {
    video->Init("", "Videos/FurnaceFirst", false);
    host.GetRuntime().SendApplicationPause(true);
    host.GetRuntime().SendApplicationPause(false);
    Frames(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPreparing());
}

TEST_F(UIVideoPlayerTest, DestroyingStopsThePlayerAndLetsGoOfItsClipAndTexture) {
    video->Init("Videos/Furnace", "Videos/FurnaceFirst", false);
    Frames(2);
    // Fetched before the component is destroyed. The game object and its other components stay, so
    // the player and the raw image can still be read afterwards.
    Engine::RawImage* image = object->GetComponent<Engine::RawImage>();
    ASSERT_TRUE(player->IsPlaying());
    Engine::Destroy(video);
    // The clean-up is read after one frame, so the test does not require it to happen inside
    // Destroy.
    Frames(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetClip(), "");
    EXPECT_EQ(image->GetTexture(), "");
    EXPECT_TRUE(player->IsTargetTextureReleased());
}

struct DeviceCase {
    const char* name;
    const char* model;
    bool disable;
};

// Needs no host or template, because the decision is a static function that reads the device
// model.
class UIVideoPlayerDeviceTest : public ::testing::TestWithParam<DeviceCase> {
protected:
    ~UIVideoPlayerDeviceTest() override { Engine::DeviceInfo::Reset(); }
};

TEST_P(UIVideoPlayerDeviceTest, OnlyTheListedModelsTurnTheVideoOff) {
    // The model has to be set before the question is asked; the destructor resets it after each
    // case.
    Engine::DeviceInfo::SetDeviceModel(GetParam().model);
    EXPECT_EQ(UIVideoPlayer::ShouldDisableUiVideo(), GetParam().disable);
}

// The listed models match in upper and lower case, inside a longer name and with blanks around
// them. "cph2001" turns the video off while "CPH2000" does not, so sharing the maker's prefix is
// not enough.
INSTANTIATE_TEST_SUITE_P(Models, UIVideoPlayerDeviceTest,
                         ::testing::Values(DeviceCase{"ListedModel", "CPH1989", true},
                                           DeviceCase{"ListedInsideALongerName", "OPPO cph2021 (Android)", true},
                                           DeviceCase{"ListedWithBlanksAround", "  cph2001 \t", true},
                                           DeviceCase{"LastOfTheList", "cph1911", true},
                                           DeviceCase{"AnotherModelOfTheMaker", "CPH2000", false},
                                           DeviceCase{"NoModelGiven", "", false}),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

}  // namespace UIVideoPlayerTestsLocal
}  // namespace HudTests
