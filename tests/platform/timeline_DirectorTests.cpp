/*
 * Plays timelines through a PlayableDirector in a test host and checks what happens on each 0.1 s
 * frame. The fixture writes a scene with a bound door and a custom clip, loads it and steps the
 * host; the clip's behaviours append to one shared list, which the tests compare with the expected
 * calls. Signal tests add markers in code and listen through a receiver component. The
 * TimelineAsset tests need no director: they check durations, track order and cloning on the asset
 * itself.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/timeline/PlayableAsset.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/RegisterPlatformTimelineTypes.h"
#include "platform/timeline/SignalTrack.h"
#include "platform/timeline/TimelineAsset.h"
#include "tests/support/TestHost.h"

namespace DirectorTestsLocal {

using Engine::PlayableDirector;
using Engine::TimelineAsset;
using Engine::TimelineClip;

// Writes what a clip's behaviour is told, as "<clip>:<call>".
std::vector<std::string> calls;

// The director creates and holds these objects, so they report through the namespace-level list
// instead of being asked by the test.
class RecordingBehaviour : public Engine::PlayableBehaviour {
public:
    explicit RecordingBehaviour(std::string name) : _name(std::move(name)) {}
    void OnBehaviourPlay() override { calls.push_back(_name + ":play"); }
    void ProcessFrame(double) override { calls.push_back(_name + ":frame"); }
    void OnBehaviourPause() override { calls.push_back(_name + ":pause"); }

private:
    std::string _name;
};

// The label read from content becomes the name of each behaviour made, and the counter shows how
// often the director asked for one.
class RecordingClip : public Engine::PlayableAsset {
public:
    ENGINE_CLASS(RecordingClip, PlayableAsset)
    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(PlayableDirector&) override {
        ++made;
        return std::make_unique<RecordingBehaviour>(label);
    }
    void ReadFields(Engine::FieldReader& fields) override { label = fields.String("label"); }
    std::string label;
    int made = 0;
};

class TimelineDirector : public ::testing::Test {
protected:
    TimelineDirector() {
        // The list outlives each fixture, so entries from an earlier test would otherwise appear
        // in this one.
        calls.clear();
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformTimelineTypes(types);
        // The registry is global and keeps its types between tests, so the clip type is registered
        // just the first time.
        if (!types.Contains("Tests.RecordingClip")) types.Register<RecordingClip>("Tests.RecordingClip");
    }

    // A 1 s timeline: a door shown from 0.2 to 0.6 inside a group, and a
    // custom clip "light" from 0.3 to 0.5; frames of 0.1 s.
    PlayableDirector* LoadDoorScene() {
        // The binding finds its track by the names of the group and the track joined with a slash.
        // Tests rely on the order here: root track 0 is the Props group and root track 1 is
        // Lights. The door starts inactive, so seeing it active proves that the track acted.
        host.WriteContent("scenes/Shed.json", R"({"objects": [
          {"name": "Door", "active": false},
          {"name": "Cinematic", "components": [{"$type": "Engine.PlayableDirector", "fields": {
            "timeline": {"name": "ShedIntro", "duration": 1.0, "tracks": [
              {"$type": "Engine.GroupTrack", "name": "Props", "children": [
                {"$type": "Engine.ActivationTrack", "name": "DoorShown", "clips": [{"start": 0.2, "duration": 0.4}]}]},
              {"$type": "Engine.PlayableTrack", "name": "Lights", "clips": [
                {"start": 0.3, "duration": 0.2, "asset": {"$type": "Tests.RecordingClip", "label": "light"}}]}]},
            "bindings": [{"track": "Props/DoorShown", "object": "Door"}]}}]}]})");
        host.GetRuntime().LoadScene("Shed");
        auto directors = host.GetRuntime().FindObjectsOfType<PlayableDirector>(true);
        // Null means that the scene gave no director; most tests assert on this before they go on.
        return directors.empty() ? nullptr : directors.front();
    }

    void Frames(int count) { host.StepFrames(count, 0.1f); }

    Tests::TestHost host;
    // A reference, so it shows entries added after the fixture was built.
    const std::vector<std::string>& log = calls;
};

TEST_F(TimelineDirector, ANestedActivationTrackShowsItsBoundObjectDuringItsClipAndTheEndStopsOnce) {
    PlayableDirector* director = LoadDoorScene();
    ASSERT_NE(director, nullptr);
    ASSERT_EQ(director->GetPlayableAsset()->GetRootTracks().size(), 2u);
    const auto& group = director->GetPlayableAsset()->GetRootTracks()[0];
    Engine::GameObject* bound = dynamic_cast<Engine::GameObject*>(director->GetGenericBinding(group->GetChildTracks()[0].get()));
    ASSERT_NE(bound, nullptr) << "the authored binding names the nested track by its name path";
    EXPECT_EQ(bound->GetName(), "Door");
    int stopped = 0;
    director->Stopped.Subscribe([&](PlayableDirector*) { ++stopped; });
    director->Play();
    std::vector<bool> shown;
    for (int i = 0; i < 11; ++i) {
        Frames(1);
        shown.push_back(bound->IsActiveSelf());
    }
    // The first frame shows time 0 and each later one is 0.1 s on. The third frame is thus at 0.2,
    // where the clip starts, and the seventh at 0.6, where it has ended. The eleventh reaches 1.0
    // and ends the playback.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, true, true, false, false, false, false, false}));
    EXPECT_EQ(stopped, 1) << "the playback ends once the playhead passes the timeline's end";
    EXPECT_EQ(director->GetState(), PlayableDirector::PlayState::Paused);
    director->Stop();
    Frames(3);
    EXPECT_EQ(stopped, 1) << "stopping a stopped director raises nothing";
}

TEST_F(TimelineDirector, ACustomClipIsPlayedProcessedEachFrameAndPausedWhenThePlayheadLeavesIt) {
    PlayableDirector* director = LoadDoorScene();
    ASSERT_NE(director, nullptr);
    director->Play();
    Frames(7);
    // The light clip covers 0.3 to 0.5: the frames at 0.3 and 0.4 are processed, and the one at
    // 0.5 pauses it. The end of a clip does not belong to it.
    EXPECT_EQ(log, (std::vector<std::string>{"light:play", "light:frame", "light:frame", "light:pause"}));
}

TEST_F(TimelineDirector, StopAndDeactivationPauseAPlayingClipAndEndThePlaybackOnce) {
    PlayableDirector* director = LoadDoorScene();
    ASSERT_NE(director, nullptr);
    int stopped = 0;
    director->Stopped.Subscribe([&](PlayableDirector*) { ++stopped; });
    director->Play();
    // Five frames bring the playhead to 0.4, inside the light clip, so that stopping has a playing
    // behaviour to pause.
    Frames(5);
    director->Stop();
    EXPECT_EQ(log.back(), "light:pause");
    EXPECT_EQ(stopped, 1);
    // Stop also rewinds and drops the graph, so the next Play starts from 0 and five frames again
    // end inside the clip.
    EXPECT_EQ(director->GetTime(), 0.0);
    EXPECT_FALSE(director->IsGraphValid());

    director->Play();
    Frames(5);
    director->GetGameObject()->SetActive(false);
    EXPECT_EQ(stopped, 2) << "a deactivated director ends its playback";
    EXPECT_EQ(log.back(), "light:pause");
    director->GetGameObject()->SetActive(true);
    Frames(10);
    EXPECT_EQ(stopped, 2) << "it does not resume by itself";
}

TEST_F(TimelineDirector, RebuildingTheGraphMakesNewBehavioursAndEvaluateAppliesTheCurrentTimeWithoutPlaying) {
    PlayableDirector* director = LoadDoorScene();
    ASSERT_NE(director, nullptr);
    // Reaches the clip asset itself, the first on the Lights track, to read how many behaviours it
    // has made.
    auto* clip = dynamic_cast<RecordingClip*>(director->GetPlayableAsset()->GetRootTracks()[1]->GetClips()[0].asset.get());
    ASSERT_NE(clip, nullptr);
    director->RebuildGraph();
    director->RebuildGraph();
    // One behaviour for each rebuild. Evaluate below then uses the graph that is already there.
    EXPECT_EQ(clip->made, 2);
    const auto& group = director->GetPlayableAsset()->GetRootTracks()[0];
    auto* bound = dynamic_cast<Engine::GameObject*>(director->GetGenericBinding(group->GetChildTracks()[0].get()));
    // 0.4 lies inside both the door's clip and the light clip, so a single Evaluate shows the
    // effect of both.
    director->SetTime(0.4);
    director->Evaluate();
    EXPECT_TRUE(bound->IsActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"light:play", "light:frame"}));
    EXPECT_EQ(director->GetState(), PlayableDirector::PlayState::Paused);
    Frames(3);
    EXPECT_EQ(director->GetTime(), 0.4) << "evaluating does not start the clock";
}

TEST_F(TimelineDirector, AnUnknownTrackKindFailsTheReadNamingIt) {
    host.WriteContent("scenes/Bad.json", R"({"objects": [{"name": "Cinematic", "components": [
      {"$type": "Engine.PlayableDirector", "fields": {"timeline": {"tracks": [{"$type": "Engine.NoSuchTrack"}]}}}]}]})");
    try {
        host.GetRuntime().LoadScene("Bad");
        // FAIL leaves the test if loading succeeds. An exception of another type is not caught
        // here and fails the test as well.
        FAIL() << "the read must fail";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("$type"), std::string::npos) << error.what();
    }
}

TEST(TimelineAsset, ItsLengthIsTheAuthoredOneElseTheEndOfItsLastClipAndTracksListParentsFirst) {
    TimelineAsset timeline;
    auto* group = timeline.AddRootTrack(std::make_unique<Engine::GroupTrack>());
    auto* inner = group->AddChild(std::make_unique<Engine::AnimationTrack>());
    inner->AddClip(TimelineClip{"walk", 1.0, 2.5, "Walk", nullptr});
    auto* second = timeline.AddRootTrack(std::make_unique<Engine::ActivationTrack>());
    second->AddClip(TimelineClip{"", 0.0, 1.0, "", nullptr});
    // Without a set duration the latest clip end counts: walk ends at 1.0 + 2.5 = 3.5, the other
    // clip at 1.0.
    EXPECT_DOUBLE_EQ(timeline.GetDuration(), 3.5);
    timeline.SetDuration(2.0);
    // A set duration wins even when it is shorter than the clips.
    EXPECT_DOUBLE_EQ(timeline.GetDuration(), 2.0);
    // The order is depth first: the group's child comes before the second root track. The timeline
    // owns the tracks, so these raw pointers are valid only while it lives.
    EXPECT_EQ(timeline.GetOutputTracks(), (std::vector<Engine::TrackAsset*>{group, inner, second}));
    EXPECT_EQ(inner->GetParent(), group);
}

// Records each signal it hears with the director's time.
class SignalReceiver : public Engine::Component, public Engine::INotificationReceiver {
public:
    // The three lists grow together, so one index describes one notification. The time is recorded
    // before the optional Stop, which would rewind the director to 0. The marker must carry a
    // signal, since it is used without a check.
    void OnNotify(PlayableDirector& origin, const Engine::SignalEmitter& marker, Engine::Object* context) override {
        heard.push_back(marker.signal->GetName());
        times.push_back(origin.GetTime());
        contexts.push_back(context);
        if (stopOnHear) origin.Stop();
    }
    std::vector<std::string> heard;
    std::vector<double> times;
    std::vector<Engine::Object*> contexts;
    bool stopOnHear = false;
};

TEST_F(TimelineDirector, SignalMarkersNotifyTheBoundReceiverAsThePlayheadPassesThemAndTheEndStillFires) {
    PlayableDirector* director = LoadDoorScene();
    ASSERT_NE(director, nullptr);
    // AddRootTrack returns the base type; the cast is valid because the track handed over on the
    // next line is a SignalTrack.
    auto* track = static_cast<Engine::SignalTrack*>(
        director->GetPlayableAsset()->AddRootTrack(std::make_unique<Engine::SignalTrack>()));
    auto start = std::make_shared<Engine::SignalAsset>("Start");
    auto middle = std::make_shared<Engine::SignalAsset>("Middle");
    auto end = std::make_shared<Engine::SignalAsset>("End");
    track->CreateMarker(0.0, start, false, true);
    // 0.45 falls between the frames at 0.4 and 0.5, so it is heard only if the whole interval
    // between two frames is searched.
    track->CreateMarker(0.45, middle, false, true);
    track->CreateMarker(1.0 - 0.0001, end, false, true);
    auto* receiver = Engine::GameObject::Create("Receiver")->AddComponent<SignalReceiver>();
    // The binding is set before Play, so the marker at time 0 already has a receiver.
    director->SetGenericBinding(track, receiver);

    director->Play();
    Frames(12);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"Start", "Middle", "End"}))
        << "a marker just before the end fires although no frame lands on it";
    ASSERT_EQ(receiver->contexts.size(), 3u);
    EXPECT_EQ(receiver->contexts[0], director);

    // A playback that starts past a marker skips it unless it is retroactive.
    receiver->heard.clear();
    // The third argument makes this marker retroactive. Starting from 0.5, it is still heard
    // although 0.1 has passed, while Start at 0 and Middle at 0.45 are skipped.
    track->CreateMarker(0.1, std::make_shared<Engine::SignalAsset>("Late"), true, true);
    director->SetTime(0.5);
    director->Play();
    // The first frame is at 0.5 and the sixth at 1.0, so eight frames run past the end.
    Frames(8);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"Late", "End"}));
}

TEST_F(TimelineDirector, AReceiverMayStopTheDirectorWhileItIsNotified) {
    PlayableDirector* director = LoadDoorScene();
    auto* track = static_cast<Engine::SignalTrack*>(
        director->GetPlayableAsset()->AddRootTrack(std::make_unique<Engine::SignalTrack>()));
    // Both markers share one time, so they fall into the same pass and the first notification
    // stops the director before the second is sent.
    track->CreateMarker(0.2, std::make_shared<Engine::SignalAsset>("Cut"), false, true);
    track->CreateMarker(0.2, std::make_shared<Engine::SignalAsset>("Also"), false, true);
    auto* receiver = Engine::GameObject::Create("Receiver")->AddComponent<SignalReceiver>();
    receiver->stopOnHear = true;
    director->SetGenericBinding(track, receiver);
    int stopped = 0;
    director->Stopped.Subscribe([&](PlayableDirector*) { ++stopped; });
    director->Play();
    Frames(6);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"Cut", "Also"})) << "the pass's notifications all go out";
    // The receiver calls Stop for both signals, but the second call finds the director already
    // stopped and raises no event.
    EXPECT_EQ(stopped, 1);
}

TEST(TimelineAsset, ACloneCopiesTheTracksOfTheirKindsWithTheirMarkersAndLeavesTheOriginalAlone) {
    // This test does not use the fixture, so it registers the track types itself.
    Engine::RegisterPlatformTimelineTypes(Engine::TypeRegistry::Global());
    TimelineAsset original;
    original.SetName("Intro");
    auto* group = original.AddRootTrack(std::make_unique<Engine::GroupTrack>());
    group->SetName("Props");
    group->AddChild(std::make_unique<Engine::ActivationTrack>())->AddClip(TimelineClip{"door", 0.2, 0.4, "", nullptr});
    auto* signals = static_cast<Engine::SignalTrack*>(original.AddRootTrack(std::make_unique<Engine::SignalTrack>()));
    signals->CreateMarker(0.5, std::make_shared<Engine::SignalAsset>("Go"), false, true);

    std::shared_ptr<TimelineAsset> copy = original.Clone("Intro (Runtime)");
    EXPECT_EQ(copy->GetName(), "Intro (Runtime)");
    ASSERT_EQ(copy->GetRootTracks().size(), 2u);
    ASSERT_EQ(copy->GetRootTracks()[0]->GetChildTracks().size(), 1u);
    EXPECT_NE(dynamic_cast<Engine::ActivationTrack*>(copy->GetRootTracks()[0]->GetChildTracks()[0].get()), nullptr);
    // The copied child must point to the copied group; a parent pointer carried over unchanged
    // would lead back into the original's tracks.
    EXPECT_EQ(copy->GetRootTracks()[0]->GetChildTracks()[0]->GetParent(), copy->GetRootTracks()[0].get());
    auto* copied = dynamic_cast<Engine::SignalTrack*>(copy->GetRootTracks()[1].get());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->GetMarkers().size(), 1u);
    // No duration was set, so the copy works it out from the door clip it received: 0.2 + 0.4 =
    // 0.6.
    EXPECT_DOUBLE_EQ(copy->GetDuration(), 0.6);

    copied->CreateMarker(0.9, std::make_shared<Engine::SignalAsset>("More"), false, true);
    EXPECT_EQ(signals->GetMarkers().size(), 1u) << "the copy's markers are its own";
}

}  // namespace DirectorTestsLocal
