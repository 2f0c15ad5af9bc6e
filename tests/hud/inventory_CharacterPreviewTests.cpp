/*
 * Checks the character preview of the inventory on three levels: the view model alone, the view on
 * a small animated rig, and the preview of the dog. Equipping an item through the real equipment
 * manager changes the view model's properties, and the view answers by setting meshes, showing the
 * tool and choosing the clip for the interrupt slot. An intro or an interrupt runs until it is
 * reported as finished, and while one runs no other interrupt starts. Time is passed to the view
 * model by hand as absolute seconds, so nothing waits on a real clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "hud/inventory/CharacterView.h"
#include "hud/inventory/CharacterViewModel.h"
#include "hud/inventory/DogInventoryViewModel.h"
#include "hud/inventory/ISkinable.h"
#include "hud/inventory/ISkinsSource.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterSettings.h"
#include "tests/items/ViewsTestSupport.h"

namespace HudTests {
namespace CharacterPreviewTestsLocal {

using Tundralis::EquipmentSlot;
using Tundralis::ItemId;
using Tundralis::UI::CharacterViewModel;

// The survivor's default outfit and an interrupt check every 2 seconds, over
// the item tests' catalogue (one catalogue file lists every asset).
class CharacterPreview : public ItemsTests::InventoryFixture {
protected:
    // The catalogue text is a parameter so that the view fixture can pass one with meshes added.
    // The settings type has to be registered before the content that names it is loaded.
    explicit CharacterPreview(const std::string& catalogueFields = ItemsTests::ViewsCatalogueFields) {
        Engine::TypeRegistry::Global().Register<Tundralis::Gameplay::CharacterSettings>(
            "Tundralis.Gameplay.CharacterSettings");
        // The same minimum and maximum leave the interval no room to vary, so the checks fall
        // exactly 2 seconds apart.
        SettingsTests::WriteSettingsContent(
            host, {{"Items", "Tundralis.ItemsSettings", catalogueFields},
                   {"Character", "Tundralis.Gameplay.CharacterSettings",
                    R"({"_inventoryInterruptTimeIntervalRange": {"_min": 2, "_max": 2},
                        "_defaultOutfit": [{"_slot": "Outfit", "_assets": {"_mesh": "Meshes/Default", "_material": "Mat/Default"}}]})"}});
        // The handles are kept as members because the plain pointers taken from them below are
        // used for the whole test.
        itemsHandle = catalogue.LoadAsset<Tundralis::ItemsSettings>("Items");
        handle = catalogue.LoadAsset<Tundralis::Gameplay::CharacterSettings>("Character");
        items = itemsHandle.ResultAs<Tundralis::ItemsSettings>();
        character = handle.ResultAs<Tundralis::Gameplay::CharacterSettings>();
        inventory = std::make_unique<Tundralis::InventoryModel>(
            items, [] { return nullptr; }, Tundralis::MakeInventoryModelParts(items, nullptr, {}));
        // Loaded here, so that each test starts with an inventory ready to create and equip items.
        inventory->LoadSync();
    }
    // The inventory hands out its manager by a more general type, and the tests need the concrete
    // one to create and take off items. The result of the cast is used directly, so this relies on
    // the model having been built with that class.
    Tundralis::EquipmentManager& Manager() const {
        return *dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
    }
    // Throws instead of returning null, as the callers use the reference straight away; the
    // message then names the item that the catalogue lacks. With equip set, the item is put on
    // within this call, and a view model already listening reacts before it returns.
    Tundralis::Equipment& Create(ItemId id, bool equip = false) {
        Tundralis::Equipment* made = Manager().CreateNewEquipment("Test", id, equip);
        if (made == nullptr) throw std::runtime_error("the test catalogue cannot make " + Tundralis::ItemIdText(id));
        return *made;
    }
    // A new view model over the shared inventory. The inventory is passed by reference and the
    // settings by pointer, so both stay owned by the fixture.
    std::unique_ptr<CharacterViewModel> Make() {
        return std::make_unique<CharacterViewModel>(character, *inventory, nullptr);
    }

    // Members are destroyed in reverse order, so the inventory goes first and the assets it was
    // built from are released after it.
    Engine::AssetHandle itemsHandle;
    Engine::AssetHandle handle;
    const Tundralis::ItemsSettings* items = nullptr;
    const Tundralis::Gameplay::CharacterSettings* character = nullptr;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
};

TEST_F(CharacterPreview, TheSurvivorWearsTheDefaultOutfitUntilOneIsEquippedAndEachChangeRunsTheIntro) {
    ASSERT_NE(character, nullptr);
    auto preview = Make();
    EXPECT_EQ(preview->EquippedOutfit().at(EquipmentSlot::Outfit).Mesh(), "Meshes/Default");
    EXPECT_FALSE(preview->IsGunVisible()->Value()) << "no gun worn";
    std::vector<EquipmentSlot> pulses;
    // Records the value at each change and not just the last one, because the slot is set only for
    // a moment.
    preview->ChangedOutfitSlot()->Changed.Subscribe([&] { pulses.push_back(preview->ChangedOutfitSlot()->Value()); });

    Create(ItemId::SkierOutfit, true);
    // The property falls back to Unset right after naming the slot. That way a second change of
    // the same slot is again a change and gets noticed.
    EXPECT_EQ(pulses, (std::vector<EquipmentSlot>{EquipmentSlot::Outfit, EquipmentSlot::Unset}));
    EXPECT_TRUE(preview->IsIntroActive()->Value());
    EXPECT_FALSE(preview->IsGunVisible()->Value());
    EXPECT_FALSE(preview->IsToolVisible()->Value());

    int restarts = 0;
    // Counts changes and not starts. The intro is already running from the outfit, so a restart
    // goes from true to false to true, which makes two.
    preview->IsIntroActive()->Changed.Subscribe([&] { ++restarts; });
    Create(ItemId::Handgun_block, true);
    EXPECT_EQ(restarts, 2) << "a running intro goes off and on again";
    // During a gun's intro the gun counts as visible even though there is no view for it. Once the
    // intro is over, the missing view decides and the flag drops.
    EXPECT_TRUE(preview->IsGunVisible()->Value()) << "a gun intro shows the gun";
    EXPECT_EQ(preview->EquippedGun()->Value(), nullptr) << "the test gun has no view";

    preview->HandleInterruptFinished();
    EXPECT_FALSE(preview->IsIntroActive()->Value());
    EXPECT_FALSE(preview->IsGunVisible()->Value()) << "after the clip the gun shows only with a view to show";
    // The handgun put on above is still in the slot, so the lookup finds it.
    Manager().UnEquipItem(*Manager().GetEquipped<Tundralis::Equipment>(EquipmentSlot::Gun));
    EXPECT_TRUE(preview->IsIntroActive()->Value()) << "taking the gun off runs the intro too";
    EXPECT_FALSE(preview->IsGunVisible()->Value()) << "without a gun";
}

TEST_F(CharacterPreview, AToolSkinShowsTheToolDuringTheIntroAndTakingItOffStartsNone) {
    auto preview = Make();
    Tundralis::Equipment& axe = Create(ItemId::IceAxe, true);
    // The skin must be there first, or the null expected after taking it off would hold from the
    // start.
    ASSERT_NE(preview->CurrentToolSkin()->Value(), nullptr);
    EXPECT_TRUE(preview->IsToolVisible()->Value());
    EXPECT_TRUE(preview->IsIntroActive()->Value());
    // The intro has to be ended before the axe comes off. Otherwise the flag would still be true
    // from putting it on, and the last check could not tell whether a new intro had started.
    preview->HandleInterruptFinished();
    Manager().UnEquipItem(axe);
    EXPECT_EQ(preview->CurrentToolSkin()->Value(), nullptr);
    EXPECT_FALSE(preview->IsIntroActive()->Value()) << "no intro for a skin taken off";
}

TEST_F(CharacterPreview, NoInterruptStartsWhileAClipRunsAndTheNextCheckComesAnIntervalLater) {
    auto preview = Make();
    // The first step starts no interrupt; it only sets the first check one interval later, at 2.
    preview->Step(0.0);
    preview->Step(1.9);
    EXPECT_FALSE(preview->IsInterruptActive()->Value()) << "one interval after the first step";
    // The check counts as due when the time equals it, not only once it has passed.
    preview->Step(2.0);
    EXPECT_TRUE(preview->IsInterruptActive()->Value());
    preview->Step(4.0);  // still running at the next check: the check moves on to 6
    preview->HandleInterruptFinished();
    // Nothing runs at this point, so only the schedule holds the interrupt back: the check missed
    // at 4 was moved to 6 and was not made up as soon as the clip ended.
    preview->Step(5.0);
    EXPECT_FALSE(preview->IsInterruptActive()->Value()) << "the moved check has not come";
    preview->Step(6.0);
    EXPECT_TRUE(preview->IsInterruptActive()->Value());

    preview->HandleInterruptFinished();
    Create(ItemId::SkierOutfit, true);  // the intro runs
    // The check is due again two seconds after the one at 6, but the running intro blocks it just
    // as a running interrupt would.
    preview->Step(8.0);
    EXPECT_FALSE(preview->IsInterruptActive()->Value()) << "no interrupt over the intro";
    preview->Dispose();
    // Ends the intro, so that at 30 a check would be long overdue with nothing in its way. The
    // interrupt stays off because of the disposal alone.
    preview->HandleInterruptFinished();
    preview->Step(30.0);
    EXPECT_FALSE(preview->IsInterruptActive()->Value()) << "a disposed routine runs no more";
}

// --- the view over a preview rig ---

// The catalogue with looks for the outfit and the axe skin.
std::string CharacterPreviewViewCatalogue() {
    // Works on a copy, so the shared catalogue text stays as it is for the other fixtures.
    std::string text = ItemsTests::ViewsCatalogueFields;
    const auto give = [&text](const std::string& after, const std::string& assets) {
        // The text searched for includes the closing quote, so a longer icon name that merely
        // begins the same way does not match.
        const size_t at = text.find(after);
        // Without this check a changed catalogue would send the insert to a meaningless position;
        // the exception names the entry that was not found.
        if (at == std::string::npos) throw std::runtime_error("catalogue entry not found: " + after);
        // Goes in right behind the icon field and begins with a comma, so the object stays valid
        // JSON: "_icon": "Icons/Skier" is followed by , "_assets": {"_mesh": "Meshes/Skier"}.
        text.insert(at + after.size(), ", \"_assets\": {\"_mesh\": \"" + assets + "\"}");
    };
    give("\"_icon\": \"Icons/Skier\"", "Meshes/Skier");
    give("\"_icon\": \"Icons/IceAxe\"", "Meshes/IceAxe");
    return text;
}

// Adds nothing to its base; it gives the tests a type of their own to attach as a component and
// pass to the view's Init.
class CharacterPreviewObserver : public Brask::Reactive::ComponentReactiveObserver {};

// A copy of the survivor's rig, shown after its Init as a window's is: an animator whose interrupt slot the view
// overrides, the outfit renderers and the preview tool; equip clips for the
// outfit (listed twice: the first wins) and the axe skin, none for the backpack.
class CharacterPreviewView : public CharacterPreview {
protected:
    // The base fixture loads the catalogue in its own constructor, so the version with meshes has
    // to be passed up here; by the time this body runs the items are already loaded.
    CharacterPreviewView() : CharacterPreview(CharacterPreviewViewCatalogue()) {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformRenderTypes(types);
        Engine::RegisterPlatformAnimationTypes(types);
        Tundralis::RegisterPlayerTypes(types);
        // The registry is global and keeps its entries from one test to the next, so the view is
        // registered only if it is not there yet.
        if (!types.Contains("Tundralis.UI.CharacterView"))
            types.Register<Tundralis::UI::CharacterView>("Tundralis.UI.CharacterView");
        for (const char* clip : {"Root|MC_LOC_Idle", "Root|MC_INV_interupt/lookAround", "PutOnCoat", "PutOnCoatAgain",
                                 "SwingAxe", "LookAround"}) {
            // Clip names contain '|' and '/', which cannot stand in a plain file name. Both become
            // '_' in the path, so "Root|MC_LOC_Idle" is stored as Root_MC_LOC_Idle.json.
            std::string file = clip;
            for (char& c : file)
                if (c == '|' || c == '/') c = '_';
            // The name inside the file keeps its original characters, because overrides are looked
            // up by clip name while the controller and the scene refer to clips by path.
            host.WriteContent("animation/clips/" + file + ".json",
                              std::string(R"({"name": ")") + clip + R"(", "length": 1.0, "loop": false})");
        }
        // The Interrupt state plays the clip whose name serves as the override key. Replacing that
        // one clip lets a single state play any equip or idle animation.
        host.WriteContent("animation/Preview.controller.json", R"({"name": "Preview",
            "parameters": [{"name": "Interrupt", "type": "Trigger"}, {"name": "Introduce", "type": "Trigger"},
                           {"name": "IsInterrupting", "type": "Bool"}, {"name": "IsInCombat", "type": "Bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "animation/clips/Root_MC_LOC_Idle.json"},
                {"name": "Interrupt", "clip": "animation/clips/Root_MC_INV_interupt_lookAround.json"}]}]})");
        // References between components are written as object paths, so a renamed object must be
        // changed in each place that names it. The backpack has a renderer but no equip clip,
        // which the end of the view test depends on.
        host.WriteContent("scenes/Preview.json", R"({"objects": [
          {"name": "Character", "components": [{"$type": "Tundralis.UI.CharacterView", "fields": {
              "_characterVisual": "Character/Model", "_characterAnimation": "Character/Model",
              "_toolMeshRenderer": "Character/Model/Tool", "_toolMeshFilter": "Character/Model/Tool",
              "_defaultInterruptClip": "animation/clips/LookAround.json",
              "_equipAnimations": [{"_slot": "Outfit", "_clip": "animation/clips/PutOnCoat.json"},
                                   {"_slot": "Outfit", "_clip": "animation/clips/PutOnCoatAgain.json"},
                                   {"_slot": "AxeSkin", "_clip": "animation/clips/SwingAxe.json"}]}}],
           "children": [{"name": "Model", "components": [
               {"$type": "Engine.Animator", "fields": {"controller": "animation/Preview.controller.json"}},
               {"$type": "Tundralis.Gameplay.CharacterAnimation", "fields": {"_animator": "Character/Model"}},
               {"$type": "Tundralis.Gameplay.CharacterVisual", "fields": {"_characterAnimation": "Character/Model",
                   "_outfitSlots": [{"_slotType": "Outfit", "_skinnedMeshRenderer": "Character/Model/Body"},
                                    {"_slotType": "Backpack", "_skinnedMeshRenderer": "Character/Model/Pack"}]}}],
             "children": [
               {"name": "Body", "components": [{"$type": "Engine.SkinnedMeshRenderer"}]},
               {"name": "Pack", "components": [{"$type": "Engine.SkinnedMeshRenderer"}]},
               {"name": "Tool", "components": [{"$type": "Engine.MeshFilter"}, {"$type": "Engine.MeshRenderer"}]}]}]}]})");
        // Comes after all the content is written, as the scene names the controller and the clips
        // by path.
        host.GetRuntime().LoadScene("Preview");
        // The scene holds one view and one animation component, so taking the first result is
        // unambiguous.
        view = host.GetRuntime().FindObjectsOfType<Tundralis::UI::CharacterView>(true).front();
        animation = host.GetRuntime().FindObjectsOfType<Tundralis::Gameplay::CharacterAnimation>(true).front();
        // On an object of its own, so hiding the character does not deactivate the observer with
        // it.
        observer = Engine::GameObject::Create("Observer")->AddComponent<CharacterPreviewObserver>();
        view->GetGameObject()->SetActive(false);  // pooled until shown
    }

    // Gives the name of the clip that replaces the controller's interrupt clip. A null clip means
    // that no override is set, and a readable text is returned for it so that a failed comparison
    // explains itself.
    std::string InterruptClip() const {
        Tundralis::Gameplay::AnimationClipOverrides::Clip clip;
        animation->ClipOverrides().TryGetClip("Root|MC_INV_interupt/lookAround", clip);
        return clip != nullptr ? clip->GetName() : std::string("(controller's own)");
    }
    // The path is relative to the view's object and must exist. The body parts carry a skinned
    // renderer and the tool a mesh filter, so both are tried; an empty string means that no mesh
    // is set.
    std::string MeshOf(const char* path) const {
        Engine::GameObject* object = view->GetTransform()->Find(path)->GetGameObject();
        std::shared_ptr<const Engine::Mesh> mesh;
        if (auto* skinned = object->GetComponent<Engine::SkinnedMeshRenderer>()) mesh = skinned->GetSharedMesh();
        else mesh = object->GetComponent<Engine::MeshFilter>()->GetSharedMesh();
        return mesh != nullptr ? mesh->GetName() : std::string();
    }
    // Reads the tool's own flag, so the answer does not depend on whether the character above it
    // is active.
    bool ToolShown() const { return view->GetTransform()->Find("Model/Tool")->GetGameObject()->IsActiveSelf(); }

    Tundralis::UI::CharacterView* view = nullptr;
    Tundralis::Gameplay::CharacterAnimation* animation = nullptr;
    CharacterPreviewObserver* observer = nullptr;
};

TEST_F(CharacterPreviewView, EachPutOnDressesTheRigAndPlaysItsSlotsEquipClip) {
    ASSERT_NE(view, nullptr);
    // The duplicate entry for the outfit stays in the list. It is passed over when a clip is
    // chosen, not when the list is read.
    ASSERT_EQ(view->EquipAnimations().size(), 3u) << "every authored entry is read";
    std::shared_ptr<CharacterViewModel> preview = Make();
    // Init runs while the object is still inactive, so showing it afterwards must bring up the
    // default outfit with no further change to the inventory.
    view->Init(preview, *observer);
    view->GetGameObject()->SetActive(true);  // the window shows
    EXPECT_EQ(MeshOf("Model/Body"), "Meshes/Default") << "the default outfit";
    EXPECT_FALSE(ToolShown());
    EXPECT_EQ(InterruptClip(), "(controller's own)");

    // No frame is stepped between an equip and the checks after it: the mesh and the clip must
    // follow within the call.
    Create(ItemId::SkierOutfit, true);
    EXPECT_EQ(MeshOf("Model/Body"), "Meshes/Skier");
    EXPECT_EQ(InterruptClip(), "PutOnCoat") << "the slot's first equip clip";

    Create(ItemId::IceAxe, true);
    EXPECT_EQ(MeshOf("Model/Tool"), "Meshes/IceAxe");
    // The axe is put on while the outfit's intro still runs, so its own clip has to take over the
    // interrupt slot.
    EXPECT_TRUE(ToolShown()) << "the intro shows the skin in the hand";
    EXPECT_EQ(InterruptClip(), "SwingAxe");

    // The clip ends: the tool goes; an idle interrupt without a gun view takes the default clip.
    animation->AnimationEventReceived.Raise(Tundralis::Gameplay::CharacterAnimationEventType::InterruptEnded);
    EXPECT_FALSE(ToolShown());
    EXPECT_FALSE(preview->IsIntroActive()->Value());
    // The first step of this view model just sets the schedule, whatever time it is given: the
    // check falls at 100 + 2.
    preview->Step(100.0);
    preview->Step(102.0);
    ASSERT_TRUE(preview->IsInterruptActive()->Value());
    // The default clip must replace the axe's clip, which was still the override when the intro
    // ended.
    EXPECT_EQ(InterruptClip(), "LookAround");

    // The idle interrupt is ended first, so that the intro checked next comes from the backpack
    // alone.
    animation->AnimationEventReceived.Raise(Tundralis::Gameplay::CharacterAnimationEventType::InterruptEnded);
    Create(ItemId::SkierBackpack, true);
    EXPECT_TRUE(preview->IsIntroActive()->Value());
    // The intro runs all the same and plays whatever clip was set last, here the one from the idle
    // interrupt.
    EXPECT_EQ(InterruptClip(), "LookAround") << "a slot without an equip clip keeps the interrupt clip";
    preview->Dispose();
}

// --- the dog beside it ---

class Dog : public Tundralis::Gameplay::Companion::ISkinable {
public:
    Tundralis::SkinableObjectId Id() const override { return Tundralis::SkinableObjectId::DogCompanionSkin; }
    std::shared_ptr<const Engine::Mesh> SkinnableMesh() const override { return mesh; }
    std::vector<std::shared_ptr<Engine::Material>> SkinnableMaterials() const override { return {}; }
    // Does nothing, as the preview reads the dog's look and these tests never change it through
    // this call.
    void ChangeSkin(const Tundralis::Gameplay::VisualLayer&, const std::vector<const Tundralis::Gameplay::VisualLayer*>*) override {}
    // Public, so that a test can swap it. The checks compare mesh pointers, which works because
    // asking for the same name gives the same mesh.
    std::shared_ptr<const Engine::Mesh> mesh = Engine::Mesh::Named("Meshes/Husky");
};

// A source with at most one dog, which it does not own. The test raises the change event itself,
// so it controls when the preview hears of a new look.
class Skins : public Tundralis::Gameplay::Companion::ISkinsSource {
public:
    // Ignores which object is asked for. Without a dog it sets the output to null and returns
    // false, so a caller never sees a leftover pointer.
    bool TryGetSkinable(Tundralis::SkinableObjectId, Tundralis::Gameplay::Companion::ISkinable*& skinable, bool) const override {
        skinable = dog;
        return dog != nullptr;
    }
    Engine::Event<Tundralis::Gameplay::Companion::ISkinable&>& SkinableChanged() override { return changed; }
    Dog* dog = nullptr;
    Engine::Event<Tundralis::Gameplay::Companion::ISkinable&> changed;
};

TEST(DogPreview, TheDogTakesTheSceneDogsLookAndFollowsItsChanges) {
    Dog dog;
    Skins skins;
    // Set before the view model is built, since the look is expected there without any change
    // event.
    skins.dog = &dog;
    bool unlocked = false;
    // The flag is captured by reference and asked for on each call, so unlocking the dog later
    // shows without a new view model.
    Tundralis::UI::DogInventoryViewModel preview([&] { return unlocked; }, &skins);
    EXPECT_FALSE(preview.IsDogVisibleInInventory()) << "read when asked";
    unlocked = true;
    EXPECT_TRUE(preview.IsDogVisibleInInventory());
    EXPECT_EQ(preview.DogVisualDataProperty()->Value().first, Engine::Mesh::Named("Meshes/Husky"));
    dog.mesh = Engine::Mesh::Named("Meshes/Shepherd");
    // Swapping the mesh alone notifies no one; the raised event makes the preview read the dog
    // again.
    skins.changed.Raise(dog);
    EXPECT_EQ(preview.DogVisualDataProperty()->Value().first, Engine::Mesh::Named("Meshes/Shepherd"));
    preview.Dispose();
    dog.mesh = Engine::Mesh::Named("Meshes/Malamute");
    skins.changed.Raise(dog);
    // The event was raised after the disposal, so the preview still holds the shepherd and did not
    // take the new mesh.
    EXPECT_EQ(preview.DogVisualDataProperty()->Value().first, Engine::Mesh::Named("Meshes/Shepherd"));

    Skins empty;
    Tundralis::UI::DogInventoryViewModel none([] { return true; }, &empty);
    EXPECT_EQ(none.DogVisualDataProperty()->Value().first, nullptr) << "no dog registered: no look";
    // With no dog found the view model does not subscribe either, so a later change event from
    // this source would not reach it.
    EXPECT_EQ(empty.changed.ListenerCount(), 0u) << "and nothing followed";
}

}  // namespace CharacterPreviewTestsLocal
}  // namespace HudTests
