/*
 * Supplies the settings classes, their registration and the test fixture shared by the asset
 * tests. The classes read their fields in different ways: plain values, references to other
 * assets, a scene path, or a failure. Most of them count themselves on creation and destruction,
 * so a test can see when the catalogue frees an asset. The fixture registers them under the names
 * that documents use as "$type", then offers helpers to write the content a catalogue loads and to
 * search the error log.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/TestHost.h"

namespace AssetTests {

// Counts live settings objects so tests can see an asset being freed.
inline int g_liveSettings = 0;

class CameraSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(CameraSettings, ScriptableObject)
    CameraSettings() { ++g_liveSettings; }
    ~CameraSettings() override { --g_liveSettings; }

    // The initial values differ from the fallbacks in ReadFields, 0 against 10 for distance, so a
    // test can tell an object that was read from one that was only constructed.
    float distance = 0.0f;
    int zoomSteps = 0;
    std::string mode;
    std::vector<int> steps;

    void ReadFields(Engine::FieldReader& fields) override {
        distance = fields.Float("distance", 10.0f);
        zoomSteps = fields.Int("zoomSteps");
        mode = fields.String("mode", "follow");
        steps = fields.Ints("steps");
    }
};

// Needs no counting of its own: the base constructor and destructor run for it too, so one object
// counts as 1.
class OrbitCameraSettings : public CameraSettings {
public:
    ENGINE_CLASS(OrbitCameraSettings, CameraSettings)
    float orbitSpeed = 0.0f;
    void ReadFields(Engine::FieldReader& fields) override {
        // Without this call distance, zoomSteps, mode and steps would keep their initial values.
        CameraSettings::ReadFields(fields);
        orbitSpeed = fields.Float("orbitSpeed");
    }
};

class AudioSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(AudioSettings, ScriptableObject)
    AudioSettings() { ++g_liveSettings; }
    ~AudioSettings() override { --g_liveSettings; }
    float volume = 0.0f;
    void ReadFields(Engine::FieldReader& fields) override { volume = fields.Float("volume"); }
};

// Refers to other settings assets, as the game's settings collection does.
class SettingsCollection : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(SettingsCollection, ScriptableObject)
    SettingsCollection() { ++g_liveSettings; }
    ~SettingsCollection() override { --g_liveSettings; }
    // These pointers do not own their targets. The catalogue keeps the referenced assets loaded as
    // long as a load of this collection is held.
    CameraSettings* camera = nullptr;
    std::vector<CameraSettings*> cameras;
    std::vector<std::string> groupsKeys;
    void ReadFields(Engine::FieldReader& fields) override {
        // The member's type sets which class is accepted: an asset that is no CameraSettings is an
        // error on this field.
        ReadAsset(fields, "camera", camera);
        ReadAssets(fields, "cameras", cameras);
        // The key starts with a capital letter, unlike the member, and documents have to spell it
        // that way.
        groupsKeys = fields.Strings("GroupsKeys");
    }
};

// Refers to another of its kind, so two can refer to each other.
class LinkedSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(LinkedSettings, ScriptableObject)
    LinkedSettings() { ++g_liveSettings; }
    ~LinkedSettings() override { --g_liveSettings; }
    LinkedSettings* other = nullptr;
    // With Ping and Pong, reading one leads to the other and back to the first, whose own reading
    // has not finished yet.
    void ReadFields(Engine::FieldReader& fields) override { ReadAsset(fields, "other", other); }
};

// Asks for a scene object path, which settings cannot have.
class PathSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(PathSettings, ScriptableObject)
    Engine::Ref<Engine::GameObject> target;
    void ReadFields(Engine::FieldReader& fields) override { fields.Reference("target", target); }
};

// Fails while reading, as a class checking its own data may.
class ThrowingSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ThrowingSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader&) override { throw std::runtime_error("bad curve"); }
};

// Registered, but no settings asset.
struct NotSettings {};

// Runs before every test that uses the fixture, so in one process the same classes are registered
// under the same names repeatedly.
inline void RegisterTestTypes() {
    auto& types = Engine::TypeRegistry::Global();
    types.Register<CameraSettings>("Tests.Assets.CameraSettings");
    types.Register<OrbitCameraSettings>("Tests.Assets.OrbitCameraSettings");
    types.Register<AudioSettings>("Tests.Assets.AudioSettings");
    types.Register<SettingsCollection>("Tests.Assets.SettingsCollection");
    types.Register<LinkedSettings>("Tests.Assets.LinkedSettings");
    types.Register<PathSettings>("Tests.Assets.PathSettings");
    types.Register<ThrowingSettings>("Tests.Assets.ThrowingSettings");
    types.Register<NotSettings>("Tests.Assets.NotSettings");
}

// A test world with a catalogue over its own content folder.
class AssetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // The counter is shared by the whole test program, so it is zeroed here to keep one test's
        // leftovers out of the next.
        g_liveSettings = 0;
    }

    // Takes the entries as JSON objects separated by commas, without the surrounding brackets. A
    // second call replaces the earlier catalogue file.
    void WriteCatalogue(const std::string& entries) {
        host.WriteContent("catalogue.json", "{\"entries\": [" + entries + "]}");
    }

    // A settings document of a registered type.
    void WriteSettings(const std::string& file, const std::string& type, const std::string& fields) {
        // The fields argument is inserted as raw JSON, so "{}" gives an empty object and broken
        // text gives a broken document.
        host.WriteContent(file, "{\"$type\": \"" + type + "\", \"fields\": " + fields + "}");
    }

    // Matches part of a line at error level. Lines stay until the log is cleared, so a test that
    // repeats a load should clear it in between.
    bool LoggedError(const std::string& part) { return host.GetLog().ContainsSubstring(Engine::LogLevel::Error, part); }

    // Declared before the catalogue, which is built on this host's runtime. Members are destroyed
    // in reverse order, so the runtime outlasts the catalogue.
    Tests::TestHost host;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
};

}  // namespace AssetTests
