/*
 * Reads a source tree as plain text and reports where its includes and library links go against a
 * given order of layers. LayerOf turns a path into an index in that order, and a higher index is a
 * higher layer. ReadIncludes uses it to collect the edges that FindUpwardIncludes filters and
 * FindLayerCycles closes into a graph, while FindUpwardLinks applies it to the CMake dependency
 * lists. The last two readers return the order as the build file and the document state it, ready
 * to be compared with GameLayers. Between calls only the layer table and the compiled patterns are
 * kept.
 */
#include "tests/layers/LayerRules.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace Layers {

namespace fs = std::filesystem;

namespace LayerRulesLocal {

// The layer index of a relative path; -1 when no layer holds it.
int LayerOf(const std::vector<Layer>& layers, const std::string& path) {
    // Only a strictly longer match replaces the best one, so of two equal prefixes the first
    // listed wins. With low/ in one layer and low/top/ in another, low/top/State.h matches 4 and
    // then 8 characters and goes to the second. The slash that ends a prefix keeps low/ from
    // matching lower/A.h.
    int best = -1;
    size_t bestLength = 0;
    for (size_t i = 0; i < layers.size(); ++i)
        for (const std::string& prefix : layers[i].prefixes)
            if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() > bestLength) {
                best = static_cast<int>(i);
                bestLength = prefix.size();
            }
    return best;
}

// One edge of the include graph: from is the layer of the including file, to that of the quoted
// path, and -1 stands for no layer.
struct IncludeLine {
    std::string file;
    int line = 0;
    std::string include;
    int from = -1;
    int to = -1;
};

// Every quoted include of the layered folders' .h and .cpp files, in file and line order.
std::vector<IncludeLine> ReadIncludes(const fs::path& root, const std::vector<Layer>& layers) {
    // White space may stand before and after the #, but nothing else may come first, so an include
    // behind // is ignored. The quotes are required, which leaves out angle-bracket includes.
    static const std::regex includeLine(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<fs::path> files;
    std::error_code error;
    for (const Layer& layer : layers)
        for (const std::string& prefix : layer.prefixes) {
            const fs::path folder = root / prefix;
            // A layer need not have its folder on disk, so a small tree can be checked against a
            // longer list.
            if (!fs::is_directory(folder)) continue;
            for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
                const fs::path& path = it->path();
                if (it->is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp"))
                    files.push_back(path);
            }
        }
    // A nested prefix gathers its files twice, once through the outer folder. Sorting puts the
    // copies side by side, as unique needs, and gives the findings a fixed order, which directory
    // iteration doesn't promise.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    std::vector<IncludeLine> found;
    for (const fs::path& path : files) {
        // Prefixes are written from the root with forward slashes, so the path takes that form
        // before it is matched.
        const std::string file = fs::relative(path, root).generic_string();
        const int from = LayerOf(layers, file);
        std::ifstream in(path);
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch match;
            if (!std::regex_search(text, match, includeLine)) continue;
            const std::string include = match[1];
            found.push_back({file, number, include, from, LayerOf(layers, include)});
        }
    }
    return found;
}

}  // namespace LayerRulesLocal

// The index in this table is the rank that the checks compare, so a new library must stand at its
// place in the build order. The table is built on the first call and lives until the program ends,
// so the returned reference stays valid.
const std::vector<Layer>& GameLayers() {
    static const std::vector<Layer> layers = {
        {"platform", {"platform/"}},
        {"framework", {"framework/"}},
        {"ui_framework", {"ui_framework/"}},
        {"spine", {"spine/"}},
        {"items", {"items/"}},
        {"crafting", {"crafting/"}},
        {"sdk", {"sdk/"}},
        {"tasks", {"tasks/"}},
        {"player", {"player/"}},
        {"audio", {"audio/"}},
        {"world", {"world/"}},
        {"hud", {"hud/"}},
        {"composition", {"composition/"}},
        {"scavenges", {"scavenges/"}},
        {"upgrades", {"upgrades/"}},
        {"shop", {"shop/"}},
        {"combat", {"combat/"}},
        {"expeditions", {"expeditions/"}},
        {"companion", {"companion/"}},
        {"passes", {"passes/"}},
        {"backend", {"backend/"}},
        {"app", {"app/"}},
    };
    return layers;
}

std::vector<UpwardInclude> FindUpwardIncludes(const fs::path& root, const std::vector<Layer>& layers) {
    std::vector<UpwardInclude> found;
    // A target outside the layers is -1 and so never above from, and equal indexes are includes
    // within one layer.
    for (const LayerRulesLocal::IncludeLine& line : LayerRulesLocal::ReadIncludes(root, layers))
        if (line.from >= 0 && line.to > line.from)
            found.push_back({line.file, line.line, line.include, layers[line.from].name, layers[line.to].name});
    return found;
}

