// Bakes an expedition chunk's navigation mesh: lays the chunk template's
// colliders out at the origin, builds a tiled graph over its NavmeshSnapshot's
// box with the navigation settings of a scene, and writes the whole graph's
// bytes (the file the snapshot's `data` names).
//   navmesh_bake <content dir> <chunk template> <settings scene> <out.bytes>
// Or bakes a scene's navigation mesh (the file its NavigationService's
// `bakedMesh` names) from the world the game has at the scene-start scan,
// running the game headless from a new game until the scan:
//   navmesh_bake --scene <content dir> <scene> <out.bytes>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SceneNavmeshBake.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/UntrustedJson.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RegisterPlatformNavigationTypes.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"

namespace {

// Parsing runs with exceptions turned off, so malformed JSON yields a discarded value and a false
// return instead of a throw. A failed open leaves `document` untouched, while a failed parse
// overwrites it.
bool ReadJson(const std::filesystem::path& file, nlohmann::json& document) {
    std::ifstream in(file);
    if (!in) return false;
    document = nlohmann::json::parse(in, nullptr, false);
    return !document.is_discarded();
}

// The fields of the first component of that type in an object tree (depth-limited).
const nlohmann::json* FindComponent(const nlohmann::json& object, const std::string& type, int depth = 0) {
    // The search is depth first: an object's own components come before its children's, and the
    // first match wins. Depths 0 to 100 are searched and 101 returns null, which bounds the
    // recursion. The pointer leads into the caller's document, so it lasts only while that part of
    // the document stays in place.
    if (!object.is_object() || depth > 100) return nullptr;
    if (const auto components = object.find("components"); components != object.end() && components->is_array())
        for (const nlohmann::json& component : *components)
            if (component.is_object() && component.value("$type", "") == type) return &component;
    for (const char* key : {"children", "objects"})
        if (const auto list = object.find(key); list != object.end() && list->is_array())
            for (const nlohmann::json& child : *list)
                if (const nlohmann::json* found = FindComponent(child, type, depth + 1)) return found;
    return nullptr;
}

// All or nothing: a missing key, a non-array or an array of another length gives the whole
// fallback. A `size` of [4, 2] with fallback (1, 1, 1) yields (1, 1, 1), not (4, 2, 1).
glm::vec3 Vec3(const nlohmann::json& fields, const char* key, glm::vec3 fallback) {
    const auto found = fields.find(key);
    if (found == fields.end() || !found->is_array() || found->size() != 3) return fallback;
    return {Engine::UntrustedJson::Float((*found)[0]), Engine::UntrustedJson::Float((*found)[1]),
            Engine::UntrustedJson::Float((*found)[2])};
}

bool WriteBytes(const char* file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes buffered data, so a write error that shows up only then
    // still counts as a failure. A failed open ends at the same test, because the stream stays in
    // its failed state.
    out.close();
    if (!out) std::fprintf(stderr, "cannot write %s\n", file);
    return static_cast<bool>(out);
}

int BakeScene(const char* content, const char* scene, const char* file) {
    // The process id gives bakes running at the same time separate work directories.
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("tundralis-navmesh-bake-scene-" + std::to_string(::getpid()));
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes =
        Tundralis::Host::BakeSceneNavmesh(content, scene, work, error);
    if (!bytes) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // Printed before the write, so the size appears even when the file then cannot be written and
    // the exit code is 1.
    std::printf("%zu bytes\n", bytes->size());
    return WriteBytes(file, *bytes) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Both forms have an argc of 5, so the flag has to be tested before the arguments are taken as
    // a chunk bake.
    if (argc == 5 && std::string(argv[1]) == "--scene") return BakeScene(argv[2], argv[3], argv[4]);
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: %s <content dir> <chunk template> <settings scene> <out.bytes>\n"
                     "       %s --scene <content dir> <scene> <out.bytes>\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::filesystem::path content = argv[1];
    nlohmann::json chunk, scene;
    try {
        // Names come without their extension: template `Foo` is read from templates/Foo.json under
        // the content directory.
        if (!ReadJson(content / "templates" / (std::string(argv[2]) + ".json"), chunk) ||
            !ReadJson(content / "scenes" / (std::string(argv[3]) + ".json"), scene)) {
            std::fprintf(stderr, "cannot read the chunk template or the settings scene\n");
            return 2;
        }
        // The cast is sound because `chunk` itself is not const; the pointer is used below to edit
        // the template in place.
        nlohmann::json* snapshot = const_cast<nlohmann::json*>(FindComponent(chunk, "Engine.NavmeshSnapshot"));
        const nlohmann::json* navigation = FindComponent(scene, "Engine.NavigationService");
        if (snapshot == nullptr || navigation == nullptr) {
            std::fprintf(stderr, "the template needs a NavmeshSnapshot and the scene a NavigationService\n");
            return 2;
        }
        // A copy, so the box can be read from it independently of the edit made to the template
        // below. Without a `center` or `size` the box is 1 x 1 x 1 at the origin.
        const nlohmann::json fields = snapshot->value("fields", nlohmann::json::object());
        const glm::vec3 centre = Vec3(fields, "center", glm::vec3(0.0f)), size = Vec3(fields, "size", glm::vec3(1.0f));
        // The file being baked is not read: the chunk is laid out without it.
        if (auto found = snapshot->find("fields"); found != snapshot->end()) found->erase("data");

        const std::filesystem::path work = std::filesystem::temp_directory_path() / "tundralis-navmesh-bake";
        // Leftovers of an earlier run are cleared first, so the runtime's content directory holds
        // nothing but this one template.
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work / "templates");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the runtime loads it.
        std::ofstream(work / "templates" / "Chunk.json") << chunk.dump();

        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformPhysicsTypes(types);
        Engine::RegisterPlatformNavigationTypes(types);
        // Declared outside the block so the bytes outlive the runtime, which is gone before its
        // work directory is deleted.
        std::vector<std::uint8_t> bytes;
        {
            Engine::Runtime runtime(work);
            runtime.SetActiveScene(&runtime.CreateScene("Bake"));
            runtime.Instantiate(runtime.LoadTemplate("Chunk"));
            auto* object = Engine::GameObject::Create("Navigation");
            // The object stays inactive until its settings are complete, so the service first
            // becomes active with the chunk's box and not the scene's.
            object->SetActive(false);
            auto* service = object->AddComponent<Engine::NavigationService>();
            const nlohmann::json settingsFields = navigation->value("fields", nlohmann::json::object());
            Engine::FieldReader reader(&settingsFields, nullptr, "NavigationService");
            service->ReadFields(reader);
            // Taken after ReadFields, so the scene's values are the starting point; only the
            // bounds and the rotation are replaced, and the rest carries over to the chunk's
            // graph.
            Engine::RecastGraphSettings settings = service->Graph()->Settings();
            settings.forcedBoundsCenter = centre;
            settings.forcedBoundsSize = size;
            settings.rotation = glm::vec3(0.0f);
            service->SetGraphSettings(settings);
            object->SetActive(true);
            // One frame of 1/90 s, about 11 ms, runs before the scan, so the scan sees the chunk
            // as it stands after that frame.
            runtime.Step(1.0f / 90.0f);
            service->Scan();
            std::printf("%d tiles, %d polygons\n", service->Graph()->BuiltTileCount(), service->Graph()->PolygonCount());
            bytes = service->SerializeGraphs();
        }
        std::filesystem::remove_all(work);
        // Exit code 1 means only that the output could not be written; usage errors, bad input and
        // exceptions caught here give 2.
        if (!WriteBytes(argv[4], bytes)) return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    return 0;
}
