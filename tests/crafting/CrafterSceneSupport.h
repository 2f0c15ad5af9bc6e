/*
 * Builds a small mechanic's stall for tests: a JSON scene is assembled as text, written to the
 * test host's content, loaded by name and searched for the crafter and its three workshops.
 * RegisterTypes has to run before Load, since the scene names its component classes as strings.
 * Load stores pointers for the tests to work on, and the small query methods turn scene state into
 * booleans and short strings for comparison.
 */
#pragma once

#include <string>

#include "crafting/MultiCrafter.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/Workshop.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/TestHost.h"

namespace CraftingTests {

// Stands for an NPC's display asset: the crafter NPCs meet on the very asset.
class TestNpcAsset : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(TestNpcAsset, ScriptableObject)
};

// Registered below under the name SeeThroughOccludee; a workbench and drawer both moved to it read
// as "12,12".
constexpr int SeeThroughLayer = 12;

// The mechanic's stall: three scene workshops (nails, bolts, lock picks) offered by one crafter
// NPC whose animation has stages [0, 50, 100] and whose workbench has a hidden drawer.
inline std::string MechanicScene(bool oneTimeCraft, const std::string& crafterType = "Converter") {
    // The text is cut in two places. crafterType lands inside quotes as a name, and oneTimeCraft
    // as a bare JSON boolean; its conditional needs the parentheses because + binds tighter than
    // ?:. Each stage group holds one object for one stage, so the active stage can be read off the
    // objects. Objects refer to each other by path, so renaming one means changing the paths as
    // well.
    return std::string(R"({"objects": [
        {"name": "Nails", "position": [1, 0, 2],
         "components": [{"$type": "Tundralis.Workshop", "fields": {"_id": "MechanicCraft_Nails", "_craftResultPosition": "Nails/Out"}}],
         "children": [{"name": "Out", "position": [0, 1, 0]}]},
        {"name": "Bolts", "components": [{"$type": "Tundralis.Workshop", "fields": {"_id": "MechanicCraft_Bolts"}}]},
        {"name": "Lockpics", "components": [{"$type": "Tundralis.Workshop", "fields": {"_id": "MechanicCraft_Lockpics"}}]},
        {"name": "Mechanic", "components": [
            {"$type": "Tundralis.WorkshopAnimation", "fields": {
                "_productionState": "Mechanic/Busy", "_idleState": "Mechanic/Resting", "_stages": [0, 50, 100],
                "_stageGroups": [{"Objects": ["Mechanic/Stage0"], "ActiveStages": [0]},
                                 {"Objects": ["Mechanic/Stage1"], "ActiveStages": [1]},
                                 {"Objects": ["Mechanic/Stage2"], "ActiveStages": [2]}]}},
            {"$type": "Tundralis.MultiCrafter", "fields": {
                "_crafterId": "MechanicCraft", "_crafterType": ")" + crafterType + R"(", "_npcSettings": "Npc/Mechanic",
                "_workshops": [{"_workshop": "Nails"}, {"_workshop": "Bolts"}, {"_workshop": "Lockpics"}],
                "_oneTimeCraft": )") +
           (oneTimeCraft ? "true" : "false") + R"(,
                "_workshopAnimation": "Mechanic", "_workbench": "Mechanic/Workbench", "_interactionState": "Mechanic/Marker"}}],
         "children": [{"name": "Busy"}, {"name": "Resting"}, {"name": "Stage0"}, {"name": "Stage1"}, {"name": "Stage2"},
                      {"name": "Marker"},
                      {"name": "Workbench", "components": [{"$type": "Engine.MeshRenderer"}],
                       "children": [{"name": "Drawer", "active": false, "components": [{"$type": "Engine.MeshRenderer"}]}]}]}
    ]})";
}

// Loads the mechanic's stall into a fresh registry; the host's catalogue must list "Npc/Mechanic".
class MechanicStall {
public:
    static void RegisterTypes() {
        Engine::RegisterPlatformRenderTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCraftingTypes(Engine::TypeRegistry::Global());
        // The string must match the one in NpcAsset.
        Engine::TypeRegistry::Global().Register<TestNpcAsset>("Tests.Crafting.TestNpcAsset");
        Engine::LayerMask::Set({{"Default", 0}, {"SeeThroughOccludee", SeeThroughLayer}});
        // The registry is static and outlives a test, so workshops left by an earlier one are
        // cleared and a pause it may have set is lifted.
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
    }
    static SettingsTests::TestAsset NpcAsset(const std::string& address) {
        return {address, "Tests.Crafting.TestNpcAsset", "{}"};
    }

    void Load(Tests::TestHost& host, bool oneTimeCraft, const std::string& crafterType = "Converter") {
        // Written first, because LoadScene finds the content by the name Stall.
        host.WriteContent("scenes/Stall.json", MechanicScene(oneTimeCraft, crafterType));
        scene = &host.GetRuntime().LoadScene("Stall");
        crafter = scene->FindByPath("Mechanic")->GetComponent<Tundralis::MultiCrafter>();
        nails = Bench("Nails");
        bolts = Bench("Bolts");
        lockpics = Bench("Lockpics");
    }

    Tundralis::Workshop* Bench(const char* path) const {
        return scene->FindByPath(path)->GetComponent<Tundralis::Workshop>();
    }
    // Reads the object's own flag, whatever the state of its parents.
    bool Active(const std::string& path) const { return scene->FindByPath(path)->IsActiveSelf(); }
    // The layers of the workbench and its hidden drawer.
    std::string WorkbenchLayers() const {
        // The drawer starts inactive, so this also tells whether a layer change reached hidden
        // children.
        return std::to_string(scene->FindByPath("Mechanic/Workbench")->GetLayer()) + "," +
               std::to_string(scene->FindByPath("Mechanic/Workbench/Drawer")->GetLayer());
    }
    // Which stage objects show, as "010".
    std::string Stages() const {
        std::string shown;
        for (const char* stage : {"Mechanic/Stage0", "Mechanic/Stage1", "Mechanic/Stage2"}) shown += Active(stage) ? '1' : '0';
        return shown;
    }

    // Null until Load fills them. They point into the loaded scene and don't own it, so they are
    // good only while it lives.
    Engine::Scene* scene = nullptr;
    Tundralis::MultiCrafter* crafter = nullptr;
    Tundralis::Workshop* nails = nullptr;
    Tundralis::Workshop* bolts = nullptr;
    Tundralis::Workshop* lockpics = nullptr;
};

}  // namespace CraftingTests
