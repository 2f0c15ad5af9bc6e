#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Layers {

// One layer of the source tree: the path prefixes it holds ("spine/").
// A path belongs to the layer of its longest prefix.
struct Layer {
    std::string name;
    std::vector<std::string> prefixes;
};

struct UpwardInclude {
    std::string file;     // relative to the root, "/" separated
    int line = 0;
    std::string include;  // as written
    std::string fromLayer;
    std::string toLayer;

    // "file -> include"
    std::string Key() const { return file + " -> " + include; }
};

// The game's layers, lowest first: each library its own layer, in the order
// of the top CMakeLists.txt, then the host.
const std::vector<Layer>& GameLayers();

// Every quoted include in the layered folders' .h and .cpp files that points
// to a higher layer, in file and line order.
std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root, const std::vector<Layer>& layers);

// The include graph between layers, whatever their order: each group of
// layers that reach one another by includes, named lowest first ("a, b, c").
std::vector<std::string> FindLayerCycles(const std::filesystem::path& root, const std::vector<Layer>& layers);

// A library that links one of a higher layer: read from the
// "tundralis_library(<name> DEPS ...)" line of its folder's CMakeLists.txt.
struct UpwardLink {
    std::string library;
    std::string dependency;

    std::string Key() const { return library + " -> " + dependency; }
};

// Every library of a layered folder (named after its folder) that links a
// library of a higher layer; dependencies that are no folder of ours (system
// packages) are left out.
std::vector<UpwardLink> FindUpwardLinks(const std::filesystem::path& root, const std::vector<Layer>& layers);

// The library folders in the order the top CMakeLists.txt adds them (its TUNDRALIS_LIBRARIES).
std::vector<std::string> ReadBuildOrder(const std::filesystem::path& topCMakeLists);

// The folders of the first fenced block under "## Layers" of a document, one
// "<folder>/ ..." line each, in the order written.
std::vector<std::string> ReadDocumentedLayers(const std::filesystem::path& document);

}  // namespace Layers
