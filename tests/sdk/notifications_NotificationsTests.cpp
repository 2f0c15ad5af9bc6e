#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crafting/ICraftNoticesSource.h"
#include "crafting/ICraftTimers.h"
#include "crafting/ICrafterNPC.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "sdk/notifications/IUpgradableObjectTimers.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "sdk/notifications/IUpgradableObjectsSettings.h"
#include "sdk/notifications/NotificationsModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/sdk/SdkModelsTestSupport.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/StandInCrafterNpc.h"
#include "ui_framework/entity/UICallbacksBridge.h"
#include "ui_framework/entity/UIEntity.h"

namespace NotificationsTestsLocal {

using Tundralis::CraftingItemRecord;
using Tundralis::ItemId;
using Tundralis::Notification;
using Tundralis::NotificationsModel;
using Tundralis::SceneObjectsRegistry;
using Tundralis::UpgradableObjectId;
using Tundralis::UpgradableObjectState;
using Tundralis::WorkshopId;
using Tundralis::WorkshopInfo;

constexpr WorkshopId kCampfire = static_cast<WorkshopId>(3);
constexpr WorkshopId kKitchen = static_cast<WorkshopId>(4);
constexpr WorkshopId kAxeBench = NotificationsModel::Workbench_Axe;
constexpr WorkshopId kShovelBench = NotificationsModel::Workbench_Shovel;
constexpr UpgradableObjectId kGate = static_cast<UpgradableObjectId>(5);

class FocusTarget : public Tundralis::Gameplay::ICameraFocusable {};

// Plays both the source of craft events and the table of running crafts. The first drives notices
// during play, the second those for crafts that finished while the player was away.
class Workshops : public Tundralis::ICraftNoticesSource, public Tundralis::ICraftTimers {
public:
    std::vector<WorkshopInfo> DistinctWorkshopInfos() const override { return workshops; }
    // An unknown id gives no value, which is what makes the model ignore a craft finished there.
    std::optional<WorkshopInfo> GetPrimaryWorkshopInfo(WorkshopId id) const override {
        for (const WorkshopInfo& workshop : workshops)
            if (workshop.WorkshopId == id) return workshop;
        return std::nullopt;
    }
    // Hands out the event itself, so a test finishes a craft by raising the member directly.
    Engine::Event<WorkshopId, ItemId>& CraftFinished() override { return finished; }
    std::vector<std::pair<WorkshopId, CraftingItemRecord>> GetAllCraftingItemRecords() const override { return records; }
    std::optional<CraftingItemRecord> GetCraftingItemRecord(WorkshopId workshop) const override {
        for (const auto& [id, record] : records)
            if (id == workshop) return record;
        return std::nullopt;
    }

