#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tundralis::Host {

// The baked navigation mesh of a scene the story reaches from a new game:
// the shipped game runs headless on a fresh data folder under `work` until
// that scene's scene-start scan, whose graph is then built anew from the
// world as the game has it then (the scan's own baked tiles are not kept)
// and serialised. Nothing when the run ends, or fails, without reaching it
// (`error` says why).
std::optional<std::vector<std::uint8_t>> BakeSceneNavmesh(const std::filesystem::path& contentDir,
                                                          const std::string& scene,
                                                          const std::filesystem::path& work, std::string& error);

}  // namespace Tundralis::Host
