/*
 * Builds NPC scenes for tests from short descriptions and records what the NPC's behaviours do.
 * The fixture registers test behaviours by name and Load writes those names into a JSON scene,
 * from which the NPC's points create them. The behaviours then report to a shared journal that
 * tests compare in order. Journal, type registry and scene registry outlive a single test, so the
 * fixture clears or guards them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/BaseNPCBehavior.h"
#include "scavenges/npc/NpcBehaviourTypes.h"
#include "scavenges/npc/NpcInteraction.h"
#include "scavenges/npc/RegisterNpcTypes.h"
#include "scavenges/npc/StoryExpeditionNpc.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/TestHost.h"

namespace NpcTests {

using Tundralis::Gameplay::BaseNPC;
using Tundralis::Gameplay::BaseNPCBehavior;
using Tundralis::Gameplay::NpcInteraction;

// What the test behaviours did, in order ("<tag> start", "<tag> end", "<tag> dispose").
inline std::vector<std::string>& Journal() {
    // A local static of an inline function is one object for the whole program, so test files that
    // include this header share the journal. The fixture empties it for each test.
    static std::vector<std::string> journal;
    return journal;
}

// A behaviour that completes when the test says so; it tags its journal
// lines with the running count of its kind.
class CompletableBehaviour : public BaseNPCBehavior<BaseNPC> {
public:
    // The tag is taken before the object adds itself to All, so the first is c0 and the second c1.
    // It counts living behaviours: if c0 is destroyed while c1 remains, the next one is c1 again.
    CompletableBehaviour(BaseNPC& npc, NpcInteraction& interaction, Tundralis::IModelsHolder& models)
        : BaseNPCBehavior(npc, interaction, models), tag("c" + std::to_string(All().size())) {
        All().push_back(this);
    }
    // All holds plain pointers without owning them, so an entry has to go along with its object.
    ~CompletableBehaviour() override { std::erase(All(), this); }
    static std::vector<CompletableBehaviour*>& All() {
        // Lists the living instances in order of creation, which gives a test access to behaviours
        // that the NPC's points own.
        static std::vector<CompletableBehaviour*> all;
        return all;
    }
    bool CanBeCompleted() const override { return true; }
    void TryStart() override {
        // The base runs first, so its part of the start is done by the time the line appears in
        // the journal.
        BaseNPCBehavior::TryStart();
        Journal().push_back(tag + " start");
    }
    void End() override { Journal().push_back(tag + " end"); }
    void Dispose() override {
        // Written before the base disposes, so the line precedes anything the base's Dispose
        // causes.
        Journal().push_back(tag + " dispose");
        BaseNPCBehavior::Dispose();
    }
    std::string tag;
};

// A behaviour that never completes and only works on a rescued survivor.
class SurvivorOnlyBehaviour : public BaseNPCBehavior<Tundralis::Gameplay::StoryExpeditionNpc> {
public:
    using BaseNPCBehavior::BaseNPCBehavior;
    bool CanBeCompleted() const override { return false; }
    // Only writes to the journal and leaves out the base's start; the line shows whether the
    // behaviour was started on a given NPC.
    void TryStart() override { Journal().push_back("survivor start"); }
};

// Registered, but no behaviour.
class NotABehaviour {};

// Bools and triggers every NPC behaviour of the tests writes. Which form
// "Interupt" has depends on the NPC: a bool for the focus reaction, a
// trigger for the periodic interrupts.
inline std::string Controller(bool interuptIsTrigger) {
    std::string parameters;
    // These entries end in a comma and the one for Interupt does not, so it has to stay last and
    // new parameters go before it.
    for (const char* name : {"IsLooking", "IsTrading", "IsUpgrading", "IsCrafting", "IsAttacking", "HasTraded", "Saved"})
        parameters += std::string(R"({"name": ")") + name + R"(", "type": "Bool"},)";
    // Kept out of the loop because it starts as true, so a test can see it being switched off.
    parameters += R"({"name": "IsFreezing", "type": "Bool", "default": true},)";
    parameters += R"({"name": "DeathEvent", "type": "Trigger"},)";
    parameters += std::string(R"({"name": "Interupt", "type": ")") + (interuptIsTrigger ? "Trigger" : "Bool") + R"("})";
    return R"({"name": "Npc", "parameters": [)" + parameters +
           R"(], "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "animation/NpcIdle.json"}]}]})";
}

// One interaction point of a scene NPC.
struct PointSpec {
    std::string id;
    // Registered type names, written into the scene in this order; an empty list gives a point
    // without behaviours.
    std::vector<std::string> behaviours;
    bool endOnChangingInteractability = false;
};

// NPC scenes built from JSON documents, with a fresh registry per test.
class NpcTest : public ::testing::Test {
public:
    static constexpr const char* NpcId = "4c1c5d0e-8a51-4f59-9e0b-0d6f1a0b7a11";
    static constexpr const char* PointA = "a0a0a0a0-1111-4111-8111-000000000001";
    static constexpr const char* PointB = "b0b0b0b0-2222-4222-8222-000000000002";

    NpcTest() {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformAnimationTypes(types);
        Tundralis::Gameplay::RegisterNpcTypes(types);
        // The three types are registered together, so finding the first one stands for all of
        // them.
        if (!types.Contains("Tests.Npc.Completable")) {
            Tundralis::Gameplay::NpcBehaviourTypes::Register<CompletableBehaviour>(types, "Tests.Npc.Completable");
            Tundralis::Gameplay::NpcBehaviourTypes::Register<SurvivorOnlyBehaviour>(types, "Tests.Npc.SurvivorOnly");
            // Goes into the type registry directly and not through NpcBehaviourTypes, so the name
            // can be found but leads to no behaviour.
            types.Register<NotABehaviour>("Tests.Npc.NotABehaviour");
        }
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
        Journal().clear();
        host.WriteContent("animation/NpcIdle.json", R"({"name": "NpcIdle", "length": 1, "loop": true})");
        // Load uses this controller by default; tests of periodic interrupts pass the path of the
        // other one, where Interupt is a trigger.
        host.WriteContent("animation/Npc.controller.json", Controller(false));
        host.WriteContent("animation/InterruptingNpc.controller.json", Controller(true));
    }
    // Runs while host and its scene still exist, since members are destroyed after this body.
    ~NpcTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    // An NPC of that class with its points (children "Point0", "Point1", ...,
    // each with "Marker" and "Locked" children), a body "Body" and the
    // animator on its own object. `extraFields` go into the NPC's fields.
    template <typename T = BaseNPC>
    T* Load(const std::string& npcClass, const std::vector<PointSpec>& points, const std::string& extraFields = "",
            const std::string& controller = "animation/Npc.controller.json", const std::string& extraObjects = "") {
        // Body comes first, so each point can simply be appended with a leading comma.
        std::string children = R"({"name": "Body"})";
        std::string paths;
        for (size_t i = 0; i < points.size(); ++i) {
            const PointSpec& point = points[i];
            std::string names;
            // Quotes and joins the names: A and B become "A", "B", and no names leave an empty
            // JSON array.
            for (const std::string& behaviour : point.behaviours) names += (names.empty() ? "\"" : ", \"") + behaviour + "\"";
            const std::string name = "Point" + std::to_string(i);
            children += R"(, {"name": ")" + name + R"(", "components": [{"$type": "Tundralis.Gameplay.NpcInteraction", "fields": {"_id": ")" +
                        point.id + R"(", "_interactionMarker": "Npc/)" + name + R"(/Marker", "_lockedMarker": "Npc/)" + name +
                        R"(/Locked", "_endInteractionOnChangingInteractability": )" +
                        (point.endOnChangingInteractability ? "true" : "false") +
                        R"(, "_behaviourTypes": {"assemblyQualifiedNames": [)" + names +
                        R"(]}}}], "children": [{"name": "Marker"}, {"name": "Locked", "active": false}]})";
            // For two points this gives "Npc/Point0", "Npc/Point1", the references through which
            // the NPC finds its points.
            paths += (paths.empty() ? "\"Npc/" : ", \"Npc/") + name + "\"";
        }
        // extraFields follows directly after the list of interactions and extraObjects after the
        // NPC's object, so either one has to begin with a comma unless it is empty.
        const std::string document = R"({"objects": [{"name": "Npc", "components": [
            {"$type": "Engine.Animator", "fields": {"controller": ")" + controller + R"("}},
            {"$type": ")" + npcClass + R"(", "fields": {"_id": ")" + NpcId + R"(", "_animator": "Npc", "_view": "Npc/Body",
             "_interactions": [)" + paths + "]" + extraFields + R"(}}], "children": [)" + children + "]}" + extraObjects + "]}";
        host.WriteContent("scenes/Npcs.json", document);
        scene = &host.GetRuntime().LoadScene("Npcs");
        npcObject = scene->FindByPath("Npc");
        // Finds the NPC by its base class and gives null if it is not a T. Init is not called
        // here, so a test can first prepare models and then call it.
        return dynamic_cast<T*>(npcObject->GetComponent<BaseNPC>());
    }

    NpcInteraction* Point(size_t index) const {
        return scene->FindByPath("Npc/Point" + std::to_string(index))->GetComponent<NpcInteraction>();
    }
    // Reads the object's own flag and ignores inactive parents; the path has to exist in the
    // loaded scene.
    bool Active(const std::string& path) const { return scene->FindByPath(path)->IsActiveSelf(); }
    Engine::Animator* Animator() const { return npcObject->GetComponent<Engine::Animator>(); }
    bool Bool(const char* name) const { return Animator()->GetBool(name); }

    // Declared first and so destroyed last; scene and npcObject point into what its runtime
    // loaded.
    Tests::TestHost host;
    Brask::BraskLogCapture braskLog;
    Tests::ModelsByType models;
    Engine::Scene* scene = nullptr;
    Engine::GameObject* npcObject = nullptr;
};

}  // namespace NpcTests
