#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The project's sorting layers, drawn in the order they are defined:
// "Default" (id 0) and "UI" exist from the start.
class SortingLayer {
public:
    // The id of the layer with that name; 0 ("Default") when there is none.
    static int NameToID(std::string_view name);
    // The layer's name, empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // Adds a layer after the existing ones (or finds it) and returns its id.
    static int Define(std::string_view name);
};

}  // namespace Engine