std::vector<std::string> FindLayerCycles(const fs::path& root, const std::vector<Layer>& layers) {
    const size_t count = layers.size();
    // reach[a][b]: a includes b by some path (a few dozen layers: a closure is cheap).
    std::vector<std::vector<bool>> reach(count, std::vector<bool>(count, false));
    // Includes within one layer are left out, so reach[a][a] can become true only by a way through
    // another layer and back.
    for (const LayerRulesLocal::IncludeLine& line : LayerRulesLocal::ReadIncludes(root, layers))
        if (line.from >= 0 && line.to >= 0 && line.to != line.from)
            reach[static_cast<size_t>(line.from)][static_cast<size_t>(line.to)] = true;
    // The middle layer must be the outermost loop: when via is handled, the paths through all
    // earlier middle layers are already known. If low includes mid and mid includes high, the pass
    // for mid adds low to high.
    for (size_t via = 0; via < count; ++via)
        for (size_t a = 0; a < count; ++a)
            if (reach[a][via])
                for (size_t b = 0; b < count; ++b)
                    if (reach[via][b]) reach[a][b] = true;
    std::vector<std::string> cycles;
    std::vector<bool> named(count, false);
    for (size_t a = 0; a < count; ++a) {
        // A layer that reaches itself lies on a cycle. Groups are opened from the lowest layer up
        // and mark their members, so each appears once, and b can start at a because a lower
        // member would have opened the group already.
        if (named[a] || !reach[a][a]) continue;
        std::string text;
        for (size_t b = a; b < count; ++b)
            if (b == a || (reach[a][b] && reach[b][a])) {
                named[b] = true;
                text += (text.empty() ? "" : ", ") + layers[b].name;
            }
        cycles.push_back(text);
    }
    return cycles;
}

std::vector<UpwardLink> FindUpwardLinks(const fs::path& root, const std::vector<Layer>& layers) {
    // The second group takes everything after DEPS up to the next closing bracket, line breaks
    // included.
    static const std::regex libraryCall(R"re(tundralis_library\(\s*([A-Za-z0-9_]+)\s+DEPS([^)]*)\))re");
    static const std::regex word(R"re([A-Za-z0-9_:]+)re");
    std::vector<UpwardLink> found;
    std::vector<std::string> folders;
    // Only a prefix whose first slash is also its last character names a library folder: spine/
    // gives spine, while low/top/ is part of another folder and is skipped.
    for (const Layer& layer : layers)
        for (const std::string& prefix : layer.prefixes)
            if (prefix.find('/') + 1 == prefix.size()) folders.push_back(prefix.substr(0, prefix.size() - 1));
    std::sort(folders.begin(), folders.end());
    for (const std::string& folder : folders) {
        std::ifstream in(root / folder / "CMakeLists.txt");
        if (!in) continue;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator call(text.begin(), text.end(), libraryCall), end; call != end; ++call) {
            const std::string library = (*call)[1];
            // The slash is put back because the prefixes end in one, so a bare name would match
            // none of them.
            const int from = LayerRulesLocal::LayerOf(layers, folder + "/");
            const std::string deps = (*call)[2];
            for (std::sregex_iterator dep(deps.begin(), deps.end(), word); dep != std::sregex_iterator(); ++dep) {
                const std::string name = dep->str();
                if (name.find("::") != std::string::npos) continue;
                // A plain name that is no folder of a layer gets -1 and falls out at the
                // comparison below.
                const int to = LayerRulesLocal::LayerOf(layers, name + "/");
                if (from >= 0 && to > from) found.push_back({library, name});
            }
        }
    }
    return found;
}

std::vector<std::string> ReadBuildOrder(const fs::path& topCMakeLists) {
    static const std::regex list(R"re(set\(\s*TUNDRALIS_LIBRARIES([^)]*)\))re");
    static const std::regex word(R"re([A-Za-z0-9_]+)re");
    // A file that can't be opened leaves the text empty, so it gives an empty order, just like a
    // file without the list.
    std::ifstream in(topCMakeLists);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> order;
    std::smatch match;
    if (!std::regex_search(text, match, list)) return order;
    const std::string items = match[1];
    for (std::sregex_iterator item(items.begin(), items.end(), word); item != std::sregex_iterator(); ++item)
        order.push_back(item->str());
    return order;
}

std::vector<std::string> ReadDocumentedLayers(const fs::path& document) {
    static const std::regex folderLine(R"re(^([a-z_]+)/(\s|$))re");
    std::ifstream in(document);
    std::string line;
    // The reading goes through three states: before the heading, in the section but before its
    // block, and inside the block. The heading must match as a whole line.
    bool inSection = false, inBlock = false;
    std::vector<std::string> folders;
    while (std::getline(in, line)) {
        if (!inSection) {
            inSection = line == "## Layers";
            continue;
        }
        if (line.rfind("```", 0) == 0) {
            if (inBlock) break;
            inBlock = true;
            continue;
        }
        if (!inBlock) {
            // Another heading of the same level before any fence ends the search, so a block of a
            // later section is never taken. A deeper heading such as "### Notes" doesn't end it.
            if (line.rfind("## ", 0) == 0) break;
            continue;
        }
        std::smatch match;
        // The name must start the line, with white space or the line's end after its slash:
        // "spine/ text" gives spine, "spine/time" and indented lines give nothing.
        if (std::regex_search(line, match, folderLine)) folders.push_back(match[1]);
    }
    return folders;
}

}  // namespace Layers
