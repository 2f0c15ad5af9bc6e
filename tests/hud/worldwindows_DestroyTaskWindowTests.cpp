/*
 * Checks that WorldWindowsModel shows and hides the window over a destroy task's target as the
 * current task changes. The model gets its task from a fake session, finds the target through
 * SceneObjectsRegistry, and reports to a fake that writes each call down as text. The session, the
 * recorder and the remote value are built before the model and outlive it, because the model is
 * handed pointers and a reference to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/IDestroyTaskWindows.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/kinds/DestroyObjectTask.h"
#include "tasks/kinds/IDestructibleObject.h"
#include "tests/tasks/KindsTestSupport.h"
#include "ui_framework/world/UIOwner.h"

namespace HudTests {
namespace DestroyTaskWindowTestsLocal {

using Tundralis::Gameplay::Tasks::DestroyObjectTask;
using Tundralis::Gameplay::Tasks::Task;

class Target : public Engine::Component, public Tundralis::IDestructibleObject {
public:
    bool IsAlive() const override { return true; }
    // Must equal the "_objectId" in the task settings and the id the target is registered under
    // below, or the task finds no target.
    Tundralis::TaskObjectId GetTaskObjectId() const override { return static_cast<Tundralis::TaskObjectId>(4); }
};

class Markers : public Tundralis::UI::IDestroyTaskWindows {
public:
    void ShowDestroyTaskGoWindow(Brask::UICore::UIOwner* owner,
                                 const Tundralis::Gameplay::Tasks::DestructibleTargetTaskSettings&) override {
        // A missing owner is written as "none", so a failed lookup shows up in the comparison
        // instead of crashing the test.
        calls.push_back("show " + (owner != nullptr ? owner->GetGameObject()->GetName() : std::string("none")));
    }
    void HideDestroyTaskGoWindow(Brask::UICore::UIOwner* owner) override {
        calls.push_back("hide " + (owner != nullptr ? owner->GetGameObject()->GetName() : std::string("none")));
    }
    std::vector<std::string> calls;
};

class Session : public Tundralis::ModelBase, public Tundralis::IGameplaySessionTasks {
public:
    Task* CurrentTask() const override { return current; }
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override {
        return _settings;
    }
    int LatestReachedTaskIndex() const override { return 0; }
    Engine::Event<Task*, Task*>& CurrentTaskChangedEvent() override { return changed; }
    Engine::Event<Task*, Task*> changed;
    Task* current = nullptr;

private:
    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> _settings;
};

class DestroyTaskWindowTest : public KindsTests::KindsFixture {};

TEST_F(DestroyTaskWindowTest, TheMarkerFollowsTheDestroyTaskWhenTheRemoteSettingAllowsIt) {
    AddTask("Marked", "DestroyObjectTaskSettings", R"("_objectId": 4, "_showDestroyTaskWindow": true)", 1);
    AddTask("Plain", "DestroyObjectTaskSettings", R"("_objectId": 4)", 2);
    auto& marked = Make<DestroyObjectTask>("Marked");
    auto& plain = Make<DestroyObjectTask>("Plain");
    Engine::GameObject* pile = Engine::GameObject::Create("Pile");
    pile->AddComponent<Brask::UICore::UIOwner>();
    Tundralis::SceneObjectsRegistry::IncludeTaskObject<Tundralis::IDestructibleObject>(
        static_cast<Tundralis::TaskObjectId>(4), pile->AddComponent<Target>());

    Session session;
    // Set before the model exists, because the first show is expected from the constructor and no
    // event is raised for it.
    session.current = &marked;
    Markers markers;
    int remote = 1;
    Tundralis::UI::WorldWindowsModel::Collaborators c;
    c.models = &models;
    c.session = &session;
    c.destroyTaskWindows = &markers;
    // Captures by reference, so a later change to remote reaches the model without rebuilding it.
    c.showDestroyTaskWindows = [&remote] { return remote; };
    Tundralis::UI::WorldWindowsModel model(std::move(c));
    EXPECT_EQ(markers.calls, std::vector<std::string>{"show Pile"}) << "the current task at scene start";

    // The arguments are the previous task, then the new one. session.current stays at marked, so
    // the hide has to follow from these arguments.
    session.changed.Raise(&marked, &plain);
    EXPECT_EQ(markers.calls, (std::vector<std::string>{"show Pile", "hide Pile"}));

    remote = 0;
    // Uses up the replay left by the earlier change, so the one found due at the end can only come
    // from the raise that follows.
    model.Update();
    session.changed.Raise(&plain, &marked);
    EXPECT_EQ(markers.calls.size(), 2u) << "none while the remote setting is 0";
    EXPECT_TRUE(model.IsReplayDue()) << "the replay is still due";
}

}  // namespace DestroyTaskWindowTestsLocal
}  // namespace HudTests
