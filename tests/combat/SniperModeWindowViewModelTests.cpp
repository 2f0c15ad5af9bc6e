/*
 * Tests the view model that turns touches, task changes and defence events into the sniper
 * window's bindable state, and the smaller one that offers to enter the mode. SniperWindowTest
 * enters a sniper position in its constructor; a test then sets up timings, session or expedition,
 * calls MakeViewModel, sends input and moves time on with Frames. The fake session and expedition
 * supply the tasks and panels, and the fake panel counts its creations and disposals so that
 * ownership can be checked. Whatever must be there from the start has to be set before
 * MakeViewModel, which hands over the collaborators.
 */
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "combat/population/ObjectDefenseModel.h"
#include "combat/sniper/windows/IExpeditionGoalTaskPanel.h"
#include "combat/sniper/windows/SniperModeGoWindowViewModel.h"
#include "combat/sniper/windows/SniperModeWindowViewModel.h"
#include "crafting/views/IExpeditionActivity.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "hud/gameplay/TaskViewModelTypes.h"
#include "hud/strips/VisionBlockPanelViewModel.h"
#include "platform/core/Time.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/view_models/ITaskViewModel.h"
#include "tests/combat/SniperTestSupport.h"

namespace CombatTests {
namespace SniperModeWindowViewModelTestsLocal {

using Tundralis::UI::SniperModeGoWindowViewModel;
using Tundralis::UI::SniperModeWindowViewModel;
// One step of simulated time. Frame counts convert through it: 6 frames are 0.1 s, 48 are 0.8 s
// and 60 are 1 s.
constexpr float Frame = 1.0f / 60.0f;

class PanelTaskSettings : public Tundralis::Gameplay::Tasks::TaskSettings {
public:
    // A placeholder type: these tests pick the panel through PanelTask::ViewModelType, so the
    // settings need no task type of their own.
    std::type_index TaskType() const override { return typeid(void); }
};

// A story task whose panel is a PanelViewModel.
class PanelTask : public Tundralis::Gameplay::Tasks::Task {
public:
    // Keeps a reference to the settings, so they must outlive the task. The tests declare the
    // settings object before its task, which destroys them in the right order.
    explicit PanelTask(const PanelTaskSettings& settings) : Task(0, nullptr, nullptr), _settings(settings) {}
    const Tundralis::Gameplay::Tasks::TaskSettings& Settings() const override { return _settings; }
    // Defined after PanelViewModel, because typeid of a class needs the complete type and that
    // class in turn takes a PanelTask.
    std::type_index ViewModelType() const override;
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override { return std::nullopt; }
    bool IsCompleted() override { return false; }
    std::string GetLogString() const override { return "panel task"; }

private:
    const PanelTaskSettings& _settings;
};

// Stands in for a real task panel and records its lifetime. The created and disposed counters show
// whether the window treated a panel as its own or left a shared one alone.
class PanelViewModel : public Tundralis::UI::ITaskViewModel, public Brask::IDisposable {
public:
    explicit PanelViewModel(PanelTask& task) : task(&task) {}
    bool HasRequirements() const override { return false; }
    bool IsToolLevelRequirementVisible() const override { return false; }
    const std::string& TaskDescription() const override { return text; }
    const std::string& MainIcon() const override { return text; }
    Tundralis::UI::Tasks::IToolLevelRequirementViewModel* ToolRequirementViewModel() const override { return nullptr; }
    // Shares its property with IsProgressBarVisible, so a value set through one is seen through
    // the other.
    Brask::Reactive::IReactiveProperty<bool>& ShowCompletedState() override { return flag; }
    Brask::Reactive::IReactiveProperty<bool>& IsProgressBarVisible() override { return flag; }
    Brask::Reactive::IReactiveProperty<float>& Progress() override { return progress; }
    Brask::Reactive::IReactiveProperty<std::string>& ProgressText() override { return label; }
    Rows& TaskItemRequirementViewModels() override { return rows; }
    void HandleShowGoalButtonClick() override {}
    void ViewModelCreated() override { ++created; }
    void Dispose() override { ++disposed; }
    // Identifies the task the panel was built for; tests compare this address to tell one story
    // panel from the next.
    PanelTask* task;
    std::string text;
    Brask::Reactive::ReactiveProperty<bool> flag;
    Brask::Reactive::ReactiveProperty<float> progress;
    Brask::Reactive::ReactiveProperty<std::string> label;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<Tundralis::UI::Tasks::ITaskItemRequirementViewModel>> rows;
    int created = 0;
    int disposed = 0;
};

// Must name the same type as the key registered in the SniperWindowTest constructor, since that
// pair is what links a PanelTask to its panel factory.
std::type_index PanelTask::ViewModelType() const { return typeid(PanelViewModel); }

class FakeSession : public Tundralis::IGameplaySessionTasks {
public:
    Tundralis::Gameplay::Tasks::Task* CurrentTask() const override { return current; }
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override {
        return settings;
    }
    int LatestReachedTaskIndex() const override { return 0; }
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*>& CurrentTaskChangedEvent() override {
        return changed;
    }
    // Stores the new task before raising the event, so a handler that calls CurrentTask() already
    // sees it. Passing the current task again still raises the event, with old and new equal; the
    // expedition test uses that to cause a refresh.
    void Change(Tundralis::Gameplay::Tasks::Task* task) {
        Tundralis::Gameplay::Tasks::Task* old = current;
        current = task;
        changed.Raise(old, task);
    }
    Tundralis::Gameplay::Tasks::Task* current = nullptr;
    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> settings;
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*> changed;
};

// Plays both expedition roles in one object, so a single instance fills two collaborators. Being
// active and having a goal to display are separate: active starts true while next starts null.
class FakeExpedition : public Tundralis::Gameplay::Expeditions::IExpeditionActivity,
                       public Tundralis::Gameplay::Expeditions::IExpeditionGoalTaskPanel {
public:
    bool IsExpeditionActive() const override { return active; }
    // Counts the requests, which lets a test prove when the window asked again. The result may be
    // null, meaning that no goal is displayed.
    std::shared_ptr<Tundralis::UI::ITaskViewModel> GoalTaskViewModel() override {
        ++asked;
        return next;
    }
    Engine::Event<const std::shared_ptr<Tundralis::UI::ITaskViewModel>&>& GoalTaskViewModelChanged() override {
        return changed;
    }
    bool active = true;
    int asked = 0;
    std::shared_ptr<Tundralis::UI::ITaskViewModel> next;
    Engine::Event<const std::shared_ptr<Tundralis::UI::ITaskViewModel>&> changed;
};

// The sniper window's view model over an entered position; the frame tick and
// the gameplay clock are the test's (each Frames step moves both by 1/60 s).
class SniperWindowTest : public SniperModeFixture {
protected:
    // Registers the panel factory and sets a short blackout: fading starts at 0.1 s and is black
    // at 0.2 s, the fade back starts at 0.5 s and ends at 0.6 s. A test can still change these
    // values, as long as it does so before MakeViewModel.
    SniperWindowTest() {
        Tundralis::UI::TaskViewModelTypes::Register(
            typeid(PanelViewModel), [](Tundralis::Gameplay::Tasks::Task& task, Tundralis::IModelsHolder&) {
                // The cast relies on the registration key: in these tests PanelTask is the task
                // type that answers with PanelViewModel.
                return std::make_shared<PanelViewModel>(static_cast<PanelTask&>(task));
            });
        settings.TransitionCameraFadeOutDelay = 0.1f;
        settings.TransitionCameraFadeOutTime = 0.1f;
        settings.TransitionCameraFadeInDelay = 0.5f;
        settings.TransitionCameraFadeInTime = 0.1f;
        EquipSniper();
        Make();
        Enter();
    }
    // Disposes the view model while the session, tick and defence it points to are still alive. A
    // test may have disposed it already, so Dispose has to bear a second call. Multi-touch is a
    // static engine setting that outlives the fixture, so it is left on for the next test.
    ~SniperWindowTest() override {
        if (viewModel) viewModel->Dispose();
        Engine::Time::SetMultiTouchEnabled(true);
    }
    // Builds the view model from raw pointers to fixture members, which stay owned here. The two
    // expedition collaborators are filled in only if the test created an expedition beforehand;
    // one made afterwards would not be noticed.
    void MakeViewModel() {
        SniperModeWindowViewModel::Collaborators c;
        c.sniperMode = model.get();
        c.models = &models;
        c.session = &session;
        c.frameTick = &frameTick;
        c.objectDefense = &defense;
        // Reads now through the fixture on each call, so time moved on by Frames is visible
        // without rebuilding the view model.
        c.clock = [this] { return now; };
        c.visionBlock.show = [this](std::shared_ptr<Tundralis::UI::VisionBlockPanelViewModel>) { ++panelShows; };
        c.visionBlock.hide = [this] { ++panelHides; };
        if (expedition) {
            c.expeditions = expedition.get();
            c.goalTaskPanel = expedition.get();
        }
        viewModel = std::make_unique<SniperModeWindowViewModel>(std::move(c));
    }
    // Moves the clock first, then the host, then raises the tick, so a tick handler reads the time
    // of the frame it is handling. With another order it would lag one frame behind, and the
    // checks close to a deadline would shift.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            now += Frame;
            host.StepFrames(1, Frame);
            frameTick.Raise(0);
        }
    }
    // Press, then the hands' scope-in clip reaches its event.
    void ScopeIn() {
        viewModel->HandleScopeTriggerPointerDown();
        parts.handsAnimation->FullyScoped();
    }
    // Takes a reload bar below full as proof of a shot. It holds right after the shot, without a
    // frame passing, but stops holding once the 0.8 s cycle has filled the bar again, so it must
    // be asked in time.
    bool Shot() const { return viewModel->ReloadProgress().Value() < 1.0f; }