    std::vector<WorkshopInfo> workshops;
    std::vector<std::pair<WorkshopId, CraftingItemRecord>> records;
    Engine::Event<WorkshopId, ItemId> finished;
};

class Objects : public Tundralis::IUpgradableObjectsModel,
                public Tundralis::IUpgradableObjectTimers,
                public Tundralis::IUpgradableObjectsSettings {
public:
    Tundralis::IUpgradableObjectData* GetUpgradableObject(UpgradableObjectId, bool) override { return nullptr; }
    Engine::Event<UpgradableObjectId, UpgradableObjectState>& UpgradableObjectStateChanged() override {
        return changed;
    }
    // Empty in all tests, so a notice about the gate has to come from the state event or from the
    // gate registered in the scene.
    std::vector<Tundralis::UpgradableObjectTimer> AllUpgradableObjects() const override { return {}; }
    UpgradableObjectState GetUpgradableObjectState(UpgradableObjectId id) const override {
        // The gate's state is Upgrading unless a test changes it, so the HUD appearing finds no
        // finished object by default.
        return id == kGate ? gateState : UpgradableObjectState::UpgradingNotStarted;
    }
    std::string Name(UpgradableObjectId) const override { return "Front gate"; }
    std::string Icon(UpgradableObjectId) const override { return "Sprites/Gate"; }

    Engine::Event<UpgradableObjectId, UpgradableObjectState> changed;
    UpgradableObjectState gateState = UpgradableObjectState::Upgrading;
};

class GateObject : public Engine::Component, public Tundralis::IUpgradableObject {
public:
    UpgradableObjectId Id() const override { return kGate; }
};

// The IGameplayWindow base is the one difference from OtherWindow and is how the model recognises
// the HUD.
class HudWindow : public Brask::UICore::UIEntity, public Tundralis::UI::IGameplayWindow {};
class OtherWindow : public Brask::UICore::UIEntity {};

class NotificationsTest : public SdkTests::SdkModelsTest {
protected:
    NotificationsTest() {
        SceneObjectsRegistry::Clear();
        Tundralis::RegisterItemsTypes(Engine::TypeRegistry::Global());
        SettingsTests::WriteSettingsContent(
            host, {{"Items", "Tundralis.ItemsSettings",
                    R"({"_resources": [{"_id": "Rope", "_namePlural": "Ropes", "_icon": "Sprites/Rope"},
                                       {"_id": "Wood", "_namePlural": "Wood planks", "_icon": "Sprites/Wood"}]})"}});
        _items = catalogue.LoadAsset<Tundralis::ItemsSettings>("Items");
        // Each workshop has either a focus target or a crafter, never both, so a tap leads to a
        // place in two rows and to a person in the other two.
        workshops.workshops = {{kCampfire, false, &campfire, nullptr},
                               {kKitchen, true, nullptr, &cook},
                               {kAxeBench, false, &axeBench, nullptr},
                               {kShovelBench, true, nullptr, &shovelCrafter}};
        // One fake fills several slots. The slots are passed on when the model is built, so a test
        // that wants one missing must clear it before Make.
        collaborators.craft = &workshops;
        collaborators.craftTimers = &workshops;
        collaborators.upgradableObjects = &objects;
        collaborators.upgradableObjectStates = &objects;
        collaborators.upgradableObjectsSettings = &objects;
        collaborators.items = _items.ResultAs<Tundralis::ItemsSettings>();
        collaborators.uiEvents = &bridge;
        collaborators.gameplayClock = &clock;
    }
    ~NotificationsTest() override { SceneObjectsRegistry::Clear(); }

    // Subscribes right after construction, so the log misses no change. The handler writes into
    // the fixture, so the model must not outlive it; the tests keep it in a local variable.
    std::unique_ptr<NotificationsModel> Make() {
        auto model = std::make_unique<NotificationsModel>(collaborators);
        model->CurrentNotificationChanged.Subscribe([this](const Notification* notice) {
            shown.push_back(notice != nullptr ? notice->Text() : std::string("<none>"));
        });
        return model;
    }

    // Raises the event a finished window opening would cause; no window is really opened.
    void ShowHud() { bridge.UIEntityShowingCompleted.Raise(hud); }

    // Gameplay time passes in frames of a tenth of a second.
    void Play(NotificationsModel& model, float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one: 6.1 s is 61 frames and 5.9 s is 59.
        const int frames = static_cast<int>(seconds * 10.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the update, so each frame sees its own time.
            clock.now += 0.1f;
            model.Update();
        }
    }

