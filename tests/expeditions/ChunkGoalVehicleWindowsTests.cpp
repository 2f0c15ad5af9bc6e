// The windows the chunk goal model puts over the vehicle, on the shipped
// templates through the real UI model: the "ON A MISSION!" notice while goals
// remain, hidden again when the player walks away.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/goals/ExpeditionChunkGoalModel.h"
#include "expeditions/ui/ExpeditionNotificationWindow.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "tests/expeditions/ShippedUi.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace ExpeditionsTests {
namespace ChunkGoalVehicleWindowsTestsLocal {

using Tundralis::Gameplay::DriveVehicle;
using Tundralis::Gameplay::ExpeditionChunkGoalModel;
using Tundralis::Gameplay::ExpeditionNotificationWindow;

// Holds the UI, an adapter that offers it to the model's collaborators, and a vehicle with a UI
// owner for the windows to hang on.
class ChunkGoalVehicleWindows : public ::testing::Test {
protected:
    ChunkGoalVehicleWindows() {
        Tundralis::Gameplay::RegisterExpeditionsTypes(Engine::TypeRegistry::Global());
        ui = MakeShippedUi(host, {"ExpeditionNotificationWindow"}, {"ExpeditionNotificationWindow"});
        // Leaves owner and vehicle null as well, so a test has to assert ui before it touches
        // them.
        if (ui == nullptr) return;
        ui->InjectCameraForWorldWindows(Engine::GameObject::Create("GameplayCamera")->AddComponent<Engine::Camera>());
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        // CollaboratorsFrom looks into models for what it needs; the window callbacks depend on
        // the adapter being there.
        models.Add(*adapter);

        Engine::GameObject* object = Engine::GameObject::Create("Snowmobile");
        // Kept inactive while components are added, so the vehicle already has its UI owner, and
        // the owner its renderer, when the object becomes active.
        object->SetActive(false);
        object->GetTransform().SetPosition({0, 0, 10});
        owner = object->AddComponent<Brask::UICore::UIOwner>();
        owner->AddRenderer(object->AddComponent<Engine::Renderer>());
        vehicle = object->AddComponent<DriveVehicle>();
        vehicle->SetUIOwner(owner);
        object->SetActive(true);
    }
    // The screen is reached through static calls, so its state would otherwise carry over into the
    // next test.
    ~ChunkGoalVehicleWindows() override { Engine::Screen::Reset(); }

    // Steps until the condition holds, for at most 200 frames. The condition is checked before the
    // first step and once more after the last, so one that holds already costs no frame.
    template <typename F>
    bool FramesUntil(F done) {
        for (int i = 0; i < 200 && !done(); ++i) host.StepFrames(1);
        return done();
    }
    std::string TextOf(ExpeditionNotificationWindow& window, const char* path) {
        const Engine::Transform* part = window.GetGameObject()->GetTransform().Find(path);
        // A wrong path yields a text such as "<no Panel/Title>", which makes the failed comparison
        // say which part was not found.
        return part != nullptr ? part->GetGameObject()->GetComponent<Engine::Text>()->GetText() : "<no " + std::string(path) + ">";
    }

    Tests::TestHost host;
    Brask::UICore::UIModel* ui = nullptr;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    Tests::ModelsByType models;
    Brask::UICore::UIOwner* owner = nullptr;
    DriveVehicle* vehicle = nullptr;
};

TEST_F(ChunkGoalVehicleWindows, TheNoticeOpensOverTheVehicleWithItsTextAndGoesWhenThePlayerWalksAway) {
    ASSERT_NE(ui, nullptr);
    const ExpeditionChunkGoalModel::Collaborators windows = ExpeditionChunkGoalModel::CollaboratorsFrom(models);
    // Both callbacks can be empty, and calling an empty std::function throws.
    ASSERT_TRUE(windows.showNotice && windows.hideVehicleWindows);
    windows.showNotice(*vehicle);
    ExpeditionNotificationWindow* notice = nullptr;
    // The window need not be there in the frame of the request, so the test polls. The assert also
    // guards notice, which stays null until the window is found.
    ASSERT_TRUE(FramesUntil([&] { return ui->TryGetWorldWindow<ExpeditionNotificationWindow>(owner, notice); }));
    EXPECT_EQ(TextOf(*notice, "Panel/Title"), "ON A MISSION!");
    EXPECT_EQ(TextOf(*notice, "Panel/Description"), "Complete All Tasks to continue");

    windows.hideVehicleWindows(*vehicle);
    EXPECT_TRUE(FramesUntil([&] { return !ui->WorldObjectHasWindow<ExpeditionNotificationWindow>(owner); }));
    windows.hideVehicleWindows(*vehicle);  // nothing left to hide: harmless
}

}  // namespace ChunkGoalVehicleWindowsTestsLocal
}  // namespace ExpeditionsTests