    FakeSession session;
    std::unique_ptr<FakeExpedition> expedition;
    Engine::Event<int> frameTick;
    ObjectDefenseModel defense;
    // Declared after the doubles it points to, so it is destroyed before them.
    std::unique_ptr<SniperModeWindowViewModel> viewModel;
    // Starts away from zero, so a delay comes out right only when measured as a difference between
    // two readings.
    float now = 100.0f;
    int panelShows = 0;
    int panelHides = 0;
};

// Lifting during the lens movement must neither fire nor cut the movement short. The lift comes at
// time 0: after 6 frames (0.1 s) the scope is still in, after 10 frames (0.167 s) the 0.15 s zoom
// time has passed and the scope is out.
TEST_F(SniperWindowTest, LiftingBeforeTheZoomHasFinishedDoesNotShootAndZoomsOutAfterTheZoomTime) {
    MakeViewModel();
    ScopeIn();
    EXPECT_TRUE(viewModel->IsScoped().Value());
    EXPECT_TRUE(viewModel->IsCancelButtonVisible().Value());
    viewModel->HandleTouchStateChanged(true);
    viewModel->HandleTouchStateChanged(false);  // the lens is still moving
    EXPECT_FALSE(Shot());
    Frames(6);  // 0.1 s
    EXPECT_TRUE(viewModel->IsScoped().Value());
    Frames(4);  // past the rifle's 0.15 s
    EXPECT_FALSE(viewModel->IsScoped().Value());
    EXPECT_FALSE(viewModel->IsCancelButtonVisible().Value());
    EXPECT_FALSE(parts.camera->IsZoomedIn());
}

