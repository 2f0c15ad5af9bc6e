/*
 * Keeps the window stack in two parallel vectors, raw pointers to hand out and references that
 * tell which of them are dead. Both must change together, index for index, because compaction
 * judges a pointer by the reference at the same position.
 */
#include "ui_framework/layers/HierarchicalEntitiesStorage.h"

#include <algorithm>
#include <utility>

#include "ui_framework/entity/UIEntity.h"

namespace Brask::UICore {

HierarchicalEntitiesStorage::HierarchicalEntitiesStorage() {
    _entities.reserve(8);
    _lives.reserve(8);
}

void HierarchicalEntitiesStorage::ForgetDestroyed() const {
    // Most reads find every entity alive: they move nothing.
    std::size_t kept = 0;
    while (kept < _lives.size() && _lives[kept].IsUsable()) ++kept;
    if (kept == _lives.size()) return;
    // Compacts in place and keeps the order: with A, a dead B and C, kept starts at 1, C moves
    // from 2 to 1, and both vectors shrink to 2.
    for (std::size_t i = kept + 1; i < _entities.size(); ++i) {
        if (!_lives[i].IsUsable()) continue;
        if (kept != i) {
            _entities[kept] = _entities[i];
            _lives[kept] = std::move(_lives[i]);
        }
        ++kept;
    }
    _entities.resize(kept);
    _lives.resize(kept);
}

void HierarchicalEntitiesStorage::AddLeaf(UIEntity* entity) {
    ForgetDestroyed();
    _entities.push_back(entity);
    _lives.emplace_back(entity);
}

void HierarchicalEntitiesStorage::RemoveLeaf(UIEntity* entity) {
    ForgetDestroyed();
    // The dead are gone by now, so an entity just below a destroyed leaf counts as the leaf.
    if (!_entities.empty() && _entities.back() == entity) {
        _entities.pop_back();
        _lives.pop_back();
    }
}

UIEntity* HierarchicalEntitiesStorage::FindNode(const UIEntity* entity) const {
    ForgetDestroyed();
    auto found = std::find(_entities.begin(), _entities.end(), entity);
    return found == _entities.end() ? nullptr : *found;
}

UIEntity* HierarchicalEntitiesStorage::TryGetWithDepth(int depth) const {
    if (depth < 0 || depth >= GetDepth()) return nullptr;
    return _entities[static_cast<size_t>(depth)];
}

}  // namespace Brask::UICore
