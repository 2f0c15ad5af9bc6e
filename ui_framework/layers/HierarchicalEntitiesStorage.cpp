#include "ui_framework/layers/HierarchicalEntitiesStorage.h"

#include <algorithm>

namespace Brask::UICore {

HierarchicalEntitiesStorage::HierarchicalEntitiesStorage() { _entities.reserve(8); }

void HierarchicalEntitiesStorage::AddLeaf(UIEntity* entity) { _entities.push_back(entity); }

void HierarchicalEntitiesStorage::RemoveLeaf(UIEntity* entity) {
    if (!_entities.empty() && _entities.back() == entity) _entities.pop_back();
}

UIEntity* HierarchicalEntitiesStorage::FindNode(const UIEntity* entity) const {
    auto found = std::find(_entities.begin(), _entities.end(), entity);
    return found == _entities.end() ? nullptr : *found;
}

UIEntity* HierarchicalEntitiesStorage::TryGetWithDepth(int depth) const {
    if (depth < 0 || depth >= GetDepth()) return nullptr;
    return _entities[static_cast<size_t>(depth)];
}

}  // namespace Brask::UICore
