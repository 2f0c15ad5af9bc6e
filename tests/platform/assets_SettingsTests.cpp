/*
 * Checks how a catalogue turns documents on disk into typed objects, and what it reports when it
 * cannot. A load looks up an address or GUID, reads the entry's file, creates the class named by
 * "$type" and lets that class read its fields, resolving references to other assets on the way.
 * The tests write a document, load it, then compare either the resulting object or the logged
 * line, which names the file and the field at fault. Refused loads are also checked to leave
 * nothing loaded.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/ContentError.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tests/platform/assets_fixture.h"

namespace AssetTests {
namespace SettingsTestsLocal {

class AssetSettingsTest : public AssetFixture {
protected:
    // The base SetUp has to come first, since it registers the classes that the entries and
    // documents name.
    void SetUp() override {
        AssetFixture::SetUp();
        WriteCatalogue(R"(
          {"address": "Settings/Camera", "guid": "0A1B2C3D4E5F60718293A4B5C6D7E8F9", "labels": ["Preload"],
           "type": "Tests.Assets.CameraSettings", "file": "settings/GameplayCamera.json"},
          {"address": "Settings/Orbit", "type": "Tests.Assets.CameraSettings", "file": "settings/Orbit.json"},
          {"address": "Settings/Audio", "type": "Tests.Assets.AudioSettings", "file": "settings/Audio.json"},
          {"address": "Settings/Wrong", "type": "Tests.Assets.CameraSettings", "file": "settings/Wrong.json"},
          {"address": "Settings/Path", "type": "Tests.Assets.PathSettings", "file": "settings/Path.json"},
          {"address": "Settings/Collection", "type": "Tests.Assets.SettingsCollection", "file": "settings/Collection.json"},
          {"address": "Prefabs/Crate", "type": "Template", "file": "prefabs/Crate.json"},
          {"address": "Texts/Intro", "type": "Text", "file": "texts/Intro.txt"},
          {"address": "Town", "type": "Scene"}
        )");
        // Several listed files are not written here: Wrong.json, Collection.json, Crate.json and
        // Intro.txt. Tests write them with the content they need, and the missing file test relies
        // on Wrong.json being absent.
        WriteSettings("settings/GameplayCamera.json", "Tests.Assets.CameraSettings",
                      R"({"distance": 12.5, "zoomSteps": 3, "mode": "orbit", "steps": [1, 2, 4]})");
        // The entry declares CameraSettings, but the document names the derived class. The
        // document's choice decides what is created.
        WriteSettings("settings/Orbit.json", "Tests.Assets.OrbitCameraSettings",
                      R"({"distance": 4, "orbitSpeed": 90})");
        WriteSettings("settings/Audio.json", "Tests.Assets.AudioSettings", R"({"volume": 0.25})");
        WriteSettings("settings/Path.json", "Tests.Assets.PathSettings", R"({"target": "Root/Child"})");
    }
};

TEST_F(AssetSettingsTest, ASettingsAssetIsCreatedAsItsRegisteredClassWithItsFields) {
    Engine::AssetHandle handle = catalogue.LoadAsset("Settings/Camera");
    ASSERT_TRUE(handle.IsValid());
    auto* camera = handle.ResultAs<CameraSettings>();
    ASSERT_NE(camera, nullptr);
    // OrbitCameraSettings derives from CameraSettings, so the cast above would also succeed for
    // it. This one shows that the object is exactly the class the document named.
    EXPECT_EQ(dynamic_cast<OrbitCameraSettings*>(camera), nullptr);
    EXPECT_FLOAT_EQ(camera->distance, 12.5f);
    EXPECT_EQ(camera->zoomSteps, 3);
    EXPECT_EQ(camera->mode, "orbit");
    EXPECT_EQ(camera->steps, (std::vector<int>{1, 2, 4}));
    // The asset is named after its file, GameplayCamera.json, not after its address,
    // Settings/Camera.
    EXPECT_EQ(camera->GetName(), "GameplayCamera");
    handle.Release();
}

TEST_F(AssetSettingsTest, MissingFieldsKeepTheirDefaults) {
    // An empty fields object makes ReadFields use its fallbacks. The members themselves start at 0
    // and an empty mode, so 10 and "follow" prove that ReadFields ran.
    WriteSettings("settings/GameplayCamera.json", "Tests.Assets.CameraSettings", "{}");
    Engine::AssetHandle handle = catalogue.LoadAsset("Settings/Camera");
    ASSERT_NE(handle.ResultAs<CameraSettings>(), nullptr);
    EXPECT_FLOAT_EQ(handle.ResultAs<CameraSettings>()->distance, 10.0f);
    EXPECT_EQ(handle.ResultAs<CameraSettings>()->mode, "follow");
    handle.Release();

    // Here the fields member is absent altogether, which must act the same as an empty object. The
    // release above has to come first, or the load would share the object already in memory and
    // never read this document.
    host.WriteContent("settings/GameplayCamera.json", R"({"$type": "Tests.Assets.CameraSettings"})");
    handle = catalogue.LoadAsset("Settings/Camera");
    ASSERT_NE(handle.ResultAs<CameraSettings>(), nullptr);
    EXPECT_FLOAT_EQ(handle.ResultAs<CameraSettings>()->distance, 10.0f);
    handle.Release();
}

TEST_F(AssetSettingsTest, ADocumentMayNameADerivedClassOfTheCatalogueType) {
    Engine::AssetHandle handle = catalogue.LoadAsset("Settings/Orbit");
    auto* orbit = handle.ResultAs<OrbitCameraSettings>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_FLOAT_EQ(orbit->orbitSpeed, 90.0f);
    EXPECT_FLOAT_EQ(orbit->distance, 4.0f);
    handle.Release();
}

TEST_F(AssetSettingsTest, AssetsLoadByGuidInAnyLetterCase) {
    Engine::AssetHandle byAddress = catalogue.LoadAsset("Settings/Camera");
    // The catalogue spells this GUID in capitals. The lower case key and the AssetReference both
    // lead to the entry that the address finds, so the three loads share one object and the count
    // is 3.
    Engine::AssetHandle byGuid = catalogue.LoadAsset("0a1b2c3d4e5f60718293a4b5c6d7e8f9");
    Engine::AssetHandle byReference = catalogue.LoadAsset(Engine::AssetReference("0A1B2C3D4E5F60718293A4B5C6D7E8F9"));
    ASSERT_NE(byGuid.Result(), nullptr);
    EXPECT_EQ(byGuid.Result(), byAddress.Result());
    EXPECT_EQ(byReference.Result(), byAddress.Result());
    EXPECT_EQ(catalogue.ReferenceCount("Settings/Camera"), 3);
    byAddress.Release();
    byGuid.Release();
    byReference.Release();
}

TEST_F(AssetSettingsTest, AMissingAddressIsLoggedByName) {
    Engine::AssetHandle handle = catalogue.LoadAsset("Settings/Nowhere");
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                       "No asset with the address or GUID 'Settings/Nowhere' in the catalogue"));
}

// One refused document: its label for the trace, the raw file content, and the pieces that must
// appear in the error log.
struct RefusedCase {
    const char* name;
    std::string document;
    std::vector<std::string> errors;  // parts of the logged line
};

TEST_F(AssetSettingsTest, ABrokenOrUnknownlyTypedDocumentIsRefused) {
    // The table goes through the stages of reading a document: syntax, outer shape, type name, fit
    // with the catalogue's type, then the fields. Errors inside the fields carry the path from the
    // document root, as in 'fields.zoomSteps'.
    const std::vector<RefusedCase> cases = {
        {"unknown type",
         R"({"$type": "Tests.Assets.Cameras", "fields": {"distance": 1}})",
         {"Failed to load asset 'Settings/Wrong'", "Wrong.json: field '$type': unknown type 'Tests.Assets.Cameras'"}},
        // A short form of a registered name is not guessed.
        {"unqualified name", R"({"$type": "CameraSettings"})", {"unknown type 'CameraSettings'"}},
        {"no type", R"({"fields": {}})", {"Wrong.json: field '$type': expected a type name"}},
        {"type not a string", R"({"$type": 4})", {"Wrong.json: field '$type'"}},
        {"another settings class", R"({"$type": "Tests.Assets.AudioSettings"})",
         {"Wrong.json: field '$type': type 'Tests.Assets.AudioSettings' is not the catalogue's type "
          "'Tests.Assets.CameraSettings'"}},
        {"no settings class", R"({"$type": "Tests.Assets.NotSettings"})", {"Wrong.json: field '$type'"}},
        {"field of the wrong kind", R"({"$type": "Tests.Assets.CameraSettings", "fields": {"zoomSteps": 1.5}})",
         {"Wrong.json: field 'fields.zoomSteps': expected an integer"}},
        {"fields not an object", R"({"$type": "Tests.Assets.CameraSettings", "fields": [1]})",
         {"Wrong.json: field 'fields': expected an object"}},
        {"document not an object", "[]", {"Wrong.json: a settings asset must be an object"}},
        {"syntax error", R"({"$type": )", {"Wrong.json: syntax error"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Several cases expect the same text about '$type', so a line left from an earlier case
        // could satisfy a later one if the log were not cleared.
        host.GetLog().Clear();
        host.WriteContent("settings/Wrong.json", test.document);
        Engine::AssetHandle handle = catalogue.LoadAsset("Settings/Wrong");
        EXPECT_FALSE(handle.IsValid());
        for (const auto& error : test.errors)
            EXPECT_TRUE(LoggedError(error)) << (host.GetLog().Entries().empty() ? "" : host.GetLog().Entries()[0].message);
        EXPECT_EQ(catalogue.LoadedCount(), 0u);
        // For the zoomSteps case the object already exists when reading 1.5 as an integer fails,
        // so the counter has been at 1 and must return to 0.
        EXPECT_EQ(g_liveSettings, 0);
    }
}

TEST_F(AssetSettingsTest, AFailureInsideReadFieldsNamesTheFile) {
    WriteCatalogue(R"({"address": "Curve", "type": "Tests.Assets.ThrowingSettings", "file": "settings/Curve.json"})");
    WriteSettings("settings/Curve.json", "Tests.Assets.ThrowingSettings", "{}");
    // This catalogue is created after catalogue.json has been replaced, so it works from the
    // single Curve entry.
    Engine::AssetCatalogue own(host.GetRuntime());
    EXPECT_FALSE(own.LoadAsset("Curve").IsValid());
    EXPECT_TRUE(LoggedError("Failed to load asset 'Curve': "));
    // The exception thrown by ReadFields knows neither file nor field. The load adds both, naming
    // 'fields' as a whole because no single field is known.
    EXPECT_TRUE(LoggedError("Curve.json: field 'fields': bad curve"));
    EXPECT_EQ(own.LoadedCount(), 0u);
}

// A missing file, or a folder in its place, is logged by name, and the
// runtime's listeners hear it as content that cannot run, naming the file.
TEST_F(AssetSettingsTest, AMissingFileIsLoggedByNameAndHeardAsAContentFailure) {
    std::vector<std::string> heard;
    // The subscription must stay in scope for the whole test to keep hearing failures. The list it
    // fills by reference is declared before it and so is destroyed after it.
    const Engine::Subscription listening(host.GetRuntime().ContentFailed,
                                         [&heard](const Engine::ContentError& error) { heard.push_back(error.what()); });
    Engine::AssetHandle handle = catalogue.LoadAsset("Settings/Wrong");
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(LoggedError("settings/Wrong.json: cannot open the file"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0].find("settings/Wrong.json: cannot open the file"), std::string::npos) << heard[0];

    host.GetLog().Clear();
    // A folder now stands under the name of the file. It gets its own message instead of the one
    // for a file that cannot be opened, and listeners hear a second failure.
    std::filesystem::create_directories(host.ContentRoot() / "settings" / "Wrong.json");
    EXPECT_FALSE(catalogue.LoadAsset("Settings/Wrong").IsValid());
    EXPECT_TRUE(LoggedError("settings/Wrong.json: is a folder, not a file"));
    ASSERT_EQ(heard.size(), 2u);

    // An asset that loads says nothing.
    EXPECT_TRUE(catalogue.LoadAsset("Settings/Audio").IsValid());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AssetSettingsTest, ATypedLoadRefusesAnAssetOfAnotherClass) {
    // The asset itself is fine; only the requested class does not fit. The check afterwards shows
    // that the refused load does not keep it in memory.
    Engine::AssetHandle audio = catalogue.LoadAsset<CameraSettings>("Settings/Audio");
    EXPECT_FALSE(audio.IsValid());
    EXPECT_TRUE(LoggedError("Asset 'Settings/Audio' is not a Tests.Assets.CameraSettings"));
    EXPECT_FALSE(catalogue.IsLoaded("Settings/Audio"));

    // A derived class satisfies a request for its base, so an OrbitCameraSettings passes as
    // CameraSettings.
    Engine::AssetHandle orbit = catalogue.LoadAsset<CameraSettings>("Settings/Orbit");
    EXPECT_TRUE(orbit.IsValid());
    orbit.Release();
}

TEST_F(AssetSettingsTest, SettingsCannotReferToSceneObjects) {
    // The path in the document is well formed, but a settings asset belongs to no scene in which
    // it could be looked up, so the field fails to resolve.
    Engine::AssetHandle handle = catalogue.LoadAsset("Settings/Path");
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(LoggedError("Path.json: field 'fields.target': no object at path 'Root/Child'"));
}

// One collection whose reference cannot be resolved: its trace label, the fields to write, and the
// log text that must name the field.
struct ReferenceCase {
    const char* name;
    std::string fields;
    std::string error;
};

TEST_F(AssetSettingsTest, BadAssetReferencesNameTheField) {
    const std::vector<ReferenceCase> cases = {
        {"unknown key", R"({"camera": "Settings/Nowhere"})",
         "Collection.json: field 'fields.camera': No asset with the address or GUID 'Settings/Nowhere' in the catalogue"},
        {"asset of another class", R"({"camera": "Settings/Audio"})",
         "Collection.json: field 'fields.camera': asset 'Settings/Audio' is not of the field's type"},
        {"element of another class", R"({"cameras": ["Settings/Camera", "Texts/Intro"]})",
         "Collection.json: field 'fields.cameras[1]': asset 'Texts/Intro' is not of the field's type"},
        {"not a key", R"({"camera": 5})", "Collection.json: field 'fields.camera': expected a string"},
    };
    // The text file has to exist so that the list case fails because of its class and not because
    // of a missing file. In that case Settings/Camera at index 0 is good, the error names
    // cameras[1], and still nothing may remain loaded.
    host.WriteContent("texts/Intro.txt", "Hello");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        host.GetLog().Clear();
        WriteSettings("settings/Collection.json", "Tests.Assets.SettingsCollection", test.fields);
        EXPECT_FALSE(catalogue.LoadAsset("Settings/Collection").IsValid());
        EXPECT_TRUE(LoggedError(test.error)) << (host.GetLog().Entries().empty() ? "" : host.GetLog().Entries()[0].message);
        EXPECT_EQ(catalogue.LoadedCount(), 0u);
    }
}

TEST_F(AssetSettingsTest, ReferencesByAddressOrGuidResolveToTheSharedAssets) {
    WriteSettings("settings/Collection.json", "Tests.Assets.SettingsCollection",
                  R"({"camera": "0a1b2c3d4e5f60718293a4b5c6d7e8f9", "cameras": ["Settings/Orbit", "", "Settings/Camera"],
                      "GroupsKeys": ["Preload", " ", "Preload"]})");
    Engine::AssetHandle handle = catalogue.LoadAsset("Settings/Collection");
    auto* collection = handle.ResultAs<SettingsCollection>();
    ASSERT_NE(collection, nullptr);
    ASSERT_EQ(collection->cameras.size(), 3u);
    // The same asset is reached once by GUID and once by address, and both give one pointer.
    EXPECT_EQ(collection->camera, collection->cameras[2]);
    EXPECT_NE(dynamic_cast<OrbitCameraSettings*>(collection->cameras[0]), nullptr);
    // An element without a target becomes null but keeps its place, so the list has three entries
    // and Settings/Camera stays at index 2.
    EXPECT_EQ(collection->cameras[1], nullptr);
    // Plain strings are taken as written: the blank entry and the repeated one both stay, and none
    // is looked up as an asset.
    EXPECT_EQ(collection->groupsKeys, (std::vector<std::string>{"Preload", " ", "Preload"}));
    EXPECT_EQ(catalogue.ReferenceCount("Settings/Camera"), 1);  // held once per handle
    handle.Release();
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

TEST_F(AssetSettingsTest, ReadingAssetReferencesOutsideTheCatalogueFails) {
    // The object is built directly instead of by a catalogue load, so reading its reference has
    // nothing to resolve the key with. The key is a listed address, which leaves the manner of
    // reading as the cause of the error.
    SettingsCollection collection;
    const nlohmann::json fields = nlohmann::json::parse(R"({"camera": "Settings/Camera"})");
    Engine::FieldReader reader(&fields, nullptr, "");
    try {
        collection.ReadFields(reader);
        // Reached only if ReadFields returns normally; without it the test would pass when no
        // error is thrown.
        FAIL() << "expected a content error";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.Field(), "camera");
        EXPECT_NE(std::string(error.what()).find("asset references are read only by the asset catalogue"),
                  std::string::npos);
    }
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

TEST_F(AssetSettingsTest, TemplatesTextsAndScenes) {
    host.WriteContent("prefabs/Crate.json", R"({"name": "Crate", "children": [{"name": "Lid"}]})");
    host.WriteContent("texts/Intro.txt", "Hello,\nworld");

    Engine::AssetHandle crate = catalogue.LoadAsset<Engine::TemplateAsset>("Prefabs/Crate");
    ASSERT_TRUE(crate.IsValid());
    // Loading a template gives a description, not an object in the world. Instantiate builds the
    // object and its child Lid from it.
    Engine::GameObject* object = Engine::Instantiate(crate.ResultAs<Engine::TemplateAsset>()->GetTemplate());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetName(), "Crate");
    EXPECT_NE(object->GetTransform().Find("Lid"), nullptr);
    crate.Release();

    Engine::AssetHandle intro = catalogue.LoadAsset("Texts/Intro");
    ASSERT_NE(intro.ResultAs<Engine::TextAsset>(), nullptr);
    // The line break survives loading, so the text is handed over as it stands in the file.
    EXPECT_EQ(intro.ResultAs<Engine::TextAsset>()->GetText(), "Hello,\nworld");
    EXPECT_EQ(intro.ResultAs<Engine::TextAsset>()->GetName(), "Intro");
    intro.Release();

    // Scenes may be listed in the catalogue, but an asset load refuses them. The entry has no
    // file, yet the message names scenes/Town.json, which follows from its address.
    EXPECT_FALSE(catalogue.LoadAsset("Town").IsValid());
    EXPECT_TRUE(LoggedError("Failed to load asset 'Town': scenes/Town.json: a scene is loaded by the scene loader"));
}

}  // namespace SettingsTestsLocal
}  // namespace AssetTests
