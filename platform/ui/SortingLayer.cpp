/*
 * Maps sorting layer names to ids and back through one shared list.
 */
#include "platform/ui/SortingLayer.h"

#include <vector>

namespace Engine {

namespace {
// Layers only grow; ids are positions.
std::vector<std::string>& Layers() {
    // Built on first use, so a static initialiser elsewhere can already define layers.
    static std::vector<std::string> layers{"Default", "UI"};
    return layers;
}
}  // namespace

int SortingLayer::NameToID(std::string_view name) {
    const auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return 0;
}

std::string SortingLayer::IDToName(int id) { return IsValid(id) ? Layers()[static_cast<size_t>(id)] : std::string(); }

bool SortingLayer::IsValid(int id) { return id >= 0 && static_cast<size_t>(id) < Layers().size(); }

int SortingLayer::Define(std::string_view name) {
    auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    // The first new name gets id 2, after the two built-in layers; defining it again finds it in
    // the loop and returns 2.
    layers.emplace_back(name);
    return static_cast<int>(layers.size() - 1);
}

}  // namespace Engine