// A lift before the hands' clip reports full scope is ignored, and the pending scope-in survives
// it. The view is therefore still unscoped after 20 frames, scopes when the clip's event finally
// comes, and is ready 20 frames (0.33 s) later, past the 0.15 s zoom. Only then does a lift fire.
TEST_F(SniperWindowTest, LiftingBeforeScopedNeitherShootsNorZoomsOutAndTheNextLiftFires) {
    MakeViewModel();
    viewModel->HandleScopeTriggerPointerDown();
    viewModel->HandleTouchStateChanged(true);
    viewModel->HandleTouchStateChanged(false);
    viewModel->HandleScopeTriggerPointerUp();
    Frames(20);
    EXPECT_FALSE(viewModel->IsScoped().Value());
    parts.handsAnimation->FullyScoped();
    Frames(20);  // the zoom has finished
    EXPECT_TRUE(viewModel->IsScoped().Value());
    EXPECT_TRUE(parts.camera->ReadyToShoot());
    viewModel->HandleTouchStateChanged(true);
    viewModel->HandleTouchStateChanged(false);
    EXPECT_TRUE(Shot());
    EXPECT_TRUE(viewModel->IsShooting());
    EXPECT_FALSE(viewModel->IsCancelButtonVisible().Value());
}

// The shot comes from the lift alone, once the 20 frames have finished the zoom. The touch during
// the recoil is remembered and acted on when the cycle ends: the cancel button returns and the
// hands wait for a new clip event, while IsScoped is still true.
TEST_F(SniperWindowTest, AFingerStillOnTheAimingAreaWhenTheRecoilEndsScopesInAgain) {
    MakeViewModel();
    ScopeIn();
    Frames(20);
    viewModel->HandleTouchStateChanged(false);
    ASSERT_TRUE(viewModel->IsShooting());
    viewModel->HandleTouchStateChanged(true);  // a new touch during the recoil
    Frames(24);                                // 0.4 s: the bar is half full
    // 24 frames are 0.4 s of the 0.8 s cycle, hence 0.5. One frame is about 0.021 of the bar, so
    // the tolerance allows a drift of one frame but not two.
    EXPECT_NEAR(viewModel->ReloadProgress().Value(), 0.5f, 0.03f);
    Frames(30);  // past the 0.8 s cycle
    EXPECT_FALSE(viewModel->IsShooting());
    EXPECT_FLOAT_EQ(viewModel->ReloadProgress().Value(), 1.0f);
    EXPECT_TRUE(viewModel->IsCancelButtonVisible().Value());
    EXPECT_TRUE(parts.handsAnimation->HasFullyScopedCallback());
    EXPECT_TRUE(viewModel->IsScoped().Value());
}