    FocusTarget campfire, axeBench;
    Tests::StandInCrafterNpc cook, shovelCrafter;
    Workshops workshops;
    Objects objects;
    Brask::UICore::UICallbacksBridge bridge;
    SdkTests::ManualClock clock;
    NotificationsModel::Collaborators collaborators;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    HudWindow* hud = Engine::GameObject::Create("Hud")->AddComponent<HudWindow>();
    std::vector<std::string> shown;

private:
    // Declared after the catalogue, so it is destroyed first, while the catalogue is still there.
    Engine::AssetHandle _items;
};

TEST_F(NotificationsTest, ThreeCraftsFinishingTogetherShowOneAfterAnotherForThreeSecondsEach) {
    auto model = Make();
    ShowHud();
    Play(*model, 6.1f);  // past the hold
    // Changes alternate between show and hide, so even positions hold the times of showing and odd
    // ones those of hiding.
    std::vector<float> times;
    model->CurrentNotificationChanged.Subscribe([&](const Notification*) { times.push_back(clock.now); });
    // All three are raised at the same moment with no update between, so they have to wait in the
    // queue and keep their order.
    workshops.finished.Raise(kCampfire, ItemId::Rope);
    workshops.finished.Raise(kKitchen, ItemId::Wood);
    workshops.finished.Raise(kAxeBench, ItemId::Rope);

    // More than enough: three notices of about 3 s with a frame between them take under 10 s.
    Play(*model, 20.0f);
    // Ordinary crafts use the plural item name in capitals. The axe bench has its own fixed text,
    // whatever item was finished there, here a rope.
    EXPECT_EQ(shown, (std::vector<std::string>{"ROPES CRAFT COMPLETE", "<none>", "WOOD PLANKS CRAFT COMPLETE", "<none>",
                                               "TOOL UPGRADE COMPLETED", "<none>"}));
    ASSERT_EQ(times.size(), 6u);
    for (size_t i = 0; i < 6; i += 2) {
        SCOPED_TRACE(i);
        // Shown for 3 s of gameplay time (hidden on the first frame at or past it)...
        EXPECT_GE(times[i + 1] - times[i], 3.0f - 1e-4f);
        // The upper limit is one frame above three seconds; the small tolerances absorb the
        // rounding of the many 0.1 steps.
        EXPECT_LT(times[i + 1] - times[i], 3.1f);
        // ...and the next one follows on the frame after the hide.
        if (i + 2 < times.size()) {
            EXPECT_NEAR(times[i + 2] - times[i + 1], 0.1f, 1e-4f);
        }
    }
    EXPECT_EQ(model->CurrentNotification(), nullptr);
    EXPECT_EQ(model->QueuedCount(), 0u);
}

TEST_F(NotificationsTest, ANoticeCarriesItsIconAndWhatATapLeadsTo) {
    auto model = Make();
    ShowHud();
    Play(*model, 6.1f);  // past the hold
    workshops.finished.Raise(kCampfire, ItemId::Rope);
    // With the hold over and nothing on screen, one update is enough to show the notice, even
    // though the clock has not moved.
    model->Update();
    ASSERT_NE(model->CurrentNotification(), nullptr);
    EXPECT_EQ(model->CurrentNotification()->Icon(), "Sprites/Rope");
    EXPECT_EQ(model->CurrentNotification()->Target(), &campfire);
    EXPECT_EQ(model->CurrentNotification()->VirtualWorkshop(), nullptr);
    // Lets the first notice run out, or the next one would still be waiting when it is checked.
    Play(*model, 3.1f);

    workshops.finished.Raise(kShovelBench, ItemId::Wood);
    model->Update();
    ASSERT_NE(model->CurrentNotification(), nullptr);
    EXPECT_EQ(model->CurrentNotification()->Text(), "SHOVEL UPGRADE COMPLETED");
    // The shovel bench has a crafter and no focus target, the reverse of the campfire above.
    EXPECT_EQ(model->CurrentNotification()->Target(), nullptr);
    EXPECT_EQ(model->CurrentNotification()->VirtualWorkshop(), &shovelCrafter);
}

TEST_F(NotificationsTest, WhileTheGameplayClockStandsStillTheNoticeStays) {
    auto model = Make();
    ShowHud();
    Play(*model, 6.1f);  // past the hold
    workshops.finished.Raise(kCampfire, ItemId::Rope);
    workshops.finished.Raise(kKitchen, ItemId::Wood);
    model->Update();
    for (int i = 0; i < 500; ++i) model->Update();  // paused: frames without gameplay time
    EXPECT_EQ(shown, (std::vector<std::string>{"ROPES CRAFT COMPLETE"}));
    // The notice on screen has left the queue, so the kitchen's is the one still counted.
    EXPECT_EQ(model->QueuedCount(), 1u);
}

TEST_F(NotificationsTest, NothingShowsBeforeTheHudAndThenOnlyAfterTheSixSecondHold) {
    auto model = Make();
    // Raised before the HUD exists: the notice waits in the queue and is not lost.
    workshops.finished.Raise(kCampfire, ItemId::Rope);
    Play(*model, 30.0f);
    EXPECT_TRUE(shown.empty());

    OtherWindow* other = Engine::GameObject::Create("Shop")->AddComponent<OtherWindow>();
    // A window without the gameplay marker does not start the hold, however long it stays.
    bridge.UIEntityShowingCompleted.Raise(other);
    Play(*model, 10.0f);
    EXPECT_TRUE(shown.empty());

    ShowHud();
    // The hold runs from the HUD's appearance, not from the start: 40 s have already passed. At
    // 5.9 s nothing shows yet, and the next two frames bring it to 6.1 s.
    Play(*model, 5.9f);
    EXPECT_TRUE(shown.empty());
    Play(*model, 0.2f);
    EXPECT_EQ(shown, (std::vector<std::string>{"ROPES CRAFT COMPLETE"}));
}

TEST_F(NotificationsTest, TheHudQueuesWhatFinishedWhileAwayOnce) {
    // The last field says the craft is done. The axe bench's is still running, so two crafts and
    // the gate make the three notices expected below.
    workshops.records = {{kCampfire, {ItemId::Rope, 2, 0, true}},
                         {kKitchen, {ItemId::Wood, 1, 0, true}},
                         {kAxeBench, {ItemId::Rope, 1, 0, false}}};
    objects.gateState = UpgradableObjectState::Upgraded;
    auto* gate = Engine::GameObject::Create("Gate")->AddComponent<GateObject>();
    // The registry key is the object's id as a number, and the component has to be there before
    // the HUD appears for the notice to find its target.
    SceneObjectsRegistry::Include<Tundralis::IUpgradableObject>(static_cast<int>(kGate), gate);

    auto model = Make();
    ShowHud();
    ShowHud();  // the HUD is followed once
    EXPECT_EQ(model->QueuedCount(), 3u);

    // Plain addresses are compared, so the expected gate is cast to ICameraFocusable first: with
    // several base classes that part of the component can have a different address from the
    // component itself.
    std::vector<const void*> targets;
    std::vector<const void*> crafters;
    model->CurrentNotificationChanged.Subscribe([&](const Notification* notice) {
        // Hides carry no notice; leaving them out keeps one entry per notice.
        if (notice == nullptr) return;
        targets.push_back(notice->Target());
        crafters.push_back(notice->VirtualWorkshop());
    });
    Play(*model, 30.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"ROPES CRAFT COMPLETE", "<none>", "WOOD PLANKS CRAFT COMPLETE", "<none>",
                                               "FRONT GATE IS READY", "<none>"}));
    // Initial craft notices name no crafter; the gate's target is its scene component.
    EXPECT_EQ(targets, (std::vector<const void*>{&campfire, nullptr,
                                                 static_cast<Tundralis::Gameplay::ICameraFocusable*>(gate)}));
    EXPECT_EQ(crafters, (std::vector<const void*>{nullptr, nullptr, nullptr}));
}

