/*
 * Tests the snowbike's preview rig and the look of the bike in the scene. The rig tests enable the
 * preview, claim rewards and step frames to check the camera, the particles and the timing of the
 * callback. The look tests connect a real inventory, a scripted story and a bike renderer through
 * the visual model, then read the mesh shown. There the story and the worn skin can be set before
 * Load creates the model, and later changes reach it through events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "items/inventory/SnowbikeSkin.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Mesh.h"
#include "player/snowbike/SnowbikeHandler.h"
#include "player/snowbike/SnowbikePreviewHandler.h"
#include "player/snowbike/SnowbikeVisualModel.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tests/items/ItemsTestSupport.h"

namespace PlayerTests {
namespace SnowbikeTestsLocal {

using Tundralis::ItemId;
using Tundralis::SceneObjectsRegistry;
using Tundralis::Gameplay::PreviewContext;
using Tundralis::Gameplay::SnowbikeHandler;
using Tundralis::Gameplay::SnowbikePreviewHandler;
using Tundralis::Gameplay::SnowbikeVisualModel;

// The story as far as the gate is concerned.
class Session : public Tundralis::IGameplaySessionTasks {
public:
    // The story is scripted through the public fields. A test sets `latestGuid` or `completed` and
    // raises `changed` itself, since setting a field announces nothing.
    Tundralis::Gameplay::Tasks::Task* CurrentTask() const override { return nullptr; }
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override {
        // Returned by reference, so the empty list has to be a member and not a temporary.
        return _settings;
    }
    int LatestReachedTaskIndex() const override { return 0; }
    const std::string& LatestReachedTaskGuid() const override { return latestGuid; }
    bool CheckTaskCompleted(const std::string& guid) const override { return completed.count(guid) > 0; }
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*>& CurrentTaskChangedEvent() override {
        return changed;
    }
    std::string latestGuid;
    std::set<std::string> completed;
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*> changed;

private:
    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> _settings;
};

// --- the preview rig ---

class SnowbikePreview : public SpineTests::SpineFixture {
protected:
    SnowbikePreview() { SceneObjectsRegistry::Clear(); }
    ~SnowbikePreview() override { SceneObjectsRegistry::Clear(); }

    // The root stays inactive until SetParts has run, so the handler has its parts when it first
    // wakes. The two times are how long the particles show and when the skin changes, both in
    // seconds from the claim.
    SnowbikePreviewHandler& Make(float particles = 1.8f, float skinChange = 1.2f) {
        Engine::GameObject* root = Engine::GameObject::Create("PreviewRig");
        root->SetActive(false);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->GetTransform().SetParent(&root->GetTransform(), false);
        camera = cameraObject->AddComponent<Engine::Camera>();
        Engine::GameObject* parent = Engine::GameObject::Create("BikeParent");
        parent->GetTransform().SetParent(&root->GetTransform(), false);
        renderer = parent->AddComponent<Engine::SkinnedMeshRenderer>();
        particle = Engine::GameObject::Create("Particles");
        particle->GetTransform().SetParent(&root->GetTransform(), false);
        content = Engine::GameObject::Create("Lights");
        content->GetTransform().SetParent(&root->GetTransform(), false);
        auto* rig = root->AddComponent<SnowbikePreviewHandler>();
        rig->SetParts({camera, parent, renderer, particle, {content}, particles, skinChange});
        root->SetActive(true);
        return *rig;
    }
    // Counts 90 frames to the second. The added 0.5 rounds to the nearest frame: 0.6 seconds gives
    // 54 even if the float product falls just below it.
    void Seconds(float seconds) { host.StepFrames(static_cast<int>(seconds * 90.0f + 0.5f)); }

    Engine::Camera* camera = nullptr;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    Engine::GameObject* particle = nullptr;
    Engine::GameObject* content = nullptr;
};

TEST_F(SnowbikePreview, TheRigParksFarAwayRegistersAndStartsOff) {
    SnowbikePreviewHandler& rig = Make();
    EXPECT_EQ(rig.GetTransform()->GetPosition(), SnowbikePreviewHandler::ParkedPosition);
    EXPECT_EQ(SceneObjectsRegistry::GetAllIdLess<SnowbikePreviewHandler>(), std::vector<SnowbikePreviewHandler*>{&rig});
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(content->IsActiveSelf());
    EXPECT_FALSE(particle->IsActiveSelf());
}

TEST_F(SnowbikePreview, EnablingIsCountedAndOnlyTheFirstUserPlacesTheCamera) {
    SnowbikePreviewHandler& rig = Make();
    // glm takes w first, so this is the identity rotation.
    PreviewContext first{{0.0f, 1.0f, -4.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 40.0f};
    PreviewContext second{{5.0f, 5.0f, 5.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 70.0f};
    rig.TryEnablePreview(first);
    rig.TryEnablePreview(second);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->GetFieldOfView(), 40.0f) << "the later user keeps the first one's camera";
    EXPECT_EQ(camera->GetGameObject()->GetTransform().GetLocalPosition(), first.CameraPosition);
    rig.TryDisablePreview();
    EXPECT_TRUE(camera->IsEnabled()) << "one user remains";
    rig.TryDisablePreview();
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(content->IsActiveSelf());
    // One disable too many takes the count from 0 to -1. The next enable must still switch the
    // camera on, so the rig can't rely on the count being exactly 1 at that point.
    rig.TryDisablePreview();
    EXPECT_EQ(rig.PreviewsCallsCount(), -1);
    rig.TryEnablePreview(PreviewContext{});
    EXPECT_TRUE(camera->IsEnabled()) << "the next enable still turns it on";
    // The 40 is left over from the first user; a zero field of view is not applied.
    EXPECT_EQ(camera->GetFieldOfView(), 40.0f) << "an all-zero context leaves the camera";
}

TEST_F(SnowbikePreview, TheSkinIsTintedThroughTheRenderersOverrides) {
    SnowbikePreviewHandler& rig = Make();
    rig.SetMeshOnPreview(Engine::Mesh::Named("Meshes/Speeder"), Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(renderer->GetSharedMesh(), Engine::Mesh::Named("Meshes/Speeder"));
    // The tint is read back from the renderer's property block, which overrides colours for this
    // renderer and leaves the shared material unchanged.
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor(Engine::Shader::PropertyToID("_BaseColor")).g, 0.5f);
    EXPECT_EQ(block.GetColor(Engine::Shader::PropertyToID("_EmissionColor")).r, 1.0f);
    rig.ClearPreview();
    EXPECT_EQ(renderer->GetSharedMesh(), nullptr);
}

TEST_F(SnowbikePreview, TheRewardSwapsTheSkinUnderTheParticlesAndANewClaimDropsTheFirstCallback) {
    SnowbikePreviewHandler& rig = Make(1.8f, 1.2f);
    rig.TryEnablePreview(PreviewContext{});
    std::vector<std::string> done;
    rig.OnRewardClaimed([&] { done.push_back("first"); });
    EXPECT_TRUE(particle->IsActiveSelf());
    // Times from the first claim: the second comes at 0.6, when the first callback, due at 1.2, is
    // still waiting. At 1.6 nothing has run, so the first was dropped. The second is due at 0.6 +
    // 1.2 = 1.8 and is seen at 1.9. The particles end at 0.6 + 1.8 = 2.4 and are gone at 2.6.
    Seconds(0.6f);
    rig.OnRewardClaimed([&] { done.push_back("second"); });
    Seconds(1.0f);
    EXPECT_TRUE(done.empty()) << "the restarted effect waits its full skin-change time";
    Seconds(0.3f);
    EXPECT_EQ(done, std::vector<std::string>{"second"});
    EXPECT_TRUE(particle->IsActiveSelf()) << "the particles outlast the swap";
    Seconds(0.7f);
    EXPECT_FALSE(particle->IsActiveSelf());

    rig.OnRewardClaimed([&] { done.push_back("cancelled"); });
    // This rig has one user, so this disable ends the preview and the effect with it. Two seconds
    // is well past the 1.2 at which the callback was due.
    rig.TryDisablePreview();
    Seconds(2.0f);
    EXPECT_EQ(done, std::vector<std::string>{"second"}) << "a cancelled effect never calls back";
}

TEST_F(SnowbikePreview, EqualDurationsHideTheParticlesRightAfterTheCallback) {
    // The skin change at 1.5 is later than the particles' end at 1.0, so both fall at 1.0. The
    // callback must still run before the effect ends.
    SnowbikePreviewHandler& rig = Make(1.0f, 1.5f);
    rig.TryEnablePreview(PreviewContext{});
    int calls = 0;
    rig.OnRewardClaimed([&] { ++calls; });
    Seconds(1.05f);
    EXPECT_EQ(calls, 1) << "the skin change is capped at the particles' time";
    EXPECT_FALSE(particle->IsActiveSelf());
}

// --- the scene's snowbike ---

constexpr const char* BikeCatalogue = R"({
    "_snowbikeSkinSettingsList": [
        {"_id": "SnowbikeSkin_Base", "_category": "Equipment", "_equipmentType": "SnowBikeSkin",
         "_equipmentSlot": "SnowbikeSkin", "SkinMesh": "Meshes/BikeBase"},
        {"_id": "SnowbikeSkin_Speeder", "_category": "Equipment", "_equipmentType": "SnowBikeSkin",
         "_equipmentSlot": "SnowbikeSkin", "SkinMesh": "Meshes/BikeSpeeder"}]
})";

// Leaves the model out of the constructor so that a test can first equip skins or advance the
// story, and then call Load to see what the model makes of it.
class SnowbikeLook : public ItemsTests::InventoryFixture {
protected:
    SnowbikeLook() {
        SceneObjectsRegistry::Clear();
        items = LoadCatalogue(BikeCatalogue);
        inventory = std::make_unique<Tundralis::InventoryModel>(
            items, [] { return nullptr; }, Tundralis::MakeInventoryModelParts(items, nullptr, {}));
        inventory->LoadSync();
        Engine::GameObject* bike = Engine::GameObject::Create("Snowbike");
        bike->SetActive(false);
        bikeRenderer = bike->AddComponent<Engine::SkinnedMeshRenderer>();
        bike->AddComponent<SnowbikeHandler>()->SetRenderer(bikeRenderer);
        // Activated only after the handler has its renderer, so it is complete when it wakes.
        bike->SetActive(true);
    }
    ~SnowbikeLook() override {
        // Null when a test doesn't call Load. One test disposes the model itself, so Dispose runs
        // twice there and must bear it.
        if (model != nullptr) model->Dispose();
        SceneObjectsRegistry::Clear();
    }

    Tundralis::EquipmentManager& Manager() const {
        return *dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
    }
    void Load() {
        SnowbikeVisualModel::Collaborators c;
        c.equipment = &Manager();
        c.items = items;
        c.session = &session;
        // A fixed gate id, which the tests match by putting the same text in the session.
        c.gateTaskGuid = [] { return std::string("pass-task"); };
        model = std::make_unique<SnowbikeVisualModel>(std::move(c));
        model->OnDataLoaded();
    }
    // Counts the pieces held, worn or not, so a second grant would show as 2.
    size_t Owned(ItemId id) const { return Manager().GetAllEquipmentWithId(id).size(); }
    std::shared_ptr<const Engine::Mesh> Shown() const { return bikeRenderer->GetSharedMesh(); }

    const Tundralis::ItemsSettings* items = nullptr;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    Session session;
    Engine::SkinnedMeshRenderer* bikeRenderer = nullptr;
    // Declared last and so destroyed first, before the inventory and session it points to.
    std::unique_ptr<SnowbikeVisualModel> model;
};

TEST_F(SnowbikeLook, BeforeTheGateTheBikeLooksDefaultAndReachingItGrantsTheDefaultSkinOnce) {
    Load();
    EXPECT_EQ(Shown(), Engine::Mesh::Named("Meshes/BikeBase"));
    EXPECT_EQ(Owned(ItemId::SnowbikeSkin_Base), 0u) << "nothing granted before the gate";
    session.latestGuid = "pass-task";
    // Both tasks are null, so the model has to ask the session whether the gate is reached. The
    // second raise below repeats the event with the gate still passed, and the grant must not be
    // repeated.
    session.changed.Raise(nullptr, nullptr);
    ASSERT_EQ(Owned(ItemId::SnowbikeSkin_Base), 1u);
    const auto* worn = Manager().GetEquipped<Tundralis::SnowbikeSkin>(Tundralis::EquipmentSlot::SnowbikeSkin);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Id(), ItemId::SnowbikeSkin_Base);
    session.changed.Raise(nullptr, nullptr);
    EXPECT_EQ(Owned(ItemId::SnowbikeSkin_Base), 1u) << "once";
}

TEST_F(SnowbikeLook, AWornSkinIsKeptAtTheGateAndTakingItOffPutsTheDefaultBack) {
    // Passes the gate as a completed task, where the test before used the latest reached one;
    // either is enough.
    session.completed.insert("pass-task");
    // The last argument puts the new piece on at once. With false, as for the base skin below, it
    // is only added to the inventory.
    Tundralis::Equipment* speeder = Manager().CreateNewEquipment("Test", ItemId::SnowbikeSkin_Speeder, true);
    ASSERT_NE(speeder, nullptr);
    Load();
    EXPECT_EQ(Owned(ItemId::SnowbikeSkin_Base), 0u) << "a player who wears a skin is granted nothing";
    EXPECT_EQ(Shown(), Engine::Mesh::Named("Meshes/BikeSpeeder"));

    // With no base skin in the inventory there is nothing to fall back on, so the speeder's mesh
    // stays although it was taken off.
    Manager().UnEquipItem(*speeder);
    EXPECT_EQ(Shown(), Engine::Mesh::Named("Meshes/BikeSpeeder")) << "no default skin is held to put back";
    Tundralis::Equipment* base = Manager().CreateNewEquipment("Test", ItemId::SnowbikeSkin_Base, false);
    Manager().EquipItem(*speeder);
    // The same step as before, but now a base skin is held, so the model equips it and the mesh
    // follows.
    Manager().UnEquipItem(*speeder);
    EXPECT_TRUE(Manager().IsEquipped(*base));
    EXPECT_EQ(Shown(), Engine::Mesh::Named("Meshes/BikeBase"));

    model->Dispose();
    // Equipping still works after Dispose; only the mesh no longer follows.
    Manager().EquipItem(*speeder);
    EXPECT_EQ(Shown(), Engine::Mesh::Named("Meshes/BikeBase")) << "a disposed model follows nothing";
}

}  // namespace SnowbikeTestsLocal
}  // namespace PlayerTests
