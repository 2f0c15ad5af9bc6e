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

}  // namespace FrameListsTestsLocal
