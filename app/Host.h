#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "app/HostOptions.h"

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Host {

// Exit codes of the host.
constexpr int kExitOk = 0;
constexpr int kExitBadContentOrOptions = 2;
// The run's last save-all failed: its progress is not on the disk.
constexpr int kExitSaveFailed = 3;
// A run ended by SIGINT, SIGTERM or SIGHUP answers 128 + the signal's number.
constexpr int kExitSignalBase = 128;

// Every data-created class the host knows, from every library it links.
void RegisterAllTypes(Engine::TypeRegistry& registry);

// Reads content/game.json: sets the project's layer names ("layers") and
// answers the persistent scene's name; a bad document throws ContentError.
std::string ReadGameSettings(const std::filesystem::path& contentDir);

// Loads the persistent scene that content/game.json names, runs the frames,
// delivers quit. Content errors go to `errors` and give exit code 2; a failed
// last save-all gives 3; an end signal ends the run after its frame, through
// the same quit, with 128 + the signal.
int RunHost(const HostOptions& options, std::ostream& errors);

}  // namespace Tundralis::Host
