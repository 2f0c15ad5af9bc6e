/*
 * Holds a list of item names and answers whether an item is among them, from a set of ids rebuilt
 * whenever the names are set, so lookups compare no strings.
 */
#include "hud/flying/ResourcesPool.h"

#include "framework/EnumParseHelper.h"

namespace Tundralis::UI {

ResourcesPool::ResourcesPool(std::vector<std::string> resources) { SetResources(std::move(resources)); }

void ResourcesPool::SetResources(std::vector<std::string> resources) {
    _resources = std::move(resources);
    _resourcesHashSet.clear();
    for (const std::string& name : _resources) {
        ItemId id = ItemId::Undefined;
        if (Brask::EnumParseHelper::TryParse(name, id, ItemId::Undefined)) _resourcesHashSet.insert(id);
    }
}

bool ResourcesPool::HasItemId(ItemId id) const { return _resourcesHashSet.contains(id); }

}  // namespace Tundralis::UI
