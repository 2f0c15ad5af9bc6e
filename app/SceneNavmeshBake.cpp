/*
 * Bakes a scene's navmesh by running the whole host on a new game and catching the moment the
 * scene is scanned. The subscription is made before RunHost, and its handler leaves the bytes in a
 * local that is returned afterwards. The work directory is scratch space: it is wiped before and
 * after the run, so callers must not keep anything in it.
 */
#include "app/SceneNavmeshBake.h"

#include <sstream>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"

namespace Tundralis::Host {

std::optional<std::vector<std::uint8_t>> BakeSceneNavmesh(const std::filesystem::path& contentDir,
                                                          const std::string& scene,
                                                          const std::filesystem::path& work, std::string& error) {
    std::optional<std::vector<std::uint8_t>> baked;
    Engine::Subscription scanned(Engine::NavigationService::AnyScanned(), [&baked, &scene](Engine::NavigationService& service) {
        const Engine::GameObject* object = service.GetGameObject();
        // The first usable scan of the named scene wins; scans of other scenes, and later ones,
        // are ignored.
        if (baked || object == nullptr || object->GetScene() == nullptr || object->GetScene()->GetName() != scene)
            return;
        Engine::RecastGraph* graph = service.Graph();
        if (graph == nullptr || !graph->Valid()) return;
        // Built from the world as it is now, not from an older baked file.
        graph->RebuildAll();
        baked = service.SerializeBaked();
    });
    std::error_code ignored;
    // Data left from an earlier run would make this something other than a new game. The
    // error_code overloads keep a failed file operation from throwing.
    std::filesystem::remove_all(work, ignored);
    std::filesystem::create_directories(work / "key", ignored);
    std::filesystem::permissions(work / "key", std::filesystem::perms::owner_all, ignored);
    HostOptions options;
    options.contentDir = contentDir.string();
    options.dataDir = (work / "data").string();
    options.credentialsKey = (work / "key" / "credentials.key").string();
    // A new game reaches its first scene after the intro; a few more seconds for later ones.
    options.seconds = 60.0;
    options.logLevel = Engine::LogLevel::Error;
    // No topics are picked, so watchers add no lines to stdout.
    options.report = {};
    std::ostringstream errors;
    const int exit = RunHost(options, errors);
    std::filesystem::remove_all(work, ignored);
    // Success is judged by the bytes alone; the host's exit code only goes into the message.
    if (!baked)
        error = "the story's new game did not scan scene '" + scene + "' within 60 s (host exit " +
                std::to_string(exit) + ")" + (errors.str().empty() ? "" : ": " + errors.str());
    return baked;
}

}  // namespace Tundralis::Host
