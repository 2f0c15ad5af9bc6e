#pragma once

#include <string>

namespace Tundralis {

// One resource pack of the remote "resourcePacks" table: the store product
// that sells it and how its contents are counted from what is still needed.
struct ResourcesPackSettings {
    std::string productName;
    // Applied to the missing amount of each required resource, and of each
    // required unique resource; never below 0.
    float resourcesMultiplier = 1.0f;
    float uniqueResourcesMultiplier = 0.0f;
    int coinsCoefficient = 0;
    std::string coinsCalculationStrategy;
    int keys = 0;
    int drafts = 0;
};

}  // namespace Tundralis