// Two waits follow each other here. 50 frames (0.83 s) outlast the 0.8 s recoil, and the zoom time
// of 0.15 s starts after that, so 10 more frames (0.167 s) are needed before the scope is out.
TEST_F(SniperWindowTest, WithoutAFingerTheScopeGoesOutAfterTheRecoil) {
    MakeViewModel();
    ScopeIn();
    Frames(20);
    viewModel->HandleTouchStateChanged(false);
    Frames(50);  // recoil over
    EXPECT_FALSE(viewModel->IsShooting());
    Frames(10);  // and the zoom time
    EXPECT_FALSE(viewModel->IsScoped().Value());
}

// No frame passes between scoping in and cancelling, so the button must work in the middle of the
// zoom and must not wait for the zoom time as a lift does.
TEST_F(SniperWindowTest, TheCancelButtonZoomsOutAtOnce) {
    MakeViewModel();
    ScopeIn();
    viewModel->HandleCancelZoomButtonClick();
    EXPECT_FALSE(viewModel->IsScoped().Value());
    EXPECT_FALSE(viewModel->IsCancelButtonVisible().Value());
    EXPECT_FALSE(parts.camera->IsZoomedIn());
}

// The limit applies to the length of the offset and keeps its direction: a right turn gives x = -5
// on the first scoped frame, and after 60 more frames the length is still 5 with x negative.
// Before scoping, the same turn leaves the offset at zero.
TEST_F(SniperWindowTest, TheScopeEdgeLagsBehindTurnsAndStaysAtItsLimitInItsDirection) {
    settings.ScopeEdgeMaxOffset = 5.0f;
    MakeViewModel();
    viewModel->HandleAdditionalHorizontalInput(1);
    Frames(3);
    EXPECT_EQ(viewModel->ScopeEdgeOffset().Value(), glm::vec2(0.0f));  // unscoped: no edge
    ScopeIn();
    Frames(1);
    const glm::vec2 first = viewModel->ScopeEdgeOffset().Value();
    // Turning right pushes the edge left; a first step past the limit stops at it.
    EXPECT_NEAR(first.x, -5.0f, 1e-4f);
    EXPECT_NEAR(first.y, 0.0f, 1e-5f);
    Frames(60);
    EXPECT_NEAR(glm::length(viewModel->ScopeEdgeOffset().Value()), 5.0f, 1e-3f);
    EXPECT_LT(viewModel->ScopeEdgeOffset().Value().x, 0.0f);
}

