/*
 * Resolves how a row's model is made, from the row itself or from a process-wide table keyed by
 * class name.
 */
#include "spine/gameplay/GameplayModelRow.h"

#include <unordered_map>

namespace Tundralis {

namespace {

std::unordered_map<std::string, GameplayModelRow::Create>& RegisteredRows() {
    // Built on first use, so registering during static initialization works in whatever order
    // files are initialized.
    static std::unordered_map<std::string, GameplayModelRow::Create> rows;
    return rows;
}

}  // namespace

const GameplayModelRow::Create* GameplayModelRow::Creator() const {
    if (create) return &create;
    auto it = RegisteredRows().find(name);
    // The pointer survives other registrations, since map elements do not move on rehash, but not
    // the unregistering of this name.
    return it != RegisteredRows().end() ? &it->second : nullptr;
}

void RegisterGameplayModelRow(const std::string& name, GameplayModelRow::Create create) {
    RegisteredRows().insert_or_assign(name, std::move(create));
}

void UnregisterGameplayModelRow(const std::string& name) { RegisteredRows().erase(name); }

std::vector<std::string> MissingModelNames(const std::vector<GameplayModelRow>& rows) {
    std::vector<std::string> missing;
    for (const GameplayModelRow& row : rows)
        if (!row.IsBuilt()) missing.emplace_back(row.name);
    return missing;
}

}  // namespace Tundralis
