#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestHost.h"

namespace FrameListsTestsLocal {

std::vector<std::string> g_calls;

// Overrides neither frame callback.
class Quiet : public Engine::Component {
protected:
    void OnApplicationPause(bool) override { g_calls.push_back(GetGameObject()->GetName() + ".Pause"); }
};

// Derives from a quiet type and overrides Update only.
class Loud : public Quiet {
public:
    std::function<void()> during;

protected:
    void Update() override {
        g_calls.push_back(GetGameObject()->GetName() + ".Update");
        if (during) during();
    }
};

class LateOnly : public Engine::Component {
protected:
    void LateUpdate() override { g_calls.push_back(GetGameObject()->GetName() + ".Late"); }
};

template <typename T>
T* Make(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
}

class FrameListsTest : public ::testing::Test {
protected:
    FrameListsTest() { g_calls.clear(); }
    std::vector<std::string> Frame() {
        g_calls.clear();
        host.StepFrames(1);
        return g_calls;
    }
    Tests::TestHost host;
};

TEST_F(FrameListsTest, OnlyOverridingTypesAreCalledInCreationOrder) {
    Make<Quiet>("Q1");
    Make<Loud>("A");
    Make<LateOnly>("L");
    Make<Quiet>("Q2");
    Make<Loud>("B");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "B.Update", "L.Late"}));
    Make<Quiet>("Q3");
    Make<Loud>("C");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "B.Update", "C.Update", "L.Late"}))
        << "a quiet type seen once stays out; an overriding subtype of it is in";
    g_calls.clear();
    host.GetRuntime().SendApplicationPause(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Q1.Pause", "A.Pause", "Q2.Pause", "B.Pause", "Q3.Pause", "C.Pause"}))
        << "every component still hears the application events";
}

TEST_F(FrameListsTest, ComponentsEnabledOrAddedMidFrameJoinAsBefore) {
    auto* a = Make<Loud>("A");
    auto* b = Make<Loud>("B");
    auto* early = Make<Loud>("Early");
    host.StepFrames(1);
    early->GetGameObject()->GetTransform().SetAsFirstSibling();
    b->SetEnabled(false);
    // A's Update enables B (after it in the list) and adds a new component.
    Loud* added = nullptr;
    a->during = [&] {
        b->SetEnabled(true);
        added = a->GetGameObject()->AddComponent<Loud>();
        a->during = nullptr;
    };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "B.Update", "Early.Update"}))
        << "the enabled one updates the same frame; the added one waits";
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "B.Update", "Early.Update", "A.Update"}));
    ASSERT_NE(added, nullptr);
}

class Starting : public Engine::Component {
protected:
    void Start() override { g_calls.push_back(GetGameObject()->GetName() + ".Start"); }
    void Update() override { g_calls.push_back(GetGameObject()->GetName() + ".Update"); }
    void LateUpdate() override { g_calls.push_back(GetGameObject()->GetName() + ".Late"); }
};

// One enabled mid-frame that has never started gets neither frame callback
// that frame, though it lies ahead of the walk: its Start comes first, the
// next frame.
TEST_F(FrameListsTest, OneEnabledForTheFirstTimeMidFrameStartsBeforeItsFirstCallbacks) {
    auto* a = Make<Loud>("A");
    auto* fresh = Make<Starting>("F");
    fresh->SetEnabled(false);
    a->during = [&] {
        fresh->SetEnabled(true);
        a->during = nullptr;
    };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"F.Start", "A.Update", "F.Update", "F.Late"}));
}

TEST_F(FrameListsTest, DestroyedComponentsLeaveTheListsAndTheRestKeepTheirOrder) {
    Make<Loud>("A");
    auto* b = Make<Loud>("B");
    Make<LateOnly>("L1");
    auto* l2 = Make<LateOnly>("L2");
    Make<Loud>("C");
    host.StepFrames(1);
    const size_t live = host.GetRuntime().LiveComponentCount();
    b->during = [&] { Engine::Destroy(l2); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "B.Update", "C.Update", "L1.Late"}))
        << "destroyed in the frame, it gets no LateUpdate";
    b->during = nullptr;
    Engine::Destroy(b->GetGameObject());
    Make<Loud>("D");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "C.Update", "D.Update", "L1.Late"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "C.Update", "D.Update", "L1.Late"}));
    EXPECT_EQ(host.GetRuntime().LiveComponentCount(), live - 1) << "L2 and B went, D came";
}

