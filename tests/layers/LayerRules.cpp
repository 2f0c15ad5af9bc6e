#include "tests/layers/LayerRules.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

namespace Layers {

namespace fs = std::filesystem;

namespace LayerRulesLocal {

// The layer index of a relative path; -1 when no layer holds it.
int LayerOf(const std::vector<Layer>& layers, const std::string& path) {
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

bool HasCode(const fs::path& folder) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".cpp") return true;
    return false;
}

}  // namespace LayerRulesLocal

const std::vector<Layer>& GameLayers() {
    static const std::vector<Layer> layers = {
        {"platform", {"platform/"}},
        {"framework", {"framework/"}},
        {"ui_framework", {"ui_framework/"}},
        // The spine, the ground: models, saving, scenes and scene contexts, settings, the root.
        {"ground", {"spine/"}},
        {"items", {"items/"}},
        // The craft engine: recipes, the craft model and its scene objects; above the inventory, below
        // every window and story feature that starts or reads crafts.
        {"crafting", {"crafting/"}},
        {"sdk", {"sdk/"}},
        {"tasks", {"tasks/"}},
        {"player", {"player/"}},
        {"world", {"world/"}},
        {"audio", {"audio/"}},
        {"hud", {"hud/"}},
        // The composition root: the gameplay states, the session, the task-dependent objects, the creation order.
        {"composition", {"composition/"}},
        // Features whose models take the session itself; they fill the states' rows by registration.
        {"scavenges", {"scavenges/"}},
        {"interfaces",
         {"combat/", "companion/", "expeditions/", "upgrades/", "passes/", "backend/", "shop/"}},
        {"app", {"app/"}},
    };
    return layers;
}

bool IsNarrowHeader(const fs::path& root, const std::string& include) {
    const fs::path path(include);
    if (path.extension() != ".h") return false;
    const std::string name = path.filename().string();
    if (name.size() > 3 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z') return true;
    const std::string top = include.substr(0, include.find('/'));
    return top != include && !LayerRulesLocal::HasCode(root / top);
}

std::vector<UpwardInclude> FindUpwardIncludes(const fs::path& root, const std::vector<Layer>& layers) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<UpwardInclude> found;
    std::vector<fs::path> files;
    std::error_code error;
    for (const Layer& layer : layers)
        for (const std::string& prefix : layer.prefixes) {
            const fs::path folder = root / prefix;
            if (!fs::is_directory(folder)) continue;
            for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
                const fs::path& path = it->path();
                if (it->is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp"))
                    files.push_back(path);
            }
        }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string file = fs::relative(path, root).generic_string();
        const int from = LayerRulesLocal::LayerOf(layers, file);
        std::ifstream in(path);
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch match;
            if (!std::regex_search(text, match, includeLine)) continue;
            const std::string include = match[1];
            const int to = LayerRulesLocal::LayerOf(layers, include);
            if (from < 0 || to <= from || IsNarrowHeader(root, include)) continue;
            found.push_back({file, number, include, layers[from].name, layers[to].name});
        }
    }
    return found;
}

std::vector<UpwardLink> FindUpwardLinks(const fs::path& root, const std::vector<Layer>& layers) {
    static const std::regex libraryCall(R"re(tundralis_library\(\s*([A-Za-z0-9_]+)\s+DEPS([^)]*)\))re");
    static const std::regex word(R"re([A-Za-z0-9_:]+)re");
    std::vector<UpwardLink> found;
    std::vector<std::string> folders;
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
            const int from = LayerRulesLocal::LayerOf(layers, folder + "/");
            const std::string deps = (*call)[2];
            for (std::sregex_iterator dep(deps.begin(), deps.end(), word); dep != std::sregex_iterator(); ++dep) {
                const std::string name = dep->str();
                if (name.find("::") != std::string::npos) continue;
                const int to = LayerRulesLocal::LayerOf(layers, name + "/");
                if (from >= 0 && to > from) found.push_back({library, name});
            }
        }
    }
    return found;
}

std::vector<std::string> ReadKnownList(const fs::path& file) {
    std::vector<std::string> known;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        const auto last = line.find_last_not_of(" \t\r");
        known.push_back(line.substr(first, last - first + 1));
    }
    return known;
}

}  // namespace Layers
