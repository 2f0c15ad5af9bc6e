/*
 * Keeps named operations in one map shared by the whole process, which registration fills and
 * lookup and listing read, with no locking.
 */
#include "platform/core/HostCalls.h"

#include <map>

namespace Engine {

namespace {
// Process-wide: registrations survive engine restarts, like the type registry.
std::map<std::string, HostCalls::Operation, std::less<>>& Operations() {
    static std::map<std::string, HostCalls::Operation, std::less<>> operations;
    return operations;
}
}  // namespace

void HostCalls::Register(std::string name, Operation operation) {
    Operations()[std::move(name)] = std::move(operation);
}

const HostCalls::Operation* HostCalls::Find(std::string_view name) {
    const auto& operations = Operations();
    // The transparent std::less<> compares the view directly, building no string.
    auto it = operations.find(name);
    // Map nodes never move, so the pointer outlives later registrations; re-registering its name
    // changes the operation behind it.
    return it == operations.end() ? nullptr : &it->second;
}

std::vector<std::string> HostCalls::Names() {
    std::vector<std::string> names;
    // Map order makes the names come out sorted.
    for (const auto& entry : Operations()) names.push_back(entry.first);
    return names;
}

}  // namespace Engine
