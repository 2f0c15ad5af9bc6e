/*
 * Stores method descriptions per class and resolves a name to one that data can call. Add appends
 * to the class's list, and FindCallable walks the class and its bases from Chain, remembering each
 * answer. Those answers point into the stored lists, so every change to the lists drops them and
 * advances the version.
 */
#include "platform/core/MethodRegistry.h"

#include <algorithm>

#include "platform/core/TypeRegistry.h"

namespace Engine {

bool MethodInfo::IsCallable() const {
    // The parameter kind stays None for a method without parameters, so it passes the last test.
    return static_cast<bool>(invoke) && !returnsValue && !specialName && parameterCount <= 1 &&
           parameter != MethodParameterKind::Other;
}

MethodRegistry& MethodRegistry::Global() {
    static MethodRegistry registry;
    return registry;
}

std::string MethodRegistry::TypeName(std::type_index type) {
    std::string name = TypeRegistry::Global().NameOf(type);
    return name.empty() ? std::string(type.name()) : name;
}

MethodInfo& MethodRegistry::Add(MethodInfo info) {
    // Growing a list may move its elements, which would leave cached pointers dangling.
    _byName.clear();
    ++_version;
    auto& list = _declared[info.declaringType];
    list.push_back(std::move(info));
    // Valid only until the next method is added for the same class, since that may reallocate the
    // list.
    return list.back();
}

const std::vector<MethodInfo>* MethodRegistry::Declared(std::type_index type) const {
    auto it = _declared.find(type);
    return it == _declared.end() ? nullptr : &it->second;
}

std::vector<std::type_index> MethodRegistry::Chain(std::type_index type) const {
    std::vector<std::type_index> chain{type};
    const TypeRegistry& types = TypeRegistry::Global();
    const TypeRegistry::TypeInfo* info = types.FindByType(type);
    // A type that is not registered is searched on its own, without bases.
    if (info == nullptr) return chain;
    std::vector<std::type_index> bases;
    for (const std::type_index& base : info->bases)
        if (base != typeid(Object)) bases.push_back(base);
    // A base with more bases of its own lies deeper, so it comes first.
    const auto depth = [&types](std::type_index base) {
        const TypeRegistry::TypeInfo* baseInfo = types.FindByType(base);
        return baseInfo == nullptr ? size_t{0} : baseInfo->bases.size();
    };
    // With bases A (no bases) and B (one base), B comes first; the stable sort keeps registration
    // order between equal counts.
    std::stable_sort(bases.begin(), bases.end(),
                     [&depth](std::type_index a, std::type_index b) { return depth(a) > depth(b); });
    chain.insert(chain.end(), bases.begin(), bases.end());
    return chain;
}

const MethodInfo* MethodRegistry::FindCallable(std::type_index type, std::string_view name) const {
    auto& byName = _byName[type];
    if (auto it = byName.find(name); it != byName.end()) return it->second;
    const MethodInfo* found = nullptr;
    // A method that is not callable does not hide a callable one of the same name further along
    // the chain.
    for (const std::type_index& link : Chain(type)) {
        const auto* declared = Declared(link);
        if (declared == nullptr) continue;
        for (const MethodInfo& method : *declared)
            if (method.name == name && method.IsCallable()) {
                found = &method;
                break;
            }
        if (found != nullptr) break;
    }
    // A miss is stored too, as null, so repeated lookups of an unknown name skip the walk.
    byName.emplace(std::string(name), found);
    return found;
}

void MethodRegistry::Clear() {
    _declared.clear();
    _byName.clear();
    // The version moves on rather than restarting, so an answer kept from before the clear cannot
    // appear current.
    ++_version;
}

}  // namespace Engine
