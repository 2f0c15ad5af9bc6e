#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "items/rewards/IResourcesPool.h"

namespace Tundralis::UI {

// An authored set of item names; names that are not items are skipped with
// the parser's warning, and nothing is written back.
class ResourcesPool final : public IResourcesPool {
public:
    ResourcesPool() = default;
    explicit ResourcesPool(std::vector<std::string> resources);

    // Rebuilds the id set from the names (after reading them).
    void SetResources(std::vector<std::string> resources);
    const std::vector<std::string>& Resources() const { return _resources; }

    bool HasItemId(ItemId id) const override;

private:
    std::vector<std::string> _resources;
    std::unordered_set<ItemId> _resourcesHashSet;
};

}  // namespace Tundralis::UI
