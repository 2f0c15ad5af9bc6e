/*
 * Keeps the registered types findable by name and by type_index. _byName owns the entries and
 * _byType points at the same ones, which stay at their address as the maps grow. Add() is where
 * entries are made, and it flattens the base chain so that Is() needs one list search.
 */
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <atomic>

namespace Engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;  // survives a whole-game reload: types do not change
    return registry;
}

std::uint64_t TypeRegistry::NextGeneration() {
    static std::atomic<std::uint64_t> next{1};
    // Shared by all registries. Relaxed order is enough, since only the uniqueness of the number
    // matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

TypeRegistry::TypeInfo& TypeRegistry::Add(std::string name, std::type_index type, std::vector<std::type_index> bases) {
    auto existing = _byName.find(name);
    if (existing != _byName.end()) {
        if (existing->second->type != type) throw TypeError("Type name '" + name + "' is registered twice");
        // A repeated registration keeps the first entry: the new bases are not merged and the
        // generation stays.
        return *existing->second;
    }
    // Inherit the bases of registered bases so Is() answers for the whole chain.
    std::vector<std::type_index> all = bases;
    // Only bases registered by now pass on theirs, so register bases first. If B lists A, adding C
    // with base B stores B and A; had B come later, C would hold B alone.
    for (const auto& base : bases) {
        if (const TypeInfo* baseInfo = FindByType(base))
            for (const auto& inherited : baseInfo->bases)
                if (std::find(all.begin(), all.end(), inherited) == all.end()) all.push_back(inherited);
    }
    auto info = std::make_unique<TypeInfo>(TypeInfo{name, type, std::move(all), {}, {}});
    TypeInfo& ref = *info;
    _generation = NextGeneration();
    _byType[type] = &ref;
    _byName.emplace(std::move(name), std::move(info));
    return ref;
}

const TypeRegistry::TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

const TypeRegistry::TypeInfo* TypeRegistry::FindByType(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

TypeRegistry::TypeInfo* TypeRegistry::FindByType(std::type_index type) {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
    const TypeInfo* info = FindByType(type);
    return info ? info->name : std::string();
}

bool TypeRegistry::Is(std::type_index derived, std::type_index base) const {
    // Holds for unregistered types too.
    if (derived == base) return true;
    const TypeInfo* info = FindByType(derived);
    if (info == nullptr) return false;
    return std::find(info->bases.begin(), info->bases.end(), base) != info->bases.end();
}

bool TypeRegistry::Is(std::string_view name, std::type_index base) const {
    const TypeInfo* info = Find(name);
    return info != nullptr && Is(info->type, base);
}

// Destroys the entries, so TypeInfo pointers and references obtained earlier must not be used
// afterwards.
void TypeRegistry::Clear() {
    _byType.clear();
    _byName.clear();
    _generation = NextGeneration();
}

}  // namespace Engine