TEST_F(SniperWindowTest, WithinTheLimitTheEdgeMovesAgainstTheTurnAndSettlesBack) {
    MakeViewModel();
    viewModel->HandleAdditionalHorizontalInput(1);
    ScopeIn();
    Frames(1);
    // (0 + (-v.y, v.x)) x (1 - frame x 7.5) with the scope's velocity of that frame.
    const float v = parts.camera->CurrentRotationVelocity().y;
    EXPECT_GT(v, 0.0f);
    const glm::vec2 first = viewModel->ScopeEdgeOffset().Value();
    // Frame x 7.5 is 0.125, so 0.875 of the push remains: a velocity of 8 would give an offset of
    // -7. The velocity must be read after this single frame, before another one changes it.
    EXPECT_NEAR(first.x, -v * (1.0f - Frame * 7.5f), 1e-4f);
    EXPECT_NEAR(first.y, 0.0f, 1e-6f);
    viewModel->HandleAdditionalHorizontalInput(0);
    // With no velocity left the offset keeps 0.875 of itself per frame, so two seconds are ample
    // for it to die away.
    Frames(120);
    EXPECT_NEAR(glm::length(viewModel->ScopeEdgeOffset().Value()), 0.0f, 1e-2f);
}

// A new story panel replaces the old one after a wait that ends between 140 frames (2.33 s) and
// 152 frames (2.53 s). The old panel stays bound until then and is disposed once when it is
// replaced. Forced hiding affects visibility alone.
TEST_F(SniperWindowTest, TheTaskPanelWaitsAfterATaskChangeAndStaysHiddenWhileForced) {
    PanelTaskSettings firstSettings;
    PanelTask first(firstSettings);
    PanelTaskSettings secondSettings;
    PanelTask second(secondSettings);
    session.current = &first;
    MakeViewModel();
    Frames(1);
    // Held here: the window lets go of it when the next panel comes.
    const auto shownHeld = viewModel->TaskViewModel().Value();
    auto* shown = dynamic_cast<PanelViewModel*>(shownHeld.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->task, &first);
    EXPECT_EQ(shown->created, 1);
    EXPECT_TRUE(viewModel->IsTaskViewVisible().Value());
    session.Change(&second);
    Frames(140);  // 2.33 s
    EXPECT_EQ(viewModel->TaskViewModel().Value().get(), shown);
    Frames(12);
    auto* next = dynamic_cast<PanelViewModel*>(viewModel->TaskViewModel().Value().get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->task, &second);
    EXPECT_EQ(shown->disposed, 1);
    // The mini-game's challenge hides the story panel, and gives it back.
    model->SetTaskViewForcedHidden(true);
    EXPECT_FALSE(viewModel->IsTaskViewVisible().Value());
    session.Change(&first);
    // 160 frames (2.67 s) outlast the panel wait, so the change made while hidden has been dealt
    // with and still must not bring the panel back. Releasing the force shows it at once, without
    // a frame.
    Frames(160);
    EXPECT_FALSE(viewModel->IsTaskViewVisible().Value());
    model->SetTaskViewForcedHidden(false);
    EXPECT_TRUE(viewModel->IsTaskViewVisible().Value());
}

