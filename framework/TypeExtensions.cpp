/*
 * Answers inheritance questions from the type registry and turns types into readable names. The
 * inheritance test looks in a mutex-guarded cache before it asks the registry, and keeps the
 * answer when the type is registered. Both name methods try the registry first, then a table of
 * built-ins, then the demangled C++ name; GetName also strips qualifiers. Code that changes the
 * registry after answers were cached must call ClearCache, or the old answers stay in use.
 */
#include "framework/TypeExtensions.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/core/TypeRegistry.h"

namespace Brask {

namespace {

const char* BuiltinName(std::type_index type) {
    // long and long long are distinct C++ types even where both have 64 bits, so each needs its
    // own entry.
    static const std::unordered_map<std::type_index, const char*> names{
        {typeid(bool), "Boolean"},           {typeid(char), "Char"},
        {typeid(signed char), "SByte"},      {typeid(unsigned char), "Byte"},
        {typeid(short), "Int16"},            {typeid(unsigned short), "UInt16"},
        {typeid(int), "Int32"},              {typeid(unsigned int), "UInt32"},
        {typeid(long), "Int64"},             {typeid(unsigned long), "UInt64"},
        {typeid(long long), "Int64"},        {typeid(unsigned long long), "UInt64"},
        {typeid(float), "Single"},           {typeid(double), "Double"},
        {typeid(std::string), "String"},     {typeid(std::string_view), "String"},
        {typeid(const char*), "String"},
    };
    auto it = names.find(type);
    return it == names.end() ? nullptr : it->second;
}

std::string Demangled(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so its owner must release it with free, not
    // delete. On failure the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

// "Tundralis.Gameplay.Foo" -> "Foo", "Brask::Foo<Bar::Baz>" -> "Foo<Bar::Baz>".
std::string LastPart(std::string_view name) {
    // Separators inside template arguments must not count, so the search ends at the first '<'. In
    // "Brask::Foo<Bar::Baz>" limit is 10, "::" is found at 5 and cut becomes 7. Without a '<',
    // find gives npos and min brings it down to the full length.
    const size_t limit = std::min(name.find('<'), name.size());
    std::string_view head = name.substr(0, limit);
    size_t cut = 0;
    if (auto dot = head.rfind('.'); dot != std::string_view::npos) cut = dot + 1;
    if (auto colons = head.rfind("::"); colons != std::string_view::npos) cut = std::max(cut, colons + 2);
    return std::string(name.substr(cut));
}

}  // namespace

bool TypeExtensions::InheritsOrImplements(const std::type_info* type, const std::type_info* baseType) {
    if (type == nullptr || baseType == nullptr) return false;
    return InheritsOrImplements(std::type_index(*type), std::type_index(*baseType));
}

bool TypeExtensions::InheritsOrImplements(std::type_index type, std::type_index baseType) {
    // Identity needs no registry entry, so an unregistered type still counts as inheriting from
    // itself.
    if (type == baseType) return true;
    const TypePair pair{type.name(), baseType.name()};
    {
        // The lock ends with this block, so the registry is asked without holding it. Two threads
        // may compute the same pair at once; both then store under the same key.
        std::lock_guard<std::mutex> lock(CacheLock);
        auto it = InheritsOrImplementsCache.find(pair);
        if (it != InheritsOrImplementsCache.end()) return it->second;
    }
    const bool answer = Compute(type, baseType);
    // An unregistered type may still be registered later; only settled answers are kept.
    if (Engine::TypeRegistry::Global().FindByType(type) != nullptr) {
        std::lock_guard<std::mutex> lock(CacheLock);
        InheritsOrImplementsCache[pair] = answer;
    }
    return answer;
}

bool TypeExtensions::Compute(std::type_index type, std::type_index baseType) {
    return Engine::TypeRegistry::Global().Is(type, baseType);
}

void TypeExtensions::ClearCache() {
    std::lock_guard<std::mutex> lock(CacheLock);
    InheritsOrImplementsCache.clear();
}

std::string TypeExtensions::GetName(std::type_index type) {
    const std::string registered = Engine::TypeRegistry::Global().NameOf(type);
    if (!registered.empty()) return LastPart(registered);
    if (const char* builtin = BuiltinName(type)) return builtin;
    return LastPart(Demangled(type));
}

std::string TypeExtensions::GetFullName(std::type_index type) {
    std::string registered = Engine::TypeRegistry::Global().NameOf(type);
    if (!registered.empty()) return registered;
    if (const char* builtin = BuiltinName(type)) return std::string("System.") + builtin;
    return Demangled(type);
}

bool TypeExtensions::DefaultFilter(const std::type_info* type) {
    return type != nullptr && DefaultFilter(std::type_index(*type));
}

bool TypeExtensions::DefaultFilter(std::type_index type) {
    const Engine::TypeRegistry::TypeInfo* info = Engine::TypeRegistry::Global().FindByType(type);
    return info != nullptr && !info->constructors.empty();
}

}  // namespace Brask
