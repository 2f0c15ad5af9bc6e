/*
 * Keeps entity pointers in one list per exact type, with a running count so the total needs no
 * walk over the lists. Add and Remove both pick the list from typeid of the object itself, so an
 * entity must still be alive when it is removed.
 */
#include "ui_framework/layers/FlatEntitiesStorage.h"

#include <algorithm>

#include "ui_framework/entity/UIEntity.h"

namespace Brask::UICore {

const FlatEntitiesStorage::List FlatEntitiesStorage::EmptyList;

void FlatEntitiesStorage::Add(UIEntity* entity) {
    if (entity == nullptr) return;
    // Duplicates are not filtered: an entity added twice is listed and counted twice, and one
    // Remove takes out the first.
    _entitiesByType[std::type_index(typeid(*entity))].push_back(entity);
    ++_count;
}

void FlatEntitiesStorage::Remove(UIEntity* entity) {
    if (entity == nullptr) return;
    auto list = _entitiesByType.find(std::type_index(typeid(*entity)));
    if (list == _entitiesByType.end()) return;
    auto found = std::find(list->second.begin(), list->second.end(), entity);
    if (found == list->second.end()) return;
    list->second.erase(found);
    --_count;
}

const FlatEntitiesStorage::List& FlatEntitiesStorage::Get(std::type_index type) const {
    auto list = _entitiesByType.find(type);
    return list == _entitiesByType.end() ? EmptyList : list->second;
}

void FlatEntitiesStorage::CopyTo(List& out) const {
    out.clear();
    ForEach([&out](UIEntity* entity) { out.push_back(entity); });
}

}  // namespace Brask::UICore
