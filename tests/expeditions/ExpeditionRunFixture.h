/*
 * Builds the world an expedition loader test runs in: a vehicle on a driving spline, a controller
 * over real model data, and a road segment written as JSON content. A test makes chunks with Road,
 * hands them to WriteSegment before anything loads the segment, and gives Collaborators to the
 * loader. RunUntilDone then steps the host until the loader's task ends. The controller, the
 * settings and SaveRunIn share the same two ids, so these have to change together.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "expeditions/hub/ExpeditionSegmentContentDataReference.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/run/ExpeditionLoaderModel.h"
#include "framework/BraskLogCapture.h"
#include "hud/IExpeditionsController.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/npc/IExpeditionSettings.h"
#include "tests/expeditions/NoModels.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {

inline const SerializableGuid RunExpedition("3f0c9a51-2b7e-4d18-9c6a-5e1f7b2d8a40");
inline const SerializableGuid RunSegment("a7d24e90-6c13-4f5b-8e2a-1b9c7d3f5e62");

// The chosen expedition's settings: one segment whose content is "Segments/Road".
class RunSettings : public Tundralis::Gameplay::Expeditions::IExpeditionSettings {
public:
    Tundralis::NpcType NpcType() const override { return npc; }
    bool TryGetExpeditionContentDataRefById(const SerializableGuid& segmentId,
                                            Tundralis::Gameplay::ExpeditionSegmentContentDataReference& reference) const override {
        // An id other than RunSegment is refused before reference is touched, so the caller keeps
        // whatever it passed in.
        if (segmentId != RunSegment) return false;
        reference = Tundralis::Gameplay::ExpeditionSegmentContentDataReference(content);
        return true;
    }
    // Has to equal the address WriteSegment gives the segment in the catalogue.
    std::string content = "Segments/Road";
    Tundralis::NpcType npc = Tundralis::NpcType::None;
};

// The controller's side of the run, over real saved data.
class RunController : public Tundralis::Gameplay::Expeditions::IExpeditionsController {
public:
    // The callback is dropped, not called: a test sees only that an exit was asked for, through
    // the counter.
    void TryExitExpedition(std::function<void()>) override { ++exitAsked; }
    SerializableGuid ChoosenExpeditionID() const override { return RunExpedition; }
    SerializableGuid ChoosenSegmentID() const override { return RunSegment; }
    const Tundralis::Gameplay::Expeditions::IExpeditionSettings* PreloadedChoosenSettings() const override {
        return &settings;
    }
    std::int32_t ChoosenExpeditionSegmentsCount() const override { return 1; }
    Tundralis::Gameplay::ExpeditionsControllerModelData* ControllerData() override { return &data; }
    void SetIsExpeditionActive(bool active) override { isActive = active; }
    // Counts calls made on the controller itself. SaveRunIn writes to data directly and so leaves
    // loaded unchanged.
    void OnExpeditionLoaded(const SerializableGuid&, const SerializableGuid&) override { ++loaded; }

    RunSettings settings;
    Tundralis::Gameplay::ExpeditionsControllerModelData data;
    bool isActive = false;
    int loaded = 0;
    int exitAsked = 0;
};

// One chunk of a test segment: its id, kind and whether it has a switch trigger.
struct RunChunk {
    std::string id;
    std::string kind;  // "Starting", "Adventure", "Joint"
    float z = 0.0f;
};

// A segment written as content: one template and config per chunk along a
// straight road on +z, a knot every 5 units, stops at the adventure chunks.
class ExpeditionRunFixture : public ::testing::Test {
protected:
    ExpeditionRunFixture() {
        Tundralis::Gameplay::RegisterExpeditionsTypes(Engine::TypeRegistry::Global());
        auto* vehicleObject = Engine::GameObject::Create("Vehicle");
        vehicle = vehicleObject->AddComponent<Tundralis::Gameplay::DriveVehicle>();
        spline = Engine::GameObject::Create("DrivingSpline")->AddComponent<Tundralis::Gameplay::DrivingSpline>();
        spline->SetVehicle(vehicle);
    }

    static std::vector<RunChunk> Road(const std::vector<std::string>& kinds) {
        std::vector<RunChunk> chunks;
        // Ids follow the index and z grows by 20, so three kinds give chunk-0 at 0, chunk-1 at 20
        // and chunk-2 at 40.
        for (size_t i = 0; i < kinds.size(); ++i)
            chunks.push_back({"chunk-" + std::to_string(i), kinds[i], 20.0f * static_cast<float>(i)});
        return chunks;
    }

    // Writes a config and a prefab for each chunk, then the segment that lists the configs in
    // chunk order, then the catalogue that maps the addresses to files. extraContent is pasted
    // right after the last entry, so a non-empty one must begin with a comma.
    void WriteSegment(const std::vector<RunChunk>& chunks, const std::string& extraContent = {}) {
        std::string entries = R"({"address": "Segments/Road", "type": "Tundralis.Gameplay.ExpeditionSegmentContentData", "file": "settings/Road.json"})";
        std::string configs;
        for (const RunChunk& chunk : chunks) {
            const std::string configType = chunk.kind == "Adventure" ? "Tundralis.Gameplay.AdventureChunkConfig"
                                                                     : "Tundralis.Gameplay.ExpeditionChunkConfig";
            entries += R"(, {"address": "Configs/)" + chunk.id + R"(", "type": ")" + configType +
                       R"(", "file": "settings/)" + chunk.id + R"(.json"})";
            entries += R"(, {"address": "Chunks/)" + chunk.id + R"(", "type": "Template", "file": "prefabs/)" + chunk.id +
                       R"(.json"})";
            host.WriteContent("settings/" + chunk.id + ".json",
                              R"({"$type": ")" + configType + R"(", "fields": {"ChunkID": ")" + chunk.id +
                                  R"(", "_templateRef": "Chunks/)" + chunk.id + R"(", "_placementPosition": [0, 0, )" +
                                  std::to_string(chunk.z) + "]}}");
            host.WriteContent("prefabs/" + chunk.id + ".json", Template(chunk));
            configs += std::string(configs.empty() ? "" : ", ") + "\"Configs/" + chunk.id + "\"";
        }
        std::string points;
        // Four knots of 5 units cover one chunk's 20, and one more closes the end: three chunks
        // give 13 knots from z 0 to z 60.
        const int knots = static_cast<int>(chunks.size()) * 4 + 1;
        for (int k = 0; k < knots; ++k) points += std::string(k ? ", " : "") + "[0, 0, " + std::to_string(5 * k) + "]";
        std::string stops = "0";
        std::string switches;
        // Starts at 1, since the first chunk has the fixed stop 0 and no switch, and 4 * i - 1
        // would wrap round for an unsigned 0. Chunk 1 begins at knot 4, so its stop is knot 6, z
        // 30, in the chunk's middle, and its switch is 3.5, z 17.5, half a knot before the chunk.
        for (size_t i = 1; i < chunks.size(); ++i) {
            stops += ", " + std::to_string(4 * i + 2);
            switches += std::string(switches.empty() ? "" : ", ") + std::to_string(4 * i - 1) + ".5";
        }
        host.WriteContent("settings/Road.json",
                          R"({"$type": "Tundralis.Gameplay.ExpeditionSegmentContentData", "fields": {"_chunks": [)" +
                              configs + R"(], "_splinePoints": [)" + points + R"(], "_stopIndexes": [)" + stops +
                              R"(], "_switchPointIndexes": [)" + switches + "]}}");
        host.WriteContent("catalogue.json", "{\"entries\": [" + entries + extraContent + "]}");
    }

    // The kind becomes part of the component's type name, so its spelling matters: "Joint" gives
    // ExpeditionJointChunk, while "Adventure" has a name without that prefix. The point fields
    // refer to the children by name, so both must be renamed together.
    static std::string Template(const RunChunk& chunk) {
        const std::string type = chunk.kind == "Adventure" ? "Tundralis.Gameplay.AdventureChunk"
                                                           : "Tundralis.Gameplay.Expedition" + chunk.kind + "Chunk";
        return R"({"name": ")" + chunk.id + R"(", "components": [{"$type": ")" + type +
               R"(", "fields": {"_startPoint": "Start", "_stopPoint": "Stop", "_hasSwitchTriggerPoint": true,
                 "_chunkSwitchTriggerPoint": "Switch"}}],
               "children": [{"name": "Start", "components": []}, {"name": "Stop", "components": []},
                            {"name": "Switch", "components": [{"$type": "Tundralis.Gameplay.ChunkDrivingStartTriggerPoint"}]}]})";
    }

    // The result holds pointers into the fixture and a callback that captures it, so it must not
    // be used after the test ends. hudShown is read when the callback runs, which lets a test
    // change the answer midway.
    Tundralis::Gameplay::ExpeditionLoaderModel::Collaborators Collaborators() {
        Tundralis::Gameplay::ExpeditionLoaderModel::Collaborators c;
        c.spline = spline;
        c.controller = &controller;
        c.chunkLoadingText = [this](bool shown) {
            loadingText.push_back(shown);
            return hudShown;
        };
        return c;
    }

    // Runs frames until the task ends (at most `frames`).
    void RunUntilDone(Engine::Task<void>& task, int frames = 200) {
        // The task is stepped one frame at a time and no further than its end, so a test can check
        // the state of that very frame. A failed ASSERT_TRUE leaves only this helper; the calling
        // test goes on.
        task.Start();
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) host.StepFrames(1);
        ASSERT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.Result();
    }

    // A saved record of the run standing in chunk `chunkId`.
    Tundralis::Gameplay::ExpeditionsControllerModelData::ProgressPtr SaveRunIn(const std::string& chunkId) {
        auto record = std::make_shared<Tundralis::Gameplay::ExpeditionsControllerModelData::ExpeditionProgress>();
        record->SegmentId = RunSegment;
        record->SegmentTried = true;
        record->CurrentChunkID = SerializableGuid(chunkId);
        record->CurrentStopIndex = 1;
        record->DrvingProgress = 0.25f;
        controller.data.OnExpeditionLoaded(RunExpedition, RunSegment, 1, record);
        return record;
    }

    // A part without a chunk gives "none", so a comparison fails with readable text where a null
    // chunk would crash.
    static std::string ChunkName(const Tundralis::Gameplay::ExpeditionLoaderModel::ExpeditionPart& part) {
        return part.PartChunk() != nullptr ? part.PartChunk()->GetGameObject()->GetName() : std::string("none");
    }

    // Declared ahead of catalogue, whose initializer needs this host's runtime; members are built
    // in the order they are declared.
    Tests::TestHost host;
    Brask::BraskLogCapture brask;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    NoModels models;
    RunController controller;
    Tundralis::Gameplay::DriveVehicle* vehicle = nullptr;
    Tundralis::Gameplay::DrivingSpline* spline = nullptr;
    std::vector<bool> loadingText;
    bool hudShown = true;
};

}  // namespace ExpeditionsTests
