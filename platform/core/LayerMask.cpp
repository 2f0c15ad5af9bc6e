/*
 * Keeps one process-wide table with a name slot per layer and looks it up in both directions. Set
 * rebuilds the table; an empty slot marks an unnamed layer. Until Set has run, lookups give -1, an
 * empty string or a zero mask.
 */
#include "platform/core/LayerMask.h"

#include <array>

namespace Engine {

namespace {

std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names;
    return names;
}

}  // namespace

void LayerMask::Set(const std::vector<std::pair<std::string, int>>& names) {
    auto& table = Names();
    table.fill({});
    for (const auto& [name, layer] : names) {
        // NameToLayer reads the table being filled, so it finds names placed earlier in this same
        // call.
        if (name.empty() || layer < 0 || layer >= LayerCount || NameToLayer(name) >= 0) continue;
        // A taken slot keeps its first name: {"A", 9} then {"B", 9} leaves B without a layer.
        if (table[static_cast<size_t>(layer)].empty()) table[static_cast<size_t>(layer)] = name;
    }
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& table = Names();
    for (int layer = 0; layer < LayerCount; ++layer)
        if (table[static_cast<size_t>(layer)] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // A layer's number is its bit: layer 9 adds 1 << 9 = 512.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace Engine