// More than one word of running marks: a callback that enables, disables and
// destroys components before and after itself sees each one handled as the
// flags say when the pass reaches it.
TEST_F(FrameListsTest, ThePassReadsEachComponentsFlagsWhenItReachesIt) {
    std::vector<Loud*> all;
    for (int i = 0; i < 150; ++i) all.push_back(Make<Loud>("C" + std::to_string(i)));
    host.StepFrames(1);
    // Started, then disabled.
    for (int i : {2, 7, 70, 140}) all[static_cast<size_t>(i)]->SetEnabled(false);
    all[5]->during = [&] {
        all[2]->SetEnabled(true);     // behind the pass: next frame
        all[7]->SetEnabled(true);     // ahead, in the same word: this frame
        all[70]->SetEnabled(true);    // ahead, in another word: this frame
        all[100]->SetEnabled(false);  // ahead: skipped
        all[101]->GetGameObject()->SetActive(false);
        Engine::Destroy(all[130]);    // marked: skipped
        all[5]->during = nullptr;
    };
    const std::vector<std::string> calls = Frame();
    std::vector<std::string> expected;
    for (int i = 0; i < 150; ++i)
        if (i != 2 && i != 100 && i != 101 && i != 130 && i != 140)
            expected.push_back("C" + std::to_string(i) + ".Update");
    EXPECT_EQ(calls, expected);
    expected.insert(expected.begin() + 2, "C2.Update");
    EXPECT_EQ(Frame(), expected) << "the earlier one joins the next frame, in its place";
    all[140]->SetEnabled(true);
    all[100]->SetEnabled(true);
    expected.clear();
    for (int i = 0; i < 150; ++i)
        if (i != 101 && i != 130) expected.push_back("C" + std::to_string(i) + ".Update");
    EXPECT_EQ(Frame(), expected) << "after the lists closed the destroyed one's gap";
}

// Updates as Loud does until it says it wants no more.
class Napper : public Loud {
public:
    void Wants(bool wants) { SetWantsUpdate(wants); }
};

// Wants no update from the start, as a stopped player does.
class BornAsleep : public Napper {
public:
    BornAsleep() { SetWantsUpdate(false); }
};

// One that wants no update is passed by whatever else happens to it or to the
// lists (disabled and enabled again, the lists closing a gap), still hears
// the rest, and is called in its place again from the pass it wants it: the
// same frame when one before it turns it on, the next when one after it does.
TEST_F(FrameListsTest, OneThatWantsNoUpdateIsPassedByUntilItWantsOneAgain) {
    auto* a = Make<Napper>("A");
    auto* b = Make<Napper>("B");
    auto* born = Make<BornAsleep>("Born");
    Make<LateOnly>("L");
    auto* gone = Make<Loud>("Gone");
    host.StepFrames(1);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "B.Update", "Gone.Update", "L.Late"}))
        << "one that wanted none from the start is never called";
    b->Wants(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "Gone.Update", "L.Late"}));
    EXPECT_TRUE(b->IsActiveAndEnabled());
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "Gone.Update", "L.Late"})) << "enabled again";
    b->GetGameObject()->SetActive(false);
    b->GetGameObject()->SetActive(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "Gone.Update", "L.Late"})) << "its object active again";
    Engine::Destroy(gone);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "L.Late"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "L.Late"})) << "after the lists closed the gap";
    a->during = [&] { born->Wants(true), b->Wants(true); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "B.Update", "Born.Update", "L.Late"}))
        << "turned on by one before it: the same frame";
    a->during = nullptr;
    born->during = [&] { a->Wants(false), b->Wants(false), a->Wants(true); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "B.Update", "Born.Update", "L.Late"}))
        << "turned off and on behind the pass: nothing to miss";
    born->during = [&] { a->Wants(false), born->Wants(false); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "Born.Update", "L.Late"}));
    born->during = nullptr;
    b->during = [&] { a->Wants(true); };
    b->Wants(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"B.Update", "L.Late"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A.Update", "B.Update", "L.Late"}))
        << "turned on by one after it: the next frame";
}

// Numbered components on one object, for lists of thousands.
class Numbered : public Engine::Component {
public:
    int number = 0;
    std::function<void()> during;

protected:
    void Update() override {
        g_calls.push_back("N" + std::to_string(number));
        if (during) during();
    }
};

// Past many words of disabled components (more than 4,096 slots): one enabled
// mid-pass ahead in a stretch of empty words, or in a stretch with no running
// component at all, is reached the same frame; one behind waits for the next
// frame; the only running one of its word disabled mid-pass is skipped.
TEST_F(FrameListsTest, StretchesOfDisabledComponentsAreSkippedAndStillHeard) {
    Engine::GameObject* many = Engine::GameObject::Create("Many");
    std::vector<Numbered*> all;
    for (int i = 0; i < 4500; ++i) {
        all.push_back(many->AddComponent<Numbered>());
        all.back()->number = i;
    }
    host.StepFrames(1);
    for (size_t i = 0; i < all.size(); ++i)
        if (i != 1 && i != 2200) all[i]->SetEnabled(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"N1", "N2200"}));
    all[1]->during = [&] {
        all[0]->SetEnabled(true);      // behind: next frame
        all[3000]->SetEnabled(true);   // ahead, among empty words: this frame
        all[4400]->SetEnabled(true);   // ahead, in a stretch with none running: this frame
        all[4499]->SetEnabled(true);   // the last slot: this frame
        all[2200]->SetEnabled(false);  // ahead, the only one running in its word: skipped
        all[1]->during = nullptr;
    };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"N1", "N3000", "N4400", "N4499"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"N0", "N1", "N3000", "N4400", "N4499"}));
}

