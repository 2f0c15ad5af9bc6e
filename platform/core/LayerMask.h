#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The project's named layers (0 to 31), as the host reads them from the
// content's game.json ("layers": {"Destructible": 9}). Objects name their
// layer by number or by one of these names. Its state is the project's
// settings: it survives a whole-game reload and is replaced by the next Set.
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    // Replaces every name; a name listed twice keeps its first layer.
    static void Set(const std::vector<std::pair<std::string, int>>& names);
    // The layer of the name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of the layer, empty for an unnamed one.
    static std::string LayerToName(int layer);
    // The mask of the named layers that exist (unknown names add nothing).
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