TEST_F(NotificationsTest, OnlyTheUpgradedStateQueuesABaseObjectNotice) {
    auto model = Make();
    objects.changed.Raise(kGate, UpgradableObjectState::Upgrading);
    // The top level being reached is not announced; a finished upgrade waiting for the player is.
    objects.changed.Raise(kGate, UpgradableObjectState::MaxLevelReached);
    EXPECT_EQ(model->QueuedCount(), 0u);
    objects.changed.Raise(kGate, UpgradableObjectState::Upgraded);
    EXPECT_EQ(model->QueuedCount(), 1u);
}

TEST_F(NotificationsTest, ACraftFinishedAtAnUnknownWorkshopIsIgnored) {
    auto model = Make();
    // No workshop has the id 99, so there is neither a place nor a person for a tap to lead to.
    workshops.finished.Raise(static_cast<WorkshopId>(99), ItemId::Rope);
    EXPECT_EQ(model->QueuedCount(), 0u);
}

TEST_F(NotificationsTest, DisposeRemovesTheSubscriptions) {
    auto model = Make();
    model->Dispose();
    // The second call must do nothing. The events belong to the fixture and live on, so raising
    // them below shows that no handler is left.
    model->Dispose();
    workshops.finished.Raise(kCampfire, ItemId::Rope);
    objects.changed.Raise(kGate, UpgradableObjectState::Upgraded);
    ShowHud();
    Play(*model, 10.0f);
    EXPECT_EQ(model->QueuedCount(), 0u);
    EXPECT_TRUE(shown.empty());
}

TEST_F(NotificationsTest, WithoutTheUiNothingEverShows) {
    // Without UI events the model never learns of the HUD, so the hold never starts. Crafts are
    // still queued, which is why the count is 1.
    collaborators.uiEvents = nullptr;
    auto model = Make();
    workshops.finished.Raise(kCampfire, ItemId::Rope);
    Play(*model, 30.0f);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(model->QueuedCount(), 1u);
}

}  // namespace NotificationsTestsLocal
