#pragma once

#include <vector>

#include "spine/settings/remote/ResourceSerializable.h"

namespace Tundralis {

// The items granted on a fresh save, as the remote key "initialResources"
// gives them: {"InitialResources":[{"type":<item name>,"amount":<integer>}, ...]}.
class InitialResourcesConfig {
public:
    InitialResourcesConfig() = default;  // no items
    // A new list with the other config's entries.
    InitialResourcesConfig(const InitialResourcesConfig& other) : InitialResources(other.InitialResources) {}
    InitialResourcesConfig& operator=(const InitialResourcesConfig& other) = default;

    const std::vector<ResourceSerializable>& Resources() const { return InitialResources; }

    std::vector<ResourceSerializable> InitialResources;
};

}  // namespace Tundralis
