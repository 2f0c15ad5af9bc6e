#include <gtest/gtest.h>

#include "backend/cloudsave/CloudSaveSyncWindow.h"
#include "backend/cloudsave/CloudTasks.h"
#include "backend/cloudsave/CloudWindows.h"
#include "tests/backend/cloudsave_RunFixture.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"

namespace CloudWindowsTestsLocal {

using Brask::UICore::ShowInHierarchyStrategy;
using Brask::UICore::UIModel;
using Tundralis::CloudSave::CloudTasks;
using Tundralis::CloudSave::HideWhenShown;
using Tundralis::CloudSave::WhenShown;
using Tundralis::UI::CloudSaveSyncWindow;

// The waits hold the UI facade by reference while they run; when they end,
// the facade's reference count is back where it was (a count that drops
// lower frees the facade's life record while others still read it).
class CloudWindowsTest : public ::testing::Test {
protected:
    // The facade's first frame lets go of what its set-up held.
    CloudWindowsTest() { world.Frames(1); }

    long FacadeHolders() const { return world.ui->Life().use_count(); }

    FacadeTests::FacadeWorld world{CloudSaveTests::CloudWindowTemplates()};
};

TEST_F(CloudWindowsTest, WaitingForAQueuedWindowEndsOnceItIsUpAndLetsTheFacadeGo) {
    const long before = FacadeHolders();
    world.ui->ShowWindow<CloudSaveSyncWindow>(ShowInHierarchyStrategy::OnTop);
    {
        Engine::Task<void> shown = WhenShown<CloudSaveSyncWindow>(Engine::Ref<UIModel>(world.ui));
        shown.Start();
        world.Frames(10);
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_NE(world.ui->GetWindow<CloudSaveSyncWindow>(), nullptr);
    }
    EXPECT_EQ(FacadeHolders(), before);
}

TEST_F(CloudWindowsTest, HidingAQueuedWindowHidesItOnceItIsUpAndLetsTheFacadeGo) {
    const long before = FacadeHolders();
    {
        CloudTasks tasks;
        world.ui->ShowWindow<CloudSaveSyncWindow>(ShowInHierarchyStrategy::OnTop);
        HideWhenShown<CloudSaveSyncWindow>(Engine::Ref<UIModel>(world.ui), tasks);
        EXPECT_EQ(tasks.RunningCount(), 1u) << "the show is still queued: the hide waits for it";
        world.Frames(20);
        EXPECT_EQ(tasks.RunningCount(), 0u);
        EXPECT_EQ(world.ui->GetWindow<CloudSaveSyncWindow>(), nullptr);
    }
    EXPECT_EQ(FacadeHolders(), before);
}

}  // namespace CloudWindowsTestsLocal
