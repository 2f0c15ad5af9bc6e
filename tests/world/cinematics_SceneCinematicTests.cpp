/*
 * Tests how a scene cinematic ties timeline tracks to scene objects: injected references are
 * matched to tracks by identifier, bound on the director when playing starts, and evaluated once
 * so the first frame is already right. One fixture builds the timeline in code and another loads
 * it from a scene document, which also covers registration and the reading of ids. The cinematic
 * must be set up before its object wakes, and references must be injected before it plays. The
 * last fixture runs roof clips against a real material modifier.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/timeline/RegisterPlatformTimelineTypes.h"
#include "world/cinematics/CinematicObjectSceneReferenceDatas.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"
#include "world/cinematics/ActivationTrackWithIdentifier.h"
#include "world/cinematics/AnimationTrackWithIdentifier.h"
#include "world/cinematics/RoofVisibilityAsset.h"
#include "world/cinematics/RoofVisibilityTrack.h"
#include "world/cinematics/SceneCinematic.h"
#include "world/cinematics/TimelineTrackUtility.h"
#include "world/zones/ModifyingZoneModifierRenderers.h"

namespace SceneCinematicTestsLocal {

using Tundralis::SceneObjectsRegistry;
using Tundralis::Gameplay::ActivationTrackWithIdentifier;
using Tundralis::Gameplay::AnimationTrackWithIdentifier;
using Tundralis::Gameplay::CinematicObjectSceneReferenceData;
using Tundralis::Gameplay::SceneCinematic;
using Tundralis::Gameplay::TimelineTrackUtility;

// Track identifiers are GUIDs.
const std::string GateId = "6f1c0a52-3d1e-4b7a-9c11-0000000000a1";
const std::string DriverId = "6f1c0a52-3d1e-4b7a-9c11-0000000000a2";
const std::string FlagId = "6f1c0a52-3d1e-4b7a-9c11-0000000000a3";
// No track in the timeline carries this id; it is there for the lookup that fails.
const std::string TowerId = "6f1c0a52-3d1e-4b7a-9c11-0000000000a4";
// The id of the cinematic itself, under which it is registered, and not of a track.
const std::string ConvoyId = "6f1c0a52-3d1e-4b7a-9c11-0000000000c1";

// The clip covers start to start plus duration, so (0.0, 1.0) keeps the bound object active for
// the first second. The caller owns the track until it is added to a timeline or group.
std::unique_ptr<ActivationTrackWithIdentifier> Activation(const std::string& id, double start, double duration) {
    auto track = std::make_unique<ActivationTrackWithIdentifier>();
    track->SetTrackId(id);
    track->SetName("activation " + id);
    track->AddClip(Engine::TimelineClip{"", start, duration, "", nullptr});
    return track;
}

// A 2 s timeline "Convoy": Crates/Inner/"gate" (two groups deep), a root
// animation track "driver", a second "gate" after the groups and "flag".
std::shared_ptr<Engine::TimelineAsset> ConvoyTimeline() {
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->SetName("Convoy");
    timeline->SetDuration(2.0);
    // The root order is relied on by Track(): 0 is the groups, 1 the driver, 2 the second gate and
    // 3 the flag. The timeline owns the tracks, and the returned pointers serve only to add
    // children.
    auto* crates = timeline->AddRootTrack(std::make_unique<Engine::GroupTrack>());
    auto* inner = crates->AddChild(std::make_unique<Engine::GroupTrack>());
    inner->AddChild(Activation(GateId, 0.0, 1.0));
    auto driver = std::make_unique<AnimationTrackWithIdentifier>();
    driver->SetTrackId(DriverId);
    driver->AddClip(Engine::TimelineClip{"", 0.0, 2.0, "Drive", nullptr});
    timeline->AddRootTrack(std::move(driver));
    // Shares its identifier with the nested track on purpose, to show which of the two a lookup
    // finds.
    timeline->AddRootTrack(Activation(GateId, 0.0, 2.0));
    timeline->AddRootTrack(Activation(FlagId, 0.0, 2.0));
    return timeline;
}

class SceneCinematicTest : public ::testing::Test {
protected:
    SceneCinematicTest() {
        SceneObjectsRegistry::Clear();
        gate = Engine::GameObject::Create("Gate");
        truck = Engine::GameObject::Create("Truck");
        flag = Engine::GameObject::Create("Flag");
        // Start inactive, so finding one active later proves that a bound track switched it on.
        for (Engine::GameObject* object : {gate, truck, flag}) object->SetActive(false);
        // Built asleep, as a scene document would be, so the authored fields are in before Awake.
        auto* object = Engine::GameObject::Create("ConvoyCinematic");
        object->SetActive(false);
        director = object->AddComponent<Engine::PlayableDirector>();
        director->SetPlayableAsset(ConvoyTimeline());
        cinematic = object->AddComponent<SceneCinematic>();
        // The last argument asks for manual initialisation, so waking the object below does not
        // register the cinematic; a test calls Init itself when it needs that.
        cinematic->Setup(ConvoyId, director, true);
        object->SetActive(true);
    }
    // The registry outlives the test, so entries for this host's objects must not stay in it.
    ~SceneCinematicTest() override { SceneObjectsRegistry::Clear(); }

    // The tests use this index for the driver (1), the second gate (2) and the flag (3).
    Engine::TrackAsset* Track(size_t root) const { return director->GetPlayableAsset()->GetRootTracks()[root].get(); }
    // Goes through the two groups: the first child of root 0, then the first child of that.
    Engine::TrackAsset* NestedGate() const { return Track(0)->GetChildTracks()[0]->GetChildTracks()[0].get(); }

    // Declared first so that it exists before the constructor creates any objects; the pointers
    // below do not own what they point to.
    Tests::TestHost host;
    Engine::GameObject* gate = nullptr;
    Engine::GameObject* truck = nullptr;
    Engine::GameObject* flag = nullptr;
    Engine::PlayableDirector* director = nullptr;
    SceneCinematic* cinematic = nullptr;
};

TEST_F(SceneCinematicTest, ReferencesBindTheFirstTrackOfTheirIdDepthFirstAndTakeTheFirstFrameBeforePlaying) {
    // Init hides the cinematic's object, which gives the check that playing activates it something
    // to prove.
    cinematic->Init();
    cinematic->InjectCinematcReferences({{GateId, gate}, {DriverId, truck}, {FlagId, flag}});
    cinematic->PlayCinematic();
    EXPECT_TRUE(director->GetGameObject()->IsActiveSelf()) << "playing activates the director's object";
    EXPECT_EQ(director->GetGenericBinding(NestedGate()), gate) << "found two groups deep, before the later root track";
    EXPECT_EQ(director->GetGenericBinding(Track(2)), nullptr) << "a duplicate identifier binds only the first";
    EXPECT_EQ(director->GetGenericBinding(Track(1)), truck);
    EXPECT_EQ(director->GetGenericBinding(Track(3)), flag);
    // No frame has been stepped, so only the evaluation made on starting can have activated them.
    // Without it the objects would be missing until the first frame.
    EXPECT_TRUE(gate->IsActiveSelf() && flag->IsActiveSelf()) << "evaluated once before playback";
    EXPECT_EQ(director->PlayingAnimationClip(Track(1)), "Drive");
    EXPECT_EQ(director->GetState(), Engine::PlayableDirector::PlayState::Playing);
}

TEST_F(SceneCinematicTest, AnUnknownTrackIsLoggedAMissingObjectWarnedAndTheRestStillBound) {
    // The unknown id comes first and the missing object second, so the flag being bound shows that
    // neither of them stops the loop.
    cinematic->InjectCinematcReferences({{TowerId, gate}, {DriverId, nullptr}, {FlagId, flag}});
    cinematic->PlayCinematic();
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Timeline track with id '" + TowerId + "' was not found in 'Convoy'."));
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, "Scene reference for track id '" + DriverId + "' is null."));
    // A null reference leaves the driver track unbound, just as if no reference had been given for
    // it.
    EXPECT_EQ(director->GetGenericBinding(Track(1)), nullptr);
    EXPECT_EQ(director->GetGenericBinding(Track(3)), flag);
}

TEST_F(SceneCinematicTest, WithoutInjectedReferencesItPlaysTheAuthoredBindingsWithoutEvaluatingFirst) {
    // Binds the flag track directly on the director, as authored content would; no references are
    // injected in this test.
    director->SetGenericBinding(Track(3), flag);
    cinematic->PlayCinematic();
    EXPECT_EQ(director->EvaluationCount(), 0) << "the graph is not rebuilt or evaluated";
    EXPECT_EQ(director->GetGenericBinding(Track(3)), flag);
    // The first regular frame does the work here, as there was no evaluation at the start.
    host.StepFrames(1, 0.1f);
    EXPECT_TRUE(flag->IsActiveSelf()) << "the authored binding plays";
    // Called by hand instead of playing to the end, to check that completion hides the director's
    // object again.
    cinematic->OnCinematicCompleted();
    EXPECT_FALSE(director->GetGameObject()->IsActiveSelf());
}

TEST_F(SceneCinematicTest, InitRegistersUnderTheCinematicIdAndHidesItsObjectUntilDestroyed) {
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<SceneCinematic>(ConvoyId, true), nullptr) << "manual init waits";
    cinematic->Init();
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<SceneCinematic>(ConvoyId, true), cinematic);
    EXPECT_FALSE(cinematic->GetGameObject()->IsActiveSelf());
    // Destruction may take effect at the end of the frame, hence the step before the registry is
    // asked again.
    host.GetRuntime().Destroy(cinematic->GetGameObject());
    host.StepFrames(1);
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<SceneCinematic>(ConvoyId, true), nullptr);
}

// A scene document with an identified track, its cinematic and the reference list the scene context holds.
std::string ConvoyScene(const std::string& trackId) {
    // The parameter goes into the track alone, while the reference list keeps GateId. Passing
    // "gate" therefore makes the track's field the one bad value in the document. The cinematic
    // shares its object with the director it names.
    return R"({"objects": [
      {"name": "Gate"},
      {"name": "References", "components": [{"$type": "Tundralis.Gameplay.CinematicObjectSceneReferenceDatas", "fields": {
        "_cinematicId": ")" + ConvoyId + R"(", "_references": [{"_trackId": ")" + GateId + R"(", "_sceneReference": "Gate"}]}}]},
      {"name": "Convoy", "components": [
        {"$type": "Engine.PlayableDirector", "fields": {"timeline": {"name": "Convoy", "tracks": [
          {"$type": "Tundralis.Gameplay.ActivationTrackWithIdentifier", "_trackId": ")" + trackId + R"(",
           "clips": [{"start": 0, "duration": 1}]}]}}},
        {"$type": "Tundralis.Gameplay.SceneCinematic", "fields": {"_cinematicId": ")" + ConvoyId + R"(", "_director": "Convoy"}}]}]})";
}

class AuthoredSceneCinematic : public ::testing::Test {
protected:
    // Every "$type" that ConvoyScene mentions must be registered before the scene is loaded, and
    // the names have to match exactly.
    AuthoredSceneCinematic() {
        SceneObjectsRegistry::Clear();
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformTimelineTypes(types);
        types.Register<SceneCinematic>("Tundralis.Gameplay.SceneCinematic");
        types.Register<ActivationTrackWithIdentifier>("Tundralis.Gameplay.ActivationTrackWithIdentifier");
        types.Register<Tundralis::Gameplay::CinematicObjectSceneReferenceDatas>(
            "Tundralis.Gameplay.CinematicObjectSceneReferenceDatas");
    }
    ~AuthoredSceneCinematic() override { SceneObjectsRegistry::Clear(); }
    Tests::TestHost host;
};

TEST_F(AuthoredSceneCinematic, RegistersOnCreationHidesItselfAndItsReferenceListBindsTheTrack) {
    host.WriteContent("scenes/Convoy.json", ConvoyScene(GateId));
    host.GetRuntime().LoadScene("Convoy");
    // Nothing calls Init here: the document does not ask for manual initialisation, so loading the
    // scene is enough to register the cinematic.
    auto* cinematic = SceneObjectsRegistry::GetGuidOwner<SceneCinematic>(ConvoyId, true);
    ASSERT_NE(cinematic, nullptr);
    EXPECT_FALSE(cinematic->GetGameObject()->IsActiveSelf());
    const auto lists = host.GetRuntime().FindObjectsOfType<Tundralis::Gameplay::CinematicObjectSceneReferenceDatas>(true);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->References().size(), 1u);
    Engine::GameObject* gate = lists[0]->References()[0].SceneReference();
    ASSERT_NE(gate, nullptr);
    // The gate is authored active, so it is hidden first; otherwise its being active at the end
    // would prove nothing.
    gate->SetActive(false);
    cinematic->InjectCinematcReferences(lists[0]->References());
    cinematic->PlayCinematic();
    EXPECT_TRUE(gate->IsActiveSelf()) << "bound and evaluated at the first frame";
}

TEST_F(AuthoredSceneCinematic, ATrackIdThatIsNoGuidFailsTheReadNamingTheField) {
    host.WriteContent("scenes/Convoy.json", ConvoyScene("gate"));
    try {
        host.GetRuntime().LoadScene("Convoy");
        // Reached only if loading succeeds. It ends the test by returning, not by throwing, so the
        // handler below does not swallow it.
        FAIL() << "the read must fail";
    } catch (const Engine::ContentError& error) {
        // The message has to name the field, so that whoever edits the content can find the bad
        // id.
        EXPECT_NE(std::string(error.what()).find("_trackId"), std::string::npos) << error.what();
    }
}

TEST(TimelineTrackUtility, FindsNothingWithoutATimelineOrAMatchAndComparesIdsExactly) {
    const auto timeline = ConvoyTimeline();
    EXPECT_EQ(TimelineTrackUtility::FindTrackById(nullptr, GateId), nullptr);
    // GateId in capitals. The comparison respects case, so a reference must spell the id exactly
    // as the track does, even though both spellings denote the same GUID.
    EXPECT_EQ(TimelineTrackUtility::FindTrackById(timeline.get(), "6F1C0A52-3D1E-4B7A-9C11-0000000000A1"), nullptr);
    EXPECT_NE(TimelineTrackUtility::FindTrackById(timeline.get(), FlagId), nullptr);
}

// A roof whose renderers modifier a timeline's roof clips drive: hidden
// (modifier applied) from 0.1 s, shown (released) from 0.5 s.
class RoofClipsTest : public ::testing::Test {
protected:
    RoofClipsTest() {
        auto* roofObject = Engine::GameObject::Create("Roof");
        roof = roofObject->AddComponent<Engine::MeshRenderer>();
        // The roof starts with tiles, and the modifier lays glass over it while applied, so the
        // material tells which state the roof is in.
        roof->SetSharedMaterials({tiles});
        auto* zone = Engine::GameObject::Create("RoofZone");
        modifier = zone->AddComponent<Tundralis::Gameplay::ModifyingZoneModifierRenderers>();
        modifier->SetRenderers({Engine::Ref<Engine::Renderer>(roof)});
        modifier->SetMaterial(glass);
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        timeline->SetDuration(1.0);
        auto* track = timeline->AddRootTrack(std::make_unique<Tundralis::Gameplay::RoofVisibilityTrack>());
        // The hide clip covers 0.1 to 0.4 s and the show clip 0.5 to 0.8 s of a 1 s timeline,
        // which leaves a gap in which neither runs.
        track->AddClip(RoofClip(0.1, false));
        track->AddClip(RoofClip(0.5, true));
        director = Engine::GameObject::Create("Cutscene")->AddComponent<Engine::PlayableDirector>();
        director->SetPlayableAsset(timeline);
        // The clips name their zone by this key, and the director resolves it to the object
        // holding the modifier. The key must be the one passed to Setup in RoofClip.
        director->SetReferenceValue("roofZone", zone);
    }
    static Engine::TimelineClip RoofClip(double start, bool show) {
        auto asset = std::make_shared<Tundralis::Gameplay::RoofVisibilityAsset>();
        asset->Setup("roofZone", show);
        return Engine::TimelineClip{"", start, 0.3, "", asset};
    }
    // The tests compare this pointer with tiles and glass, so it is the material object that
    // counts, not its name.
    std::shared_ptr<Engine::Material> Shown() const { return roof->GetSharedMaterials().at(0); }

    Tests::TestHost host;
    std::shared_ptr<Engine::Material> tiles = std::make_shared<Engine::Material>(nullptr, "Tiles");
    std::shared_ptr<Engine::Material> glass = std::make_shared<Engine::Material>(nullptr, "Glass");
    Engine::MeshRenderer* roof = nullptr;
    Tundralis::Gameplay::ModifyingZoneModifierRenderers* modifier = nullptr;
    Engine::PlayableDirector* director = nullptr;
};

TEST_F(RoofClipsTest, AHideClipThenAShowClipHideAndShowTheRoofAndAReplayHidesItAgain) {
    director->Play();
    // 0.3 s lies inside the hide clip.
    host.StepFrames(3, 0.1f);
    EXPECT_EQ(Shown(), glass) << "hidden on the first clip's first frame";
    // 0.7 s in total lies inside the show clip, after the gap.
    host.StepFrames(4, 0.1f);
    EXPECT_EQ(Shown(), tiles) << "the show clip releases the modifier";
    // 1.2 s in total is past both clips and the end of the timeline.
    host.StepFrames(5, 0.1f);
    EXPECT_EQ(Shown(), tiles) << "nothing is undone when the clip ends";
    // Playing again starts from the beginning, so three frames lead into the hide clip once more.
    // A clip that remembered having run would leave the tiles in place.
    director->Play();
    host.StepFrames(3, 0.1f);
    EXPECT_EQ(Shown(), glass) << "the replayed hide clip applies again";
}

TEST_F(RoofClipsTest, AClipWhoseModifierCannotBeResolvedDoesNothing) {
    // Takes away the zone the constructor set, so the clips' key leads to nothing.
    director->SetReferenceValue("roofZone", nullptr);
    director->Play();
    // Runs past both clips, so the hide clip and the show clip each meet the missing zone.
    host.StepFrames(12, 0.1f);
    EXPECT_EQ(Shown(), tiles);
}

}  // namespace SceneCinematicTestsLocal