// However many marks one callback changes (a few are put into the walked list
// in place, more make it be listed again), the pass hears exactly the ones
// running from there on, and the next frame all the running ones.
TEST_F(FrameListsTest, EveryMarkChangedMidPassIsHeardHoweverManyChange) {
    for (const int changes : {1, 5, 31, 32, 33, 64, 199}) {
        SCOPED_TRACE(changes);
        Engine::GameObject* many = Engine::GameObject::Create("Many");
        std::vector<Numbered*> all;
        for (int i = 0; i < 200; ++i) {
            all.push_back(many->AddComponent<Numbered>());
            all.back()->number = i;
        }
        host.StepFrames(1);
        for (size_t i = 1; i < all.size(); i += 2) all[i]->SetEnabled(false);
        host.StepFrames(1);
        // The first one flips the next `changes` components: evens off, odds on.
        all[0]->during = [&] {
            for (int i = 1; i <= changes; ++i) all[static_cast<size_t>(i)]->SetEnabled(i % 2 == 1);
            all[0]->during = nullptr;
        };
        std::vector<std::string> expected;
        for (int i = 0; i < 200; ++i) {
            const bool on = i == 0 || (i <= changes ? i % 2 == 1 : i % 2 == 0);
            if (on) expected.push_back("N" + std::to_string(i));
        }
        EXPECT_EQ(Frame(), expected);
        EXPECT_EQ(Frame(), expected);
        Engine::Destroy(many);
        host.StepFrames(1);
    }
}

}  // namespace FrameListsTestsLocal

namespace FrameListsTestsLocal {

// Each phase runs only its own hooks, in the order they were added, at its
// place in the frame; a hook added by a hook joins its phase's list at the
// end (the same pass for its own phase); one removed during the frame does
// not run from then on, and the rest keep their order.
TEST_F(FrameListsTest, FrameHooksRunByPhaseInTheOrderAdded) {
    Make<Loud>("U");
    Make<LateOnly>("L");
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const auto add = [&](Engine::FramePhase phase, std::string name, std::function<void()> also = {}) {
        return runtime.AddFrameHook(phase, [name, also] {
            g_calls.push_back(name);
            if (also) also();
        });
    };
    using Engine::FramePhase;
    add(FramePhase::AfterUpdate, "after1");
    add(FramePhase::EndOfFrame, "end");
    const Engine::FrameHookId before = add(FramePhase::BeforeUpdate, "before");
    add(FramePhase::AfterLateUpdate, "afterLate");
    const Engine::FrameHookId after2 = add(FramePhase::AfterUpdate, "after2");
    EXPECT_EQ(Frame(), (std::vector<std::string>{"before", "U.Update", "after1", "after2", "L.Late", "afterLate", "end"}));

    bool once = true;
    add(FramePhase::AfterUpdate, "adder", [&] {
        if (!once) return;
        once = false;
        add(FramePhase::AfterUpdate, "added");
        add(FramePhase::BeforeUpdate, "addedBefore");
        runtime.RemoveFrameHook(after2);
        runtime.RemoveFrameHook(before);
    });
    EXPECT_EQ(Frame(), (std::vector<std::string>{"before", "U.Update", "after1", "after2", "adder", "added", "L.Late",
                                                 "afterLate", "end"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"addedBefore", "U.Update", "after1", "adder", "added", "L.Late",
                                                 "afterLate", "end"}));
    add(FramePhase::AfterUpdate, "remover", [&] { runtime.RemoveFrameHook(after2); });
    const Engine::FrameHookId late = add(FramePhase::AfterUpdate, "late");
    add(FramePhase::AfterUpdate, "lateRemover", [&] { runtime.RemoveFrameHook(late); });
    EXPECT_EQ(Frame(), (std::vector<std::string>{"addedBefore", "U.Update", "after1", "adder", "added", "remover",
                                                 "late", "lateRemover", "L.Late", "afterLate", "end"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"addedBefore", "U.Update", "after1", "adder", "added", "remover",
                                                 "lateRemover", "L.Late", "afterLate", "end"}));
}

}  // namespace FrameListsTestsLocal
