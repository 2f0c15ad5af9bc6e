#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Layers {

// One layer of the source tree: the path prefixes it holds ("spine/",
// "spine/root/"). A path belongs to the layer of its longest prefix.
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

    // "file -> include", the form of the known-violations list.
    std::string Key() const { return file + " -> " + include; }
};

// The game's layers, lowest first.
const std::vector<Layer>& GameLayers();

// A narrow header: an interface ("I" and a capital, ".h") or any header of a
// folder that has no code of its own yet (its subsystem is not built).
bool IsNarrowHeader(const std::filesystem::path& root, const std::string& include);

// Every quoted include in the layered folders' .h and .cpp files that points
// to a higher layer and is no narrow header, in file and line order.
std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root, const std::vector<Layer>& layers);

// A library that links one of a higher layer: read from the
// "tundralis_library(<name> DEPS ...)" line of its folder's CMakeLists.txt.
struct UpwardLink {
    std::string library;
    std::string dependency;

    std::string Key() const { return library + " -> " + dependency; }
};

// Every library of a layered folder (named after its folder) that links a
// library of a higher layer; dependencies that are no folder of ours (system
// packages) are left out. A link across layers can only go down, so no two
// libraries resolve each other.
std::vector<UpwardLink> FindUpwardLinks(const std::filesystem::path& root, const std::vector<Layer>& layers);

// The known upward includes: one "file -> include" per line; "#" starts a comment.
std::vector<std::string> ReadKnownList(const std::filesystem::path& file);

}  // namespace Layers