// An active expedition takes precedence over the session's story task. The window must dispose a
// panel it asked for itself, but not one that arrives through the change event, because that one
// belongs to the goal model.
TEST_F(SniperWindowTest, DuringAnExpeditionTheDisplayedGoalIsThePanelAndANewGoalRebindsIt) {
    PanelTaskSettings storySettings;
    PanelTask story(storySettings);
    session.current = &story;
    PanelTaskSettings goalSettings;
    PanelTask goalTask(goalSettings);
    expedition = std::make_unique<FakeExpedition>();
    auto own = std::make_shared<PanelViewModel>(goalTask);
    expedition->next = own;
    MakeViewModel();
    Frames(1);
    EXPECT_EQ(expedition->asked, 1);
    EXPECT_EQ(viewModel->TaskViewModel().Value(), own);
    EXPECT_TRUE(viewModel->IsTaskViewVisible().Value());
    // The goal model's own panel replaces it; the one made for this window is disposed, the shared one is not.
    auto shared = std::make_shared<PanelViewModel>(goalTask);
    int rebinds = 0;
    // Subscribed after the first binding, so the count covers the replacement alone: one change to
    // null and one to the shared panel.
    viewModel->TaskViewModel().Changed.Subscribe([&] { ++rebinds; });
    expedition->changed.Raise(shared);
    EXPECT_EQ(viewModel->TaskViewModel().Value(), shared);
    EXPECT_EQ(rebinds, 2);  // through none
    EXPECT_EQ(own->disposed, 1);
    session.Change(&story);
    Frames(160);
    EXPECT_EQ(shared->disposed, 0);
    // The session's event, followed by the wait, makes the window ask for the goal a second time,
    // although the task is the same one.
    EXPECT_EQ(expedition->asked, 2);
    expedition->changed.Raise(nullptr);
    EXPECT_FALSE(viewModel->IsTaskViewVisible().Value());
}

// The window does ask for the goal, gets null and shows nothing, instead of keeping an empty panel
// visible.
TEST_F(SniperWindowTest, AnExpeditionWithoutADisplayedGoalHidesThePanel) {
    expedition = std::make_unique<FakeExpedition>();
    MakeViewModel();
    Frames(1);
    EXPECT_EQ(expedition->asked, 1);
    EXPECT_FALSE(viewModel->IsTaskViewVisible().Value());
}

// The flag is set before the view model exists, so it has to be read at the start and not just
// followed as it changes. The panel is still created, ready to be shown later.
TEST_F(SniperWindowTest, AForcedHiddenStartKeepsTheStoryPanelHidden) {
    PanelTaskSettings taskSettings;
    PanelTask task(taskSettings);
    session.current = &task;
    model->SetTaskViewForcedHidden(true);
    MakeViewModel();
    Frames(1);
    EXPECT_NE(viewModel->TaskViewModel().Value(), nullptr);
    EXPECT_FALSE(viewModel->IsTaskViewVisible().Value());
}

// The elements may appear only when black covers the screen. At 12 frames (0.2 s) the opacity is
// full, at 14 the elements are on, and at 44 (0.73 s) the fade back, due to end at 0.6 s, is over
// and the panel has been hidden once.
TEST_F(SniperWindowTest, TheBlackoutCoversTheSwitchTheElementsAppearUnderItAndItLifts) {
    MakeViewModel();
    EXPECT_EQ(panelShows, 1);
    EXPECT_FALSE(viewModel->AreElementsVisible().Value());
    Frames(12);  // 0.2 s: covered
    EXPECT_NEAR(viewModel->Blackout()->Opacity(), 1.0f, 1e-4f);
    Frames(2);
    EXPECT_TRUE(viewModel->AreElementsVisible().Value());
    EXPECT_EQ(panelHides, 0);
    Frames(30);  // 0.73 s: lifted
    EXPECT_NEAR(viewModel->Blackout()->Opacity(), 0.0f, 1e-4f);
    EXPECT_EQ(panelHides, 1);
}

// With both delays at 0.5 s there is no time between them for a blackout. The panel is then never
// requested, and the elements must not wait for a fade that will not come.
TEST_F(SniperWindowTest, TimingsWithoutABlackoutShowTheElementsAtOnce) {
    settings.TransitionCameraFadeOutDelay = 0.5f;
    settings.TransitionCameraFadeInDelay = 0.5f;
    MakeViewModel();
    EXPECT_EQ(panelShows, 0);
    EXPECT_TRUE(viewModel->AreElementsVisible().Value());
}

