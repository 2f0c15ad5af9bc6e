/*
 * Records the order in which components receive their lifecycle callbacks, and checks weak
 * references, component lookups and hierarchy queries. Recorder appends to one shared list, which
 * each table case compares whole with its expected sequence, so an extra, absent or reordered call
 * fails. That list outlives a single test, so a test that reads it clears it first. Tests build
 * their host before they create objects and move time forward with StepFrames.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestHost.h"

namespace LifecycleTestsLocal {

// Holds the calls of all recorders in one sequence, which shows how parents and children
// interleave.
std::vector<std::string> g_calls;

// Writes "<object>.<callback>" for every lifecycle call.
class Recorder : public Engine::Component {
public:
    // Runs inside Update right after the note, so that a case can act in the middle of a frame.
    // Left empty, it is skipped.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* callback) { g_calls.push_back(GetName() + "." + callback); }
};

// One scenario: act runs against a fresh host and expected is the full list afterwards. The name
// becomes part of the GoogleTest name, so it must be unique and hold no spaces.
struct LifecycleCase {
    const char* name;
    std::function<void(Tests::TestHost&)> act;
    std::vector<std::string> expected;
};

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, CallsInEngineOrder) {
    Tests::TestHost host;
    g_calls.clear();
    GetParam().act(host);
    // The host is still alive here, so calls made while it is torn down do not belong in the
    // expected lists.
    EXPECT_EQ(g_calls, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"CreatedActive",
     [](Tests::TestHost& host) {
         Engine::GameObject::Create("A")->AddComponent<Recorder>();
         // Start comes once, ahead of the first Update; the second frame adds only Update and
         // LateUpdate.
         host.StepFrames(2);
     },
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}},
    {"CreatedInactiveWaitsForActivation",
     [](Tests::TestHost& host) {
         auto* object = Engine::GameObject::Create("A");
         object->SetActive(false);
         object->AddComponent<Recorder>();
         host.StepFrames(1);
         // The marker splits the list. Nothing stands before it, so neither adding the component
         // nor a whole frame calls into an inactive object; Awake waits for the activation.
         g_calls.push_back("--");
         object->SetActive(true);
         host.StepFrames(1);
     },
     {"--", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"ParentActivationReachesChildren",
     [](Tests::TestHost&) {
         auto* parent = Engine::GameObject::Create("P");
         parent->SetActive(false);
         auto* child = Engine::GameObject::Create("C", &parent->GetTransform());
         child->AddComponent<Recorder>();
         auto* hidden = Engine::GameObject::Create("H", &parent->GetTransform());
         hidden->SetActive(false);
         hidden->AddComponent<Recorder>();
         // On and off again with no frame between, so C gets no Start. H has its own flag off and
         // stays silent although its parent became active.
         parent->SetActive(true);
         parent->SetActive(false);
     },
     {"C.Awake", "C.OnEnable", "C.OnDisable"}},
    {"DisabledComponentSkipsUpdateAndStart",
     [](Tests::TestHost& host) {
         auto* recorder = Engine::GameObject::Create("A")->AddComponent<Recorder>();
         // Disabled before its first frame, the component has its Start held back: frame one adds
         // nothing, and frame two brings Start, Update and LateUpdate.
         recorder->SetEnabled(false);
         host.StepFrames(1);
         recorder->SetEnabled(true);
         host.StepFrames(1);
     },
     {"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"DestroyDuringUpdateFreesAtFrameEnd",
     [](Tests::TestHost& host) {
         auto* recorder = Engine::GameObject::Create("A")->AddComponent<Recorder>();
         // No LateUpdate follows in the frame that destroys the object, and the second frame adds
         // nothing more.
         recorder->onUpdate = [](Recorder& self) { Engine::Destroy(self.GetGameObject()); };
         host.StepFrames(2);
     },
     {"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnDestroy"}},
    {"DestroyParentTakesChildren",
     [](Tests::TestHost& host) {
         auto* parent = Engine::GameObject::Create("P");
         parent->AddComponent<Recorder>();
         Engine::GameObject::Create("C", &parent->GetTransform())->AddComponent<Recorder>();
         host.StepFrames(1);
         // Drops the calls from creation and the first frame, leaving the teardown alone. The
         // parent gets both its calls before the child gets its first.
         g_calls.clear();
         Engine::Destroy(parent);
         host.StepFrames(1);
     },
     {"P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}},
    {"NeverActiveObjectGetsNoDestroyCallbacks",
     [](Tests::TestHost& host) {
         auto* object = Engine::GameObject::Create("A");
         object->SetActive(false);
         object->AddComponent<Recorder>();
         // The component never awoke, so it has nothing to undo: OnDisable and OnDestroy are both
         // left out.
         Engine::Destroy(object);
         host.StepFrames(1);
     },
     {}},
    {"PauseReachesAwokenComponents",
     [](Tests::TestHost& host) {
         Engine::GameObject::Create("A")->AddComponent<Recorder>();
         auto* inactive = Engine::GameObject::Create("B");
         inactive->SetActive(false);
         inactive->AddComponent<Recorder>();
         // No frame has run, so the pause reaches A before its Start. B never awoke and hears
         // nothing.
         host.GetRuntime().SendApplicationPause(true);
     },
     {"A.Awake", "A.OnEnable", "A.Pause"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Thrower : public Engine::Component {
protected:
    // Throws in each frame it is updated, which makes the number of logged errors equal the number
    // of frames.
    void Update() override { throw std::runtime_error("boom"); }
};

TEST(LifecycleErrors, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    Tests::TestHost host;
    g_calls.clear();
    Engine::GameObject::Create("T")->AddComponent<Thrower>();
    Engine::GameObject::Create("A")->AddComponent<Recorder>();
    host.StepFrames(2);
    // The thrower is not switched off after its first failure: two frames give two errors.
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, ".Update: boom"));
    // The other object gets its Update in both frames, so one failing component does not cut the
    // loop short.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "A.Update"), 2);
}

TEST(LifecycleRefs, RefReadsEmptyOnceFreed) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    Engine::Ref<Engine::GameObject> objectRef(object);
    Engine::Ref<Recorder> componentRef(recorder);
    // A reference to the base type made from one to the derived type must follow the same
    // component and go empty with it.
    Engine::Ref<Engine::Component> baseRef = componentRef;
    Engine::Destroy(object);
    EXPECT_TRUE(objectRef.IsAlive());  // marked, freed at the end of the frame
    // Between Destroy and the end of the frame the two questions differ: the object still exists
    // in memory, but callers should no longer work with it.
    EXPECT_FALSE(objectRef.IsUsable());
    host.StepFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
    EXPECT_EQ(baseRef.Get(), nullptr);
    EXPECT_EQ(host.GetRuntime().LiveComponentCount(), 0u);
}

TEST(LifecycleRefs, DestroyingOneComponentKeepsTheObject) {
    Tests::TestHost host;
    g_calls.clear();
    auto* object = Engine::GameObject::Create("A");
    auto* first = object->AddComponent<Recorder>();
    object->AddComponent<Thrower>();
    Engine::Destroy(first);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);  // gone for lookups at once
    // Thrower fails during this frame too; the exception is logged and its object stays.
    host.StepFrames(1);
    // The destroyed recorder leaves the list once the frame is over, and the single entry left is
    // Thrower.
    EXPECT_EQ(object->Components().size(), 1u);
    EXPECT_NE(object->GetComponent<Thrower>(), nullptr);
}

// Interfaces behind a second base, so a kept answer must be the adjusted pointer.
struct IFirstFace {
    virtual ~IFirstFace() = default;
    virtual int First() const = 0;
};
struct ISecondFace {
    virtual ~ISecondFace() = default;
    virtual int Second() const = 0;
};
// Component is the first base, so each interface part lies at its own offset. Returning the
// Component address for an interface would give a wrong pointer.
class TwoFaces : public Engine::Component, public IFirstFace, public ISecondFace {
public:
    int First() const override { return 1; }
    int Second() const override { return 2; }
};
class OtherA : public Engine::Component {};
class OtherB : public Engine::Component {};
class OtherC : public Engine::Component {};

// Lookups asked again and again (the kept answers) follow every change: a
// component joining, one destroyed (gone at once and after it is freed), a
// second of the same type taking over, and more types asked than are kept.
TEST(LifecycleHierarchy, RepeatedLookupsFollowComponentsComingAndGoing) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("A");
    // Asks for six types in a fixed order, and the indexes into seen below depend on it: 0 and 1
    // are the interfaces, 2 to 4 are OtherA to OtherC, 5 is Recorder.
    auto ask = [object] {
        return std::vector<const void*>{object->GetComponent<IFirstFace>(), object->GetComponent<ISecondFace>(),
                                        object->GetComponent<OtherA>(), object->GetComponent<OtherB>(),
                                        object->GetComponent<OtherC>(), object->GetComponent<Recorder>()};
    };
    const std::vector<const void*> none(6, nullptr);
    EXPECT_EQ(ask(), none);
    // The second round repeats the misses, so a remembered "not found" is in play when the
    // components are added next.
    EXPECT_EQ(ask(), none);
    auto* first = object->AddComponent<TwoFaces>();
    auto* b = object->AddComponent<OtherB>();
    for (int round = 0; round < 2; ++round) {
        const std::vector<const void*> seen = ask();
        EXPECT_EQ(seen[0], static_cast<const IFirstFace*>(first)) << round;
        EXPECT_EQ(seen[1], static_cast<const ISecondFace*>(first)) << round;
        EXPECT_EQ(seen[3], b) << round;
        EXPECT_EQ(seen[2], nullptr) << round;
        EXPECT_EQ(object->GetComponent<ISecondFace>()->Second(), 2);
    }
    auto* second = object->AddComponent<TwoFaces>();
    // The result is dropped. The call repeats the lookups while both TwoFaces exist, so that an
    // answer may be held when the first one is destroyed.
    ask();
    Engine::Destroy(first);
    // No frame has passed, so first is only marked; the lookup must already move on to second. The
    // same check after the frame covers the time when first is freed.
    EXPECT_EQ(object->GetComponent<ISecondFace>(), static_cast<const ISecondFace*>(second));
    host.StepFrames(1);
    EXPECT_EQ(object->GetComponent<ISecondFace>(), static_cast<const ISecondFace*>(second));
    EXPECT_EQ(object->GetComponent<IFirstFace>(), static_cast<const IFirstFace*>(second));
    Engine::Destroy(second);
    Engine::Destroy(b);
    host.StepFrames(1);
    EXPECT_EQ(ask(), none);
}

TEST(LifecycleHierarchy, ComponentQueries) {
    Tests::TestHost host;
    auto* root = Engine::GameObject::Create("Root");
    auto* middle = Engine::GameObject::Create("Middle", &root->GetTransform());
    auto* leaf = Engine::GameObject::Create("Leaf", &middle->GetTransform());
    auto* leafRecorder = leaf->AddComponent<Recorder>();
    auto* rootRecorder = root->AddComponent<Recorder>();
    // Leaf hangs below Middle, so its recorder now counts as inactive although Leaf's own flag is
    // still on.
    middle->SetActive(false);

    // The search begins with the object itself, so Root's own recorder is the answer.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rootRecorder);
    std::vector<Recorder*> active, all;
    root->GetComponentsInChildren(active);
    // The flag admits inactive objects: without it only Root's recorder is found, with it Leaf's
    // as well, giving 1 and 2.
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(active.size(), 1u);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(true), leafRecorder);
    EXPECT_EQ(host.GetRuntime().FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(host.GetRuntime().FindObjectsOfType<Recorder>(true).size(), 2u);
    // Path lookup does not depend on the active state; Leaf is found below the inactive Middle.
    EXPECT_EQ(host.GetRuntime().FindByPath("Root/Middle/Leaf"), leaf);
    EXPECT_EQ(leaf->GetPath(), "Root/Middle/Leaf");
}

}  // namespace LifecycleTestsLocal
