/*
 * Tests the animator from end to end: controllers and clips are written as JSON into a test host,
 * loaded through AnimationWorld, and played in hand-counted steps. Small receiver components and
 * state behaviours write what they hear into one shared journal, which the tests compare with the
 * expected lines. Their methods and types must be declared in the global registries before a
 * controller is loaded or an event fired, which the fixture's SetUp does for nearly all of them.
 * Most tests call Update directly for exact times; a few step whole frames through the host. A
 * parameterised suite at the end checks what broken controllers report.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/ClassBase.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"

namespace AnimatorTestsLocal {

// The list is created at first use and lives until the process ends, so lines of one test would
// show up in the next if SetUp did not clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Receives the clips' "Mark" events.
class Marker : public Engine::Component {
public:
    // A receiver that takes a string gets just the event's text and cannot tell which clip or
    // state it came from.
    void Mark(std::string text) { Journal().push_back("event:" + text); }
};

// Receives the same events whole: where each came from.
class WholeEventMarker : public Engine::Component {
public:
    void Mark(const Engine::AnimationEvent& event) {
        const Engine::AnimationClip* clip = event.animatorClipInfo.clip;
        // HashName turns the state's hash back into its name. An event fired by hand belongs to no
        // state, and its line then ends in "state=" with nothing after it.
        Journal().push_back("whole:" + event.stringParameter + " clip=" + (clip ? clip->GetName() : "none") +
                            " state=" + std::string(Engine::Animator::HashName(event.animatorStateInfo.shortNameHash)));
    }
};

// Passes an event on as another clip's, then reads its own event again.
class RelayingMarker : public Engine::Component {
public:
    // The inner event is fired while the outer one is still being delivered, and the outer one is
    // read only afterwards. Were both kept in the same storage, the last line would report
    // "relayed" and the clip Relay.
    void Relay(const Engine::AnimationEvent& event) {
        Engine::AnimationEvent passed;
        passed.functionName = "Mark";
        passed.stringParameter = "relayed";
        GetGameObject()->GetComponent<Engine::Animator>()->FireEvent(passed, relayClip);
        Journal().push_back("relay:" + event.stringParameter + " clip=" + event.animatorClipInfo.clip->GetName());
    }
    Engine::AnimationClip relayClip{"Relay", 1.0f, false};
};

// Writes enter/exit of the state it sits on.
class RecordingBehaviour : public Engine::StateMachineBehaviour {
public:
    ENGINE_CLASS(RecordingBehaviour, StateMachineBehaviour)
    void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) override {
        Journal().push_back("enter:" + std::string(Engine::Animator::HashName(state.shortNameHash)));
    }
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state, int) override {
        Journal().push_back("exit:" + std::string(Engine::Animator::HashName(state.shortNameHash)));
    }
};

// Counts the updates of the state it sits on.
class CountingBehaviour : public Engine::StateMachineBehaviour {
public:
    ENGINE_CLASS(CountingBehaviour, StateMachineBehaviour)
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override { ++updates; }
    // Static, so that a test can read the count without getting hold of the behaviour the animator
    // made. It keeps its value between tests and has to be reset before counting.
    static inline int updates = 0;
};

// Arms the animator it sits beside when its clip says so.
class ArmingMarker : public Engine::Component {
public:
    // The text is ignored. What matters is that the parameter changes in the middle of the
    // animator's own update, while events are being delivered.
    void Arm(std::string) { GetGameObject()->GetComponent<Engine::Animator>()->SetBool("Armed", true); }
};

// Takes the clips' "Mark" events and brings a Marker to its object at the first.
class RecruitingMarker : public Engine::Component {
public:
    void Mark(std::string text) {
        Journal().push_back("recruit:" + text);
        // The flag keeps a second event from adding a second Marker, which would double the
        // "event:" lines.
        if (!recruited) GetGameObject()->AddComponent<Marker>();
        recruited = true;
    }
    bool recruited = false;
};

// Takes "Note" events once its method is declared (in the test that fires them).
class NoteTaker : public Engine::Component {
public:
    void Note(std::string text) { Journal().push_back("note:" + text); }
};

// Jump is entered by its trigger over a cross-fade of 0.1 s and left without a fade once its clip
// has ended. Upper names no default state and starts in its single state, at weight 0.
constexpr const char* kController = R"({
  "name": "Hero",
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 0.5},
                 {"name": "Moving", "type": "Bool"}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "states": [{"name": "Idle", "clip": "animation/Idle.json", "behaviours": [{"$type": "Tests.RecordingBehaviour"}]},
                {"name": "Jump", "clip": "animation/Jump.json", "behaviours": [{"$type": "Tests.RecordingBehaviour"}]}],
     "transitions": [{"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump"}], "duration": 0.1},
                     {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1.0}]},
    {"name": "Upper", "weight": 0, "states": [{"name": "Wave", "clip": "animation/Wave.json"}]}
  ]})";

class AnimatorTest : public ::testing::Test {
protected:
    // The registries are shared by the whole process while SetUp runs once per test, hence the
    // question before each registration. The behaviour types come before the content because the
    // controllers refer to them by name.
    void SetUp() override {
        Journal().clear();
        auto& types = Engine::TypeRegistry::Global();
        if (!types.Contains("Tests.RecordingBehaviour"))
            types.Register<RecordingBehaviour>("Tests.RecordingBehaviour");
        auto& methods = Engine::MethodRegistry::Global();
        // Methods are declared per class, so several receivers can each have their own "Mark"
        // without getting in one another's way.
        if (methods.Declared(typeid(Marker)) == nullptr) methods.Declare("Mark", &Marker::Mark);
        if (methods.Declared(typeid(WholeEventMarker)) == nullptr)
            methods.Declare("Mark", &WholeEventMarker::Mark);
        if (methods.Declared(typeid(RelayingMarker)) == nullptr)
            methods.Declare("Relay", &RelayingMarker::Relay);
        if (!types.Contains("Tests.CountingBehaviour")) types.Register<CountingBehaviour>("Tests.CountingBehaviour");
        if (methods.Declared(typeid(ArmingMarker)) == nullptr) methods.Declare("Arm", &ArmingMarker::Arm);
        if (methods.Declared(typeid(RecruitingMarker)) == nullptr) methods.Declare("Mark", &RecruitingMarker::Mark);
        host.WriteContent("animation/Idle.json", R"({"name": "Idle", "length": 1, "loop": true, "events": [
            {"time": 0, "function": "Mark", "string": "idle0"}, {"time": 0.5, "function": "Mark", "string": "idleHalf"}]})");
        host.WriteContent("animation/Jump.json", R"({"name": "Jump", "length": 0.5, "events": [
            {"time": 0.4, "function": "Mark", "string": "jumpLate"}]})");
        host.WriteContent("animation/Wave.json", R"({"name": "Wave", "length": 1, "loop": true, "events": [
            {"time": 0.1, "function": "Mark", "string": "wave"}]})");
        host.WriteContent("animation/Hero.controller.json", kController);
    }

    // Without a Marker the clips' events find no receiver on the object, which some tests want.
    // The animator has not been stepped yet when it is returned.
    Engine::Animator& MakeAnimator(bool withMarker = true) {
        auto* object = Engine::GameObject::Create("Hero");
        if (withMarker) object->AddComponent<Marker>();
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(
            Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Hero.controller.json"));
        return *animator;
    }

    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : Journal())
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }

    // During a cross-fade the current state is still the one being left; the one being entered has
    // to be asked for as the next state.
    static bool IsIn(const Engine::Animator& animator, const char* state, int layer = 0) {
        return animator.GetCurrentAnimatorStateInfo(layer).IsName(state);
    }

    Tests::TestHost host;
};

TEST_F(AnimatorTest, ATriggerStaysUntilATransitionTakesItAndIsTakenOnce) {
    Engine::Animator& animator = MakeAnimator();
    animator.SetBool("Moving", true);  // no transition reads it: nothing to take
    animator.SetTrigger("Jump");
    EXPECT_TRUE(animator.GetBool("Jump"));
    // One step of 0.05 s takes the trigger and starts the 0.1 s fade, so Jump is the next state
    // and not yet the current one.
    host.StepFrames(1, 0.05f);
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Jump"));
    // These 1.5 s are far more than the 0.5 s jump needs. A trigger that had survived would start
    // a second jump and leave a second "enter:Jump".
    host.StepFrames(30, 0.05f);  // through the jump and back
    EXPECT_TRUE(IsIn(animator, "Idle"));
    EXPECT_EQ(Lines("enter:Jump").size(), 1u);
    EXPECT_TRUE(animator.GetBool("Moving"));
}

TEST_F(AnimatorTest, AStateWithExitTimeLeavesWhenItsClipEnds) {
    Engine::Animator& animator = MakeAnimator();
    animator.Play("Jump");
    // A step of no length moves into the played state without advancing its clock, so the times
    // that follow count from zero.
    animator.Update(0.0f);
    // 0.45 s of a 0.5 s clip is 0.9. The next 0.1 s brings it to 1.1, past the exit time of 1.0,
    // and as that transition has no duration Idle is current in the same step.
    animator.Update(0.45f);
    EXPECT_TRUE(IsIn(animator, "Jump"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f);
    animator.Update(0.1f);
    EXPECT_TRUE(IsIn(animator, "Idle"));
}

// Steps in which no parameter changes take no transition, however many; each
// kind of parameter changed between steps, an any-state transition and a
// state change are heard at the next step.
TEST_F(AnimatorTest, TransitionsOnParametersAloneAreTakenOnTheStepAfterAChange) {
    // None of these transitions has an exit time or a duration, so the parameters alone decide and
    // a state is current in the step that takes the transition.
    host.WriteContent("animation/Gate.controller.json", R"({
      "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Level", "type": "Int"},
                     {"name": "Armed", "type": "Bool"}, {"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "A",
        "states": [{"name": "A", "clip": "animation/Idle.json"}, {"name": "B", "clip": "animation/Idle.json"},
                   {"name": "C", "clip": "animation/Idle.json"}],
        "transitions": [
          {"from": "A", "to": "B", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 1}]},
          {"from": "B", "to": "A", "conditions": [{"parameter": "Level", "mode": "Equals", "threshold": 2}]},
          {"from": "Any", "to": "C", "conditions": [{"parameter": "Armed"}]},
          {"from": "C", "to": "A", "conditions": [{"parameter": "Go"}, {"parameter": "Armed", "mode": "IfNot"}]}]}]})");
    auto* object = Engine::GameObject::Create("Gate");
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Gate.controller.json"));
    const auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) animator->Update(0.1f);
    };
    // No defaults are given, so Speed starts at 0 and Armed unset, and nothing holds.
    steps(5);
    EXPECT_TRUE(IsIn(*animator, "A"));
    animator->SetFloat("Speed", 2.0f);
    steps(1);
    EXPECT_TRUE(IsIn(*animator, "B")) << "a float";
    // Put back below the threshold, or A would leave for B again as soon as it is returned to.
    animator->SetFloat("Speed", 0.0f);
    steps(3);
    EXPECT_TRUE(IsIn(*animator, "B"));
    animator->SetInteger("Level", 2);
    steps(1);
    EXPECT_TRUE(IsIn(*animator, "A")) << "an integer";
    // Put back to 0 so that B does not leave at once when it is entered again.
    animator->SetInteger("Level", 0);
    steps(3);
    animator->SetBool("Armed", true);
    steps(1);
    EXPECT_TRUE(IsIn(*animator, "C")) << "a bool, from any state";
    steps(3);
    // The way from C to A needs the trigger and Armed to be off. With only one of the two
    // fulfilled the trigger must not be used up, because the step after Armed is cleared still
    // depends on it.
    animator->SetTrigger("Go");
    steps(2);
    EXPECT_TRUE(IsIn(*animator, "C")) << "armed still";
    animator->SetBool("Armed", false);
    steps(1);
    EXPECT_TRUE(IsIn(*animator, "A")) << "the trigger waited for the bool";
    EXPECT_FALSE(animator->GetBool("Go"));
    // Speed rises here, but the animator is then played into C, which does not read it. When A is
    // played two lines later no parameter has changed since, so the condition must be looked at
    // because the state is new, not because of a fresh change.
    animator->SetFloat("Speed", 2.0f);
    animator->Play("C");
    steps(1);
    EXPECT_TRUE(IsIn(*animator, "C"));
    animator->Play("A");
    steps(1);
    EXPECT_TRUE(IsIn(*animator, "B")) << "the state it was played into looks at its own transitions at once";
}

// A waiting state whose speed changes at every step without making a
// transition hold: each other transition is still heard at the step after its
// own parameter changed (one beside it, an integer, an any-state one, one in
// the layer above), and the speed itself once it crosses, on a clip with and
// one without events.
TEST_F(AnimatorTest, AStateWaitingWhileItsSpeedChangesEveryStepHearsEachParameter) {
    // Still has no events and Wave, used for Run, has one. The cases starting from Idle and from
    // Run thus cover both kinds of clip.
    host.WriteContent("animation/Still.json", R"({"name": "Still", "length": 1, "loop": true})");
    host.WriteContent("animation/Pack.controller.json", R"({
      "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Attack", "type": "Trigger"},
                     {"name": "Dead", "type": "Bool"}, {"name": "Mood", "type": "Int"}, {"name": "Cue", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "animation/Still.json"}, {"name": "Run", "clip": "animation/Wave.json"},
                   {"name": "Bite", "clip": "animation/Still.json"}, {"name": "Shout", "clip": "animation/Still.json"},
                   {"name": "Death", "clip": "animation/Still.json"}],
        "transitions": [
          {"from": "Any", "to": "Death", "conditions": [{"parameter": "Dead"}]},
          {"from": "Idle", "to": "Bite", "conditions": [{"parameter": "Attack"}]},
          {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
          {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
          {"from": "Run", "to": "Bite", "conditions": [{"parameter": "Attack"}]},
          {"from": "Idle", "to": "Shout", "conditions": [{"parameter": "Mood", "mode": "Equals", "threshold": 3}]}]},
        {"name": "Upper", "defaultState": "Wait",
         "states": [{"name": "Wait", "clip": "animation/Still.json"}, {"name": "Look", "clip": "animation/Still.json"}],
         "transitions": [{"from": "Wait", "to": "Look", "conditions": [{"parameter": "Cue"}]}]}]})");
    auto* object = Engine::GameObject::Create("Pack");
    object->AddComponent<Marker>();
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Pack.controller.json"));
    // The drift is too small to matter: from 0.01 it reaches 0.035 after 25 steps, below the
    // threshold of 0.1, and from 0.5 it reaches 0.525, above it. The cases capture these variables
    // by reference, so they can move the speed itself.
    float speed = 0.01f;
    float drift = 0.001f;
    const auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            speed += drift;
            // Written before every update, so that no step of the wait is one in which nothing
            // changed.
            animator->SetFloat("Speed", speed);
            animator->Update(0.1f);
        }
    };
    // Starting state, the one change to make, and the state expected a single step later on the
    // given layer.
    struct Case {
        const char* what;
        const char* from;
        std::function<void()> change;
        const char* to;
        int layer;
    };
    const std::vector<Case> cases{
        {"a trigger beside it", "Idle", [&] { animator->SetTrigger("Attack"); }, "Bite", 0},
        {"an integer", "Idle", [&] { animator->SetInteger("Mood", 3); }, "Shout", 0},
        {"a bool from any state", "Idle", [&] { animator->SetBool("Dead", true); }, "Death", 0},
        {"its speed crossing", "Idle", [&] { speed = 0.5f; }, "Run", 0},
        {"a trigger beside it on a clip with events", "Run", [&] { animator->SetTrigger("Attack"); }, "Bite", 0},
        {"its speed crossing on a clip with events", "Run", [&] { speed = 0.05f; }, "Idle", 0},
        {"the layer above", "Idle", [&] { animator->SetBool("Cue", true); }, "Look", 1},
    };
    for (const Case& test : cases) {
        // Leftovers of the previous case are cleared before playing into the start state. A Dead
        // still set, for example, would pull the base layer into Death from any state.
        animator->SetBool("Dead", false);
        animator->SetInteger("Mood", 0);
        animator->SetBool("Cue", false);
        animator->ResetTrigger("Attack");
        speed = std::string(test.from) == "Run" ? 0.5f : 0.01f;
        animator->Play(test.from, 0);
        animator->Play("Wait", 1);
        // 2.5 s at 0.1 s a step, so the one-second clips wrap around twice.
        steps(25);  // through the clips' loops and their events
        // The wait must not have moved either layer, otherwise the check after the change would
        // prove nothing.
        ASSERT_TRUE(IsIn(*animator, test.from)) << test.what;
        ASSERT_TRUE(IsIn(*animator, "Wait", 1)) << test.what;
        test.change();
        // A single step: a change heard later than that counts as a failure.
        steps(1);
        EXPECT_TRUE(IsIn(*animator, test.to, test.layer)) << test.what;
    }
}

// Parameters from the 64th on share one mark of change: a change of any of
// them is heard by the transitions reading another.
TEST_F(AnimatorTest, TransitionsOnParametersPastTheSixtyFourthAreHeard) {
    host.WriteContent("animation/Still.json", R"({"name": "Still", "length": 1, "loop": true})");
    // Builds P0 to P69 as floats. The number is spliced in between two raw strings, the first of
    // which ends right after the letter P.
    std::string parameters;
    for (int i = 0; i < 70; ++i)
        parameters += std::string(i == 0 ? "" : ", ") + R"({"name": "P)" + std::to_string(i) + R"(", "type": "Float"})";
    // Writes a transition from A to the given state that holds once the parameter with this index
    // exceeds 1.
    const auto over = [](int index, const char* to) {
        return std::string(R"({"from": "A", "to": ")") + to + R"(", "conditions": [{"parameter": "P)" +
               std::to_string(index) + R"(", "mode": "Greater", "threshold": 1}]})";
    };
    host.WriteContent("animation/Wide.controller.json",
                      R"({"parameters": [)" + parameters + R"(], "layers": [{"name": "Base Layer", "defaultState": "A",
        "states": [{"name": "A", "clip": "animation/Still.json"}, {"name": "B", "clip": "animation/Still.json"},
                   {"name": "C", "clip": "animation/Still.json"}, {"name": "D", "clip": "animation/Still.json"}],
        "transitions": [)" + over(62, "B") + ", " + over(63, "C") + ", " + over(69, "D") + "]}]}");
    auto* object = Engine::GameObject::Create("Wide");
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Wide.controller.json"));
    // Indexes count from zero: P62 is the 63rd parameter and has a mark to itself, while P63 and
    // P69, the 64th and the 70th, fall under the shared one.
    for (const auto& [index, state] : std::vector<std::pair<int, const char*>>{{62, "B"}, {63, "C"}, {69, "D"}}) {
        // Clears the 2.0 left by the previous case, which would otherwise take A away again at the
        // first step.
        for (int i = 0; i < 70; ++i) animator->SetFloat("P" + std::to_string(i), 0.0f);
        animator->Play("A");
        for (int i = 0; i < 5; ++i) {
            animator->SetFloat("P66", 0.1f * static_cast<float>(i));  // read by none, shares a mark with two
            animator->SetFloat("P1", 0.1f * static_cast<float>(i));   // read by none
            animator->Update(0.1f);
        }
        ASSERT_TRUE(IsIn(*animator, "A")) << index;
        // Only this parameter crosses its threshold, so arriving in its own target state shows
        // that the right transition was taken and not another under the same mark.
        animator->SetFloat("P" + std::to_string(index), 2.0f);
        animator->Update(0.1f);
        EXPECT_TRUE(IsIn(*animator, state)) << index;
    }
}

// The setters find a name again after the controller changed, where the new
// controller keeps it, and warn of one it lacks.
TEST_F(AnimatorTest, ASetterAfterTheControllerChangedSetsTheNewControllersParameter) {
    // Speed is the first parameter in One, the second in Two and missing from Three, with Other
    // taking the first place in the later two. A setter that held on to the old position would
    // write into Other.
    host.WriteContent("animation/One.controller.json", R"({"parameters": [{"name": "Speed", "type": "Float"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "A"}]}]})");
    host.WriteContent("animation/Two.controller.json", R"({
        "parameters": [{"name": "Other", "type": "Float"}, {"name": "Speed", "type": "Float"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "A"}]}]})");
    host.WriteContent("animation/Three.controller.json", R"({"parameters": [{"name": "Other", "type": "Float"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "A"}]}]})");
    auto& world = Engine::AnimationWorld::For(host.GetRuntime());
    auto* animator = Engine::GameObject::Create("Setter")->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(world.LoadAnyController("animation/One.controller.json"));
    animator->SetFloat("Speed", 1.0f);
    // The repeated call sets the same name under an unchanged controller, so the later calls meet
    // a name that has already been used successfully.
    animator->SetFloat("Speed", 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);
    animator->SetRuntimeAnimatorController(world.LoadAnyController("animation/Two.controller.json"));
    animator->SetFloat("Speed", 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.0f);
    // Other still at 0 shows that the value did not land in the place Speed had in the first
    // controller.
    EXPECT_FLOAT_EQ(animator->GetFloat("Other"), 0.0f);
    animator->SetRuntimeAnimatorController(world.LoadAnyController("animation/Three.controller.json"));
    animator->SetFloat("Speed", 4.0f);
    // The set must do nothing but warn. Other stands where Speed once stood and has to stay
    // untouched.
    EXPECT_FLOAT_EQ(animator->GetFloat("Other"), 0.0f);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "parameter 'Speed' does not exist"));
}

// A state that waits for its exit time fires each of its clip's events at the
// step that passes it and leaves at the step that reaches the exit time,
// whatever the step; a looping one with a condition leaves at the first exit
// point after the condition holds, not at the one before.
TEST_F(AnimatorTest, AStateWaitingForItsExitTimeFiresItsEventsAndLeavesAtTheStepThatReachesIt) {
    host.WriteContent("animation/Still.json", R"({"name": "Still", "length": 1, "loop": true})");
    // The events lie unevenly so that the step lengths below meet them differently: steps of 0.25
    // s pass b2 and b3 together, while steps of 0.03 s pass them apart.
    host.WriteContent("animation/Bite.json", R"({"name": "Bite", "length": 0.8, "events": [
        {"time": 0.05, "function": "Mark", "string": "b1"}, {"time": 0.3, "function": "Mark", "string": "b2"},
        {"time": 0.35, "function": "Mark", "string": "b3"}, {"time": 0.6, "function": "Mark", "string": "b4"}]})");
    host.WriteContent("animation/Prowl.json", R"({"name": "Prowl", "length": 1, "loop": true, "events": [
        {"time": 0.2, "function": "Mark", "string": "prowl"}]})");
    host.WriteContent("animation/Biter.controller.json", R"({
      "parameters": [{"name": "Tired", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "defaultState": "Rest",
        "states": [{"name": "Rest", "clip": "animation/Still.json"}, {"name": "Bite", "clip": "animation/Bite.json"},
                   {"name": "Prowl", "clip": "animation/Prowl.json"}, {"name": "Lunge", "clip": "animation/Bite.json"}],
        "transitions": [{"from": "Bite", "to": "Rest", "hasExitTime": true, "exitTime": 1.0},
                        {"from": "Prowl", "to": "Rest", "hasExitTime": true, "exitTime": 0.5,
                         "conditions": [{"parameter": "Tired"}]},
                        {"from": "Lunge", "to": "Rest", "hasExitTime": true, "exitTime": 1.0},
                        {"from": "Lunge", "to": "Prowl", "hasExitTime": true, "exitTime": 0.5,
                         "conditions": [{"parameter": "Tired"}]}]}]})");
    auto* object = Engine::GameObject::Create("Biter");
    object->AddComponent<Marker>();
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Biter.controller.json"));
    const std::vector<std::pair<float, const char*>> events{{0.05f, "b1"}, {0.3f, "b2"}, {0.35f, "b3"}, {0.6f, "b4"}};
    for (const float delta : {0.03f, 0.07f, 0.1f, 0.25f}) {
        animator->Play("Bite");
        // Enters Bite at time 0, so that step 1 of the animator and step 1 of the expected list
        // begin at the same point.
        animator->Update(0.0f);
        // The expectation comes from a clock kept here. An event belongs to the step whose span,
        // open at its start and closed at its end, contains it. With 0.25 s: step 1 passes b1,
        // step 2 (0.25 to 0.5) b2 and b3, step 3 b4, and step 4 reaches 1.0 / 0.8 = 1.25 and
        // leaves for Rest.
        std::vector<std::string> expected;
        float time = 0.0f;
        for (int step = 1; step < 100; ++step) {
            const float previous = time;
            time += delta;
            for (const auto& [at, name] : events)
                if (previous < at && at <= std::min(time, 0.8f)) expected.push_back(std::to_string(step) + ":event:" + name);
            if (time / 0.8f >= 1.0f) {
                expected.push_back(std::to_string(step) + ":Rest");
                break;
            }
        }
        // Drops what was written before the first counted step. The journal is emptied again after
        // each step, so every line can carry the number of the step that wrote it.
        Journal().clear();
        std::vector<std::string> seen;
        // The limit of 100 ends the loop if the state is not left. The slowest case needs 27
        // steps, as 27 times 0.03 s is the first to exceed 0.8 s.
        for (int step = 1; step < 100 && !IsIn(*animator, "Rest"); ++step) {
            animator->Update(delta);
            for (const auto& line : Journal()) seen.push_back(std::to_string(step) + ":" + line);
            Journal().clear();
            if (IsIn(*animator, "Rest")) seen.push_back(std::to_string(step) + ":Rest");
        }
        EXPECT_EQ(seen, expected) << delta;
    }
    animator->Play("Prowl");
    animator->Update(0.0f);
    // Ten steps come to 1.25 s. The exit point at 0.5 was passed while Tired was unset, so the
    // next one is at 1.5: the step to 1.375 must stay and the one to 1.5 must leave. Eighths of a
    // second add up exactly in a float, so rounding does not blur the boundary.
    for (int step = 1; step <= 10; ++step) animator->Update(0.125f);  // past the exit point at 0.5, untired
    EXPECT_TRUE(IsIn(*animator, "Prowl"));
    animator->SetBool("Tired", true);
    animator->Update(0.125f);
    EXPECT_TRUE(IsIn(*animator, "Prowl")) << "before the exit point";
    animator->Update(0.125f);
    EXPECT_TRUE(IsIn(*animator, "Rest")) << "at the exit point of the second loop";
    // Of two exit times the earlier is reached first (0.4 s of 0.8).
    animator->Play("Lunge");
    animator->Update(0.0f);
    // Tired is still set, so both ways out of Lunge are open. Three steps give 0.375 s, short of
    // 0.4; the fourth gives 0.5 s and takes the way to Prowl, although the one to Rest is listed
    // first.
    for (int step = 1; step <= 3; ++step) animator->Update(0.125f);
    EXPECT_TRUE(IsIn(*animator, "Lunge"));
    animator->Update(0.125f);
    EXPECT_TRUE(IsIn(*animator, "Prowl")) << "the earlier exit time";
}

// An event added to a state's clip while it plays fires when the clock passes
// it, on a clip that does not loop as on one that does.
TEST_F(AnimatorTest, AnEventAddedToAPlayingClipFiresWhenTheClockPassesIt) {
    host.WriteContent("animation/Still.json", R"({"name": "Still", "length": 1, "loop": true})");
    host.WriteContent("animation/Plain.controller.json", R"({"layers": [{"name": "Base Layer",
        "states": [{"name": "Still", "clip": "animation/Still.json"}]}]})");
    auto* world = &Engine::AnimationWorld::For(host.GetRuntime());
    for (const bool loop : {false, true}) {
        auto* object = Engine::GameObject::Create("Late");
        object->AddComponent<Marker>();
        auto* animator = object->AddComponent<Engine::Animator>();
        // An override lets the state play a clip made in the test, which can still be changed
        // while it is playing.
        auto overrides =
            std::make_shared<Engine::AnimatorOverrideController>(world->LoadController("animation/Plain.controller.json"));
        auto clip = std::make_shared<Engine::AnimationClip>("Late", 2.0f, loop);
        Engine::AnimationEvent event;
        event.functionName = "Mark";
        event.time = 1.5f;
        event.stringParameter = "late";
        clip->AddEvent(event);
        ASSERT_TRUE(overrides->SetOverride("Still", clip));
        animator->SetRuntimeAnimatorController(overrides);
        Journal().clear();
        // The clock is now at 0.75 s, before both the event about to be added at 1.0 and the one
        // already there at 1.5.
        for (int i = 0; i < 3; ++i) animator->Update(0.25f);
        event.time = 1.0f;
        event.stringParameter = "added";
        // The new event comes before the one that was next until now. An animator relying on the
        // next event time it had found earlier would pass 1.0 without firing.
        clip->AddEvent(event);
        // Up to 1.25 s, so only the added event is due. Two more steps reach 1.75 s and bring the
        // late one, which also shows that reusing the event object did not alter the event added
        // first.
        for (int i = 0; i < 2; ++i) animator->Update(0.25f);
        EXPECT_EQ(Lines("event:"), std::vector<std::string>{"event:added"}) << loop;
        for (int i = 0; i < 2; ++i) animator->Update(0.25f);
        EXPECT_EQ(Lines("event:"), (std::vector<std::string>{"event:added", "event:late"})) << loop;
    }
}

// A state whose transitions all failed on the parameters only moves its clock,
// but what it still owes each step it still does: a parameter set by one of
// its clip's events is heard in the same step, and its behaviours hear every
// update.
TEST_F(AnimatorTest, AStateWaitingOnItsParametersStillHearsItsEventsAndUpdatesItsBehaviours) {
    // 0.55 lies midway between two steps of 0.1 s, so small rounding errors in the clock cannot
    // move the event into a neighbouring step.
    host.WriteContent("animation/Arming.json", R"({"name": "Arming", "length": 1, "loop": true, "events": [
        {"time": 0.55, "function": "Arm", "string": ""}]})");
    host.WriteContent("animation/Arming.controller.json", R"({
      "parameters": [{"name": "Armed", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "defaultState": "Waiting",
        "states": [{"name": "Waiting", "clip": "animation/Arming.json"},
                   {"name": "Armed", "clip": "animation/Idle.json", "behaviours": [{"$type": "Tests.CountingBehaviour"}]}],
        "transitions": [{"from": "Waiting", "to": "Armed", "conditions": [{"parameter": "Armed"}]}]}]})");
    auto* object = Engine::GameObject::Create("Arming");
    object->AddComponent<ArmingMarker>();
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Arming.controller.json"));
    for (int i = 0; i < 5; ++i) animator->Update(0.1f);
    EXPECT_TRUE(IsIn(*animator, "Waiting"));
    animator->Update(0.1f);  // through the event at 0.55
    EXPECT_TRUE(animator->GetBool("Armed"));
    EXPECT_TRUE(IsIn(*animator, "Armed")) << "the event's parameter is heard in the step that fired it";
    // Reset only after Armed has been entered, so that updates from the entering step or from
    // another test are not counted.
    CountingBehaviour::updates = 0;
    // Armed has no transition leading out, so it stays the current state through all seven steps.
    for (int i = 0; i < 7; ++i) animator->Update(0.1f);
    EXPECT_EQ(CountingBehaviour::updates, 7) << "a state with nothing to take still updates its behaviours";
}

TEST_F(AnimatorTest, EnterRunsWhenATransitionStartsAndExitWhenItEnds) {
    Engine::Animator& animator = MakeAnimator();
    animator.Update(0.0f);
    animator.SetTrigger("Jump");
    // Entering is reported when the fade starts, while Idle is still the current state.
    animator.Update(0.05f);  // transition starts: Jump entered
    animator.Update(0.1f);   // the 0.1 s cross-fade is over: Idle left
    EXPECT_TRUE(IsIn(animator, "Jump"));
    // Jump has been playing since the fade began, so this step carries it past its 0.5 s.
    animator.Update(0.5f);   // exit time: straight back to Idle
    // Both clips also fire "Mark" events into the same journal; these are left out so that only
    // the enter and exit lines are compared.
    std::vector<std::string> states;
    for (const auto& line : Journal())
        if (line.rfind("event:", 0) != 0) states.push_back(line);
    // The way back has no fade, yet the order is the same as with one: the new state is entered
    // before the old one is left.
    EXPECT_EQ(states, (std::vector<std::string>{"enter:Idle", "enter:Jump", "exit:Idle", "enter:Idle", "exit:Jump"}));
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsOnEntryAndEveryLoop) {
    Engine::Animator& animator = MakeAnimator();
    animator.Update(0.0f);
    // 2.2 s of a one-second loop. The event at 0 fires at entry and again at 1.0 and 2.0, the one
    // at 0.5 also at 1.5, which makes five.
    for (int i = 0; i < 22; ++i) animator.Update(0.1f);
    EXPECT_EQ(Lines("event:"), (std::vector<std::string>{"event:idle0", "event:idleHalf", "event:idle0",
                                                          "event:idleHalf", "event:idle0"}));
}

TEST_F(AnimatorTest, LayersOfWeightZeroStaySilent) {
    Engine::Animator& animator = MakeAnimator();
    const int upper = animator.GetLayerIndex("Upper");
    ASSERT_EQ(upper, 1);
    // Within 1.5 s the wave event at 0.1 has been passed twice, at 0.1 and 1.1, without a sound
    // from the layer.
    for (int i = 0; i < 15; ++i) animator.Update(0.1f);
    EXPECT_TRUE(Lines("event:wave").empty());
    animator.SetLayerWeight(upper, 1.0f);
    // One second is exactly one loop, so the event is heard once. The events passed in silence are
    // not delivered afterwards.
    for (int i = 0; i < 10; ++i) animator.Update(0.1f);
    EXPECT_EQ(Lines("event:wave").size(), 1u);
    // The base layer's weight is fixed: setting it to 0 leaves it at 1.
    animator.SetLayerWeight(0, 0.0f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunOnWhileTheTimeScaleIsZero) {
    Engine::Animator& scaled = MakeAnimator(false);
    Engine::Animator& unscaled = MakeAnimator(false);
    unscaled.SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    // The time scale is global. It is set back before the checks, so that it is restored whatever
    // they find.
    Engine::Time::SetTimeScale(0.0f);
    host.StepFrames(10, 0.05f);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Ten frames of 0.05 s are half of the one-second Idle clip.
    EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, AnUnknownParameterIsWarnedAboutByNameAndChangesNothing) {
    Engine::Animator& animator = MakeAnimator();
    animator.SetFloat("Sped", 3.0f);
    // A setter of the wrong kind is treated like an unknown name, warning included, and the float
    // keeps its default of 0.5.
    animator.SetBool("Speed", true);  // exists, but as a float
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, "Animator.SetFloat: parameter 'Sped' does not exist."));
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning, "Animator.SetBool: parameter 'Speed' does not exist."));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
}

TEST_F(AnimatorTest, AnEventNobodyReceivesIsLoggedOnce) {
    Engine::Animator& animator = MakeAnimator(false);
    // In 2.5 s both of Idle's events come round several times. All of them ask for "Mark" on the
    // same clip, and together they may produce one warning.
    for (int i = 0; i < 25; ++i) animator.Update(0.1f);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "Animation event 'Mark' of clip 'Idle'"));
}

TEST_F(AnimatorTest, OverridesSwapClipsAsABatchAndAnEmptySlotPlaysTheControllersClip) {
    host.WriteContent("animation/Stomp.json", R"({"name": "Stomp", "length": 2})");
    Engine::Animator& animator = MakeAnimator();
    auto world = &Engine::AnimationWorld::For(host.GetRuntime());
    auto overrides = std::make_shared<Engine::AnimatorOverrideController>(world->LoadController("animation/Hero.controller.json"));
    std::vector<Engine::AnimatorOverrideController::Override> slots;
    overrides->GetOverrides(slots);
    // One slot for each clip the controller uses: Idle, Jump and Wave, across both layers.
    ASSERT_EQ(slots.size(), 3u);
    for (auto& slot : slots)
        if (slot.first->GetName() == "Jump") slot.second = world->LoadClip("animation/Stomp.json");
    overrides->ApplyOverrides(slots);
    animator.SetRuntimeAnimatorController(overrides);
    animator.Play("Jump");
    animator.Update(0.0f);
    // The 2 s length is Stomp's, whereas Jump itself lasts 0.5 s.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 2.0f);
    animator.Play("Idle");
    animator.Update(0.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 1.0f);
    // A name that matches no slot is answered with false and does not throw.
    EXPECT_FALSE(overrides->SetOverride("NoSuchClip", nullptr));
}

TEST_F(AnimatorTest, ClipCurvesMoveTheNamedChildren) {
    // A key is a time followed by x, y and z, so y climbs from 0 to 2 within one second and is 0.5
    // after 0.25 s. The path is relative to the animator's own object and leads through Arm to
    // Hand.
    host.WriteContent("animation/Swing.json", R"({"name": "Swing", "length": 1, "curves": [
        {"path": "Arm/Hand", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]}]})");
    host.WriteContent("animation/Arm.controller.json",
                      R"({"layers": [{"name": "Base Layer", "states": [{"name": "Swing", "clip": "animation/Swing.json"}]}]})");
    auto* root = Engine::GameObject::Create("Body");
    auto* arm = Engine::GameObject::Create("Arm", &root->GetTransform());
    auto* hand = Engine::GameObject::Create("Hand", &arm->GetTransform());
    auto* animator = root->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Arm.controller.json"));
    animator->Update(0.0f);
    animator->Update(0.25f);
    EXPECT_NEAR(hand->GetTransform().GetLocalPosition().y, 0.5f, 1e-5f);
    animator->Update(2.0f);  // a clip that does not loop holds its last key
    EXPECT_NEAR(hand->GetTransform().GetLocalPosition().y, 2.0f, 1e-5f);
}

// A controller whose clips have no curves samples nothing; one of its clips
// swapped for a clip with curves, by a single override or a batch, moves the
// named child from the next step.
TEST_F(AnimatorTest, AnOverrideThatBringsCurvesMovesTheChildFromTheNextStep) {
    host.WriteContent("animation/Swing.json", R"({"name": "Swing", "length": 1, "loop": true, "curves": [
        {"path": "Hand", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]}]})");
    host.WriteContent("animation/Still.json", R"({"name": "Still", "length": 1, "loop": true})");
    host.WriteContent("animation/Still.controller.json",
                      R"({"layers": [{"name": "Base Layer", "states": [{"name": "Still", "clip": "animation/Still.json"}]}]})");
    auto* world = &Engine::AnimationWorld::For(host.GetRuntime());
    // Both ways of replacing a clip are tried on a new object, so that the second round does not
    // start from a hand already moved.
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "a batch" : "one override");
        auto* root = Engine::GameObject::Create("Body");
        auto* hand = Engine::GameObject::Create("Hand", &root->GetTransform());
        auto* animator = root->AddComponent<Engine::Animator>();
        auto overrides = std::make_shared<Engine::AnimatorOverrideController>(
            world->LoadController("animation/Still.controller.json"));
        animator->SetRuntimeAnimatorController(overrides);
        animator->Update(0.0f);
        animator->Update(0.25f);
        // Compared exactly: with no curve to sample, nothing may have written to the position.
        EXPECT_EQ(hand->GetTransform().GetLocalPosition().y, 0.0f);
        if (batch) {
            std::vector<Engine::AnimatorOverrideController::Override> slots;
            overrides->GetOverrides(slots);
            // The controller has a single clip, so its slot is the first and only one.
            slots[0].second = world->LoadClip("animation/Swing.json");
            overrides->ApplyOverrides(slots);
        } else {
            ASSERT_TRUE(overrides->SetOverride("Still", world->LoadClip("animation/Swing.json")));
        }
        // The state's clock carries on through the swap: 0.25 + 0.25 = 0.5 s, where y is 1.
        // Starting the new clip over would give 0.5.
        animator->Update(0.25f);
        EXPECT_NEAR(hand->GetTransform().GetLocalPosition().y, 1.0f, 1e-5f);
    }
}

// A steady state whose clip fires nothing in a step only moves its clock; it
// still hears a parameter change, a state played into, an override that
// brings events and one that brings other events.
TEST_F(AnimatorTest, ASteadyStateStillFollowsItsParametersPlaysAndOverrides) {
    host.WriteContent("animation/Still.json", R"({"name": "Still", "length": 1, "loop": true})");
    host.WriteContent("animation/Resting.controller.json", R"({
      "parameters": [{"name": "Moving", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "defaultState": "Still",
        "states": [{"name": "Still", "clip": "animation/Still.json"}, {"name": "Go", "clip": "animation/Jump.json"}],
        "transitions": [{"from": "Still", "to": "Go", "conditions": [{"parameter": "Moving"}]}]}]})");
    auto* world = &Engine::AnimationWorld::For(host.GetRuntime());
    auto* object = Engine::GameObject::Create("Resting");
    object->AddComponent<Marker>();
    auto* animator = object->AddComponent<Engine::Animator>();
    auto overrides =
        std::make_shared<Engine::AnimatorOverrideController>(world->LoadController("animation/Resting.controller.json"));
    animator->SetRuntimeAnimatorController(overrides);
    const auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) animator->Update(0.1f);
    };
    // Five quiet steps first, so that the state has settled before anything is changed. The clock
    // must have kept moving meanwhile, to 0.5.
    steps(5);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->SetBool("Moving", true);
    steps(3);
    EXPECT_TRUE(IsIn(*animator, "Go")) << "a parameter";
    // Cleared before going back, as Still would otherwise leave for Go again at once.
    animator->SetBool("Moving", false);
    animator->Play("Still");
    steps(5);
    animator->Play("Go");
    steps(1);
    EXPECT_TRUE(IsIn(*animator, "Go")) << "a state played into";
    animator->Play("Still");
    steps(5);
    // Removes the lines written so far, such as those of the jump clip played in Go.
    Journal().clear();
    ASSERT_TRUE(overrides->SetOverride("Still", world->LoadClip("animation/Wave.json")));
    // The clock stood at 0.5 when the clip was swapped, so these steps run from there to 1.5 and
    // pass the wave event once, at 1.1.
    steps(10);
    EXPECT_EQ(Lines("event:"), std::vector<std::string>{"event:wave"}) << "an override";
    // A clip with events overridden by another: its events, at their times.
    host.WriteContent("animation/Pace.json", R"({"name": "Pace", "length": 1, "loop": true, "events": [
        {"time": 0.25, "function": "Mark", "string": "left"}, {"time": 0.75, "function": "Mark", "string": "right"}]})");
    Journal().clear();
    ASSERT_TRUE(overrides->SetOverride("Still", world->LoadClip("animation/Pace.json")));
    // From 1.5 to 2.5 the event at 0.75 comes up first and the one at 0.25 follows in the next
    // loop, hence right before left.
    steps(10);
    EXPECT_EQ(Lines("event:"), (std::vector<std::string>{"event:right", "event:left"})) << "another override";
}

// A steady state's looping clip fires each event once per loop, at the step
// that passes it, however many steps fire none in between.
TEST_F(AnimatorTest, AStateWithEventsFiresEachAtTheStepThatPassesItInEveryLoop) {
    // The event times lie midway between steps of 0.1 s, so a slightly inexact sum of steps cannot
    // shift an event to the step before or after.
    host.WriteContent("animation/Pace.json", R"({"name": "Pace", "length": 1, "loop": true, "events": [
        {"time": 0.25, "function": "Mark", "string": "left"}, {"time": 0.75, "function": "Mark", "string": "right"}]})");
    host.WriteContent("animation/Pace.controller.json", R"({"layers": [{"name": "Base Layer",
        "states": [{"name": "Pace", "clip": "animation/Pace.json"}]}]})");
    auto* object = Engine::GameObject::Create("Pacer");
    object->AddComponent<Marker>();
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Pace.controller.json"));
    // Every row lists what has been fired since the start, not since the previous row. Rows come
    // in pairs around an event: 2 steps are at 0.2 s with nothing fired, 3 steps at 0.3 s have
    // passed the one at 0.25.
    const struct {
        int steps;  // of 0.1 s, from the start
        std::vector<std::string> fired;
    } cases[] = {
        {2, {}},
        {3, {"event:left"}},
        {7, {"event:left"}},
        {8, {"event:left", "event:right"}},
        {12, {"event:left", "event:right"}},
        {13, {"event:left", "event:right", "event:left"}},
        {28, {"event:left", "event:right", "event:left", "event:right", "event:left", "event:right"}},
    };
    // Kept across the rows, so a single run of 28 steps serves all of them. The rows must
    // therefore be in ascending order.
    int done = 0;
    for (const auto& step : cases) {
        for (; done < step.steps; ++done) animator->Update(0.1f);
        EXPECT_EQ(Lines("event:"), step.fired) << "after " << step.steps << " steps";
    }
}

// The state's clip is the override's from the moment it is set, even
// between steps, and again the controller's own once the override is taken off.
TEST_F(AnimatorTest, AStatesClipFollowsItsOverrideBetweenSteps) {
    host.WriteContent("animation/Short.json", R"({"name": "Short", "length": 1, "loop": true})");
    host.WriteContent("animation/Long.json", R"({"name": "Long", "length": 4, "loop": true})");
    host.WriteContent("animation/Short.controller.json",
                      R"({"layers": [{"name": "Base Layer", "states": [{"name": "Short", "clip": "animation/Short.json"}]}]})");
    auto* world = &Engine::AnimationWorld::For(host.GetRuntime());
    auto* animator = Engine::GameObject::Create("Body")->AddComponent<Engine::Animator>();
    auto overrides =
        std::make_shared<Engine::AnimatorOverrideController>(world->LoadController("animation/Short.controller.json"));
    animator->SetRuntimeAnimatorController(overrides);
    animator->Update(0.0f);
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    ASSERT_TRUE(overrides->SetOverride("Short", world->LoadClip("animation/Long.json")));
    // No update lies between setting the override and reading the state, so a length kept from the
    // last step would still show 1.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 4.0f);
    // The seconds played are kept and divided by the new length: 0.5 / 4 = 0.125.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);
    // A null clip takes the override off again and is still a successful call.
    ASSERT_TRUE(overrides->SetOverride("Short", nullptr));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    ASSERT_TRUE(overrides->SetOverride("Short", world->LoadClip("animation/Long.json")));
    // Reads the state while the long clip is in force, so that anything the animator remembers
    // about it is there to be replaced by the change of controller.
    animator->GetCurrentAnimatorStateInfo(0);
    animator->SetRuntimeAnimatorController(world->LoadController("animation/Short.controller.json"));
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f) << "a new controller resolves its own";
}

TEST_F(AnimatorTest, AReceiverTakingTheWholeEventReadsItsClipAndStateBesidesTheValues) {
    Engine::Animator& animator = MakeAnimator();
    // Marker and this component both take "Mark" from the same object, and each event has to reach
    // the two of them in its own form.
    animator.GetGameObject()->AddComponent<WholeEventMarker>();
    animator.Update(0.0f);
    animator.Play("Jump");
    animator.Update(0.0f);
    // Past Jump's event at 0.4 s but before the clip's end at 0.5, so the event is reported with
    // Jump as its state.
    animator.Update(0.45f);
    EXPECT_EQ(Lines("whole:"), (std::vector<std::string>{"whole:idle0 clip=Idle state=Idle",
                                                          "whole:jumpLate clip=Jump state=Jump"}));
    EXPECT_EQ(Lines("event:"), (std::vector<std::string>{"event:idle0", "event:jumpLate"}));

    // Fired by hand: the clip given, no state.
    Journal().clear();
    // A clip that no state plays. It is passed along only so that the receiver can read it from
    // the event.
    Engine::AnimationClip door("Door", 1.0f, false);
    Engine::AnimationEvent event;
    event.functionName = "Mark";
    event.stringParameter = "hand";
    animator.FireEvent(event, door);
    EXPECT_EQ(Lines("whole:"), (std::vector<std::string>{"whole:hand clip=Door state="}));
}

TEST_F(AnimatorTest, AnEventFiredFromInsideAReceiverLeavesTheOuterEventAsItWas) {
    Engine::Animator& animator = MakeAnimator();
    animator.GetGameObject()->AddComponent<WholeEventMarker>();
    animator.GetGameObject()->AddComponent<RelayingMarker>();
    Engine::AnimationClip door("Door", 1.0f, false);
    Engine::AnimationEvent event;
    event.functionName = "Relay";
    event.stringParameter = "outer";
    // The relay fires "Mark" with its own clip, the other two receivers hear that, and only then
    // does the relay write its line from the outer event, which must still say "outer" and Door.
    animator.FireEvent(event, door);
    animator.FireEvent(event, door);  // and the kept buffer is free again
    EXPECT_EQ(Lines("whole:"), (std::vector<std::string>{"whole:relayed clip=Relay state=", "whole:relayed clip=Relay state="}));
    EXPECT_EQ(Lines("relay:"), (std::vector<std::string>{"relay:outer clip=Door", "relay:outer clip=Door"}));
}

// The animator keeps each event's receivers; they follow components that
// join or leave, a component that joins while the event is delivered, and
// methods declared after the event was first fired.
TEST_F(AnimatorTest, AnEventReachesTheReceiversTheObjectHasWhenItFires) {
    Engine::Animator& animator = MakeAnimator(false);
    Engine::GameObject& object = *animator.GetGameObject();
    Engine::AnimationClip door("Door", 1.0f, false);
    // Fires straight through the animator without a state or a step, so the journal shows exactly
    // who was reached and in which order.
    const auto fire = [&](const char* function, const char* text) {
        Engine::AnimationEvent event;
        event.functionName = function;
        event.stringParameter = text;
        animator.FireEvent(event, door);
    };
    auto* marker = object.AddComponent<Marker>();
    // A first firing, after which the animator has receivers to remember. The changes below test
    // whether it notices that they are out of date.
    fire("Mark", "first");
    object.AddComponent<WholeEventMarker>();
    fire("Mark", "joined");
    Engine::Destroy(marker);
    // A frame without elapsed time lets the destruction take effect. The journal is cleared after
    // it, since the animator may be stepped in that frame too.
    host.StepFrames(1, 0.0f);
    Journal().clear();
    fire("Mark", "left");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"whole:left clip=Door state="}));

    // Another object's new parent moves the hierarchy version; these receivers stay.
    Engine::GameObject::Create("Elsewhere")->GetTransform().SetParent(&object.GetTransform());
    fire("Mark", "moved");
    object.AddComponent<RecruitingMarker>();
    Journal().clear();
    fire("Mark", "recruit");
    fire("Mark", "again");
    // Receivers answer in the order in which they were added. The Marker brought in by the first
    // event comes last and hears that same event; the second event reaches all three without
    // bringing in another.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"whole:recruit clip=Door state=", "recruit:recruit",
                                                    "event:recruit", "whole:again clip=Door state=", "recruit:again",
                                                    "event:again"}))
        << "the marker that joined while the event was delivered heard it too";

    object.AddComponent<NoteTaker>();
    Journal().clear();
    auto& methods = Engine::MethodRegistry::Global();
    // A declaration lasts for the rest of the process. If the tests are repeated in one run the
    // method is already known, so the part about the undeclared method can be checked only the
    // first time.
    if (methods.Declared(typeid(NoteTaker)) == nullptr) {
        fire("Note", "undeclared");
        EXPECT_TRUE(Journal().empty());
        methods.Declare("Note", &NoteTaker::Note);
    }
    // The name may have been fired before and found no receiver. That empty result must not be
    // kept once the method has been declared.
    fire("Note", "declared");
    EXPECT_EQ(Journal(), std::vector<std::string>{"note:declared"});
}

TEST_F(AnimatorTest, ClipInfoNamesEachLayersClipsAndSharesTheWeightThroughATransition) {
    Engine::Animator& animator = MakeAnimator();
    std::vector<Engine::AnimatorClipInfo> clips;
    const auto names = [&clips] {
        std::string text;
        // to_string writes six decimals, of which the first four characters remain: 0.500000
        // becomes "0.50".
        for (const auto& info : clips) text += info.clip->GetName() + "@" + std::to_string(info.weight).substr(0, 4) + " ";
        return text;
    };
    animator.Update(0.0f);
    animator.GetCurrentAnimatorClipInfo(0, clips);
    EXPECT_EQ(names(), "Idle@1.00 ");
    // The list is replaced and not added to: it held Idle a moment ago and is empty now, as no
    // transition is running.
    animator.GetNextAnimatorClipInfo(0, clips);
    EXPECT_EQ(names(), "");
    animator.GetCurrentAnimatorClipInfo(1, clips);  // a silent layer still plays its state
    EXPECT_EQ(names(), "Wave@1.00 ");

    animator.SetTrigger("Jump");
    animator.Update(0.05f);  // the 0.1 s cross-fade starts
    // The step that starts the fade does not add to its progress, so one more step of 0.05 s puts
    // it at 0.05 / 0.1 = 0.5. The two states' weights add up to 1.
    animator.Update(0.05f);  // halfway
    animator.GetCurrentAnimatorClipInfo(0, clips);
    EXPECT_EQ(names(), "Idle@0.50 ");
    animator.GetNextAnimatorClipInfo(0, clips);
    EXPECT_EQ(names(), "Jump@0.50 ");
    EXPECT_EQ(animator.GetNextAnimatorClipInfoCount(0), 1);

    // 0.05 + 0.06 = 0.11 s exceeds the fade's 0.1 s, so Jump becomes the current state with full
    // weight.
    animator.Update(0.06f);  // over
    animator.GetCurrentAnimatorClipInfo(0, clips);
    EXPECT_EQ(names(), "Jump@1.00 ");
    EXPECT_EQ(animator.GetNextAnimatorClipInfoCount(0), 0);
    // A layer that does not exist clears the list and counts 0; the clip left from the previous
    // call must not remain in it.
    animator.GetCurrentAnimatorClipInfo(7, clips);
    EXPECT_TRUE(clips.empty());
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfoCount(7), 0);
}

// A faulty document together with the place its error must name: the path of the object within the
// document and the field of that object. The name serves as the test's suffix.
struct BrokenController {
    const char* name;
    const char* document;
    const char* objectPath;
    const char* field;
};

class AnimatorContentTest : public ::testing::TestWithParam<BrokenController> {};

TEST_P(AnimatorContentTest, ABrokenControllerNamesFileObjectAndField) {
    Tests::TestHost host;
    host.WriteContent("animation/Idle.json", R"({"name": "Idle", "length": 1})");
    // A sound controller for the override case to build on, whose fault lies only in the slot it
    // names.
    host.WriteContent("animation/Good.json", R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "animation/Idle.json"}]}]})");
    host.WriteContent("animation/Bad.json", GetParam().document);
    // Loading must throw a ContentError. Acceptance ends in FAIL, and an exception of another type
    // leaves the test and fails it too.
    try {
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Bad.json");
        FAIL() << "accepted";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.File(), "animation/Bad.json");
        EXPECT_EQ(error.ObjectPath(), GetParam().objectPath);
        EXPECT_EQ(error.Field(), GetParam().field);
    }
}

// Paths name layers and states by their names, and transitions, conditions and parameters by an
// index from zero: "L/transitions[0]/conditions[0]". For a repeated parameter the second entry is
// reported, parameters[1]. The overrides stand at the root of the document, so their path is empty
// and the slot appears in the field.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorContentTest,
    ::testing::Values(
        BrokenController{"UnknownParameter",
                         R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "B"}],
                             "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Nope"}]}]}]})",
                         "L/transitions[0]/conditions[0]", "parameter"},
        BrokenController{"UnknownState",
                         R"({"layers": [{"name": "L", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z"}]}]})",
                         "L/transitions[0]", "to"},
        BrokenController{"UnknownClip", R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "animation/None.json"}]}]})",
                         "L/A", "clip"},
        BrokenController{"UnknownBehaviourType",
                         R"({"layers": [{"name": "L", "states": [{"name": "A", "behaviours": [{"$type": "No.Such"}]}]}]})",
                         "L/A", "behaviours[0].$type"},
        BrokenController{"RepeatedState", R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
                         "L/A", "name"},
        BrokenController{"RepeatedParameter",
                         R"({"parameters": [{"name": "P", "type": "Bool"}, {"name": "P", "type": "Int"}],
                             "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
                         "parameters[1]", "name"},
        BrokenController{"OverrideOfUnknownSlot",
                         R"({"controller": "animation/Good.json", "overrides": {"Nope": "animation/Idle.json"}})", "",
                         "overrides.Nope"}),
    [](const ::testing::TestParamInfo<BrokenController>& info) { return std::string(info.param.name); });

}  // namespace AnimatorTestsLocal