// The fade to black would run from 0.1 s to 0.7 s, but the fade back starts at 0.5 s. At 33 frames
// (0.55 s) the elements must be on, so showing them cannot depend on the first fade reaching its
// end.
TEST_F(SniperWindowTest, AFadeBackThatCutsTheFadeToBlackStillShowsTheElements) {
    settings.TransitionCameraFadeOutTime = 0.6f;  // would end after the fade back starts
    MakeViewModel();
    Frames(33);
    EXPECT_TRUE(viewModel->AreElementsVisible().Value());
}

// Disposing has to hide the panel itself, since the fade back will not get to do it. The 40
// further frames reach 0.87 s, past the 0.6 s where the blackout would have ended, and prove that
// no second hide follows.
TEST_F(SniperWindowTest, ClosingTheWindowUnderTheBlackoutLiftsIt) {
    MakeViewModel();
    Frames(12);
    viewModel->Dispose();
    EXPECT_EQ(panelHides, 1);
    Frames(40);
    EXPECT_EQ(panelHides, 1);
}

// A defence can end in two ways, by destruction or by finishing, and both must hide the panel. The
// second start shows that a destroyed object does not block the next defence. The panel's view
// model exists even while hidden.
TEST_F(SniperWindowTest, TheDefencePanelFollowsTheDefence) {
    MakeViewModel();
    EXPECT_FALSE(viewModel->IsDefenseObjectViewVisible().Value());
    EXPECT_NE(viewModel->GetDefenseObjectViewModel(), nullptr);
    defense.DefenseStarted().Raise(Tundralis::Gameplay::DefenseObjectId{});
    EXPECT_TRUE(viewModel->IsDefenseObjectViewVisible().Value());
    defense.ObjectDestroyed().Raise(Tundralis::Gameplay::DefenseObjectId{});
    EXPECT_FALSE(viewModel->IsDefenseObjectViewVisible().Value());
    defense.DefenseStarted().Raise(Tundralis::Gameplay::DefenseObjectId{});
    defense.DefenseFinished().Raise(Tundralis::Gameplay::DefenseObjectId{});
    EXPECT_FALSE(viewModel->IsDefenseObjectViewVisible().Value());
}

TEST_F(SniperWindowTest, TheExitButtonLeavesTheModeAndTheEdgeInputTurnsTheScope) {
    MakeViewModel();
    viewModel->HandleAdditionalHorizontalInput(-1);
    EXPECT_EQ(parts.camera->AdditionalHorizontalMovementDirection(), -1);
    viewModel->HandleExitButtonClick();
    EXPECT_FALSE(model->IsActive());
}

// ---- go window ------------------------------------------------------------------------

TEST_F(SniperModeFixture, TheGoWindowFollowsTheSniperSlotAndItsButtonEntersThePosition) {
    // The rifle is equipped after the go window is built, so the test sees the property change and
    // not just its first value.
    Make();
    SniperModeGoWindowViewModel goWindow(*model, *parts.position, &equipment);
    EXPECT_FALSE(goWindow.IsSniperEquipped().Value());
    int changes = 0;
    goWindow.IsSniperEquipped().Changed.Subscribe([&] { ++changes; });
    EquipSniper();
    EXPECT_TRUE(goWindow.IsSniperEquipped().Value());
    // Equipping must notify once; a second notification would make bound views repeat their work.
    EXPECT_EQ(changes, 1);
    goWindow.HandleSniperModeStartButtonClick();
    EXPECT_TRUE(model->IsActive());
    EXPECT_EQ(model->ActiveSniperPosition(), parts.position);
    goWindow.Dispose();
    // This test uses the base fixture, so the reset in the SniperWindowTest destructor does not
    // run and is done here by hand.
    Engine::Time::SetMultiTouchEnabled(true);
}

}  // namespace SniperModeWindowViewModelTestsLocal
}  // namespace CombatTests
