/*
 * Answers name and membership questions about SimpleDataKey from one shared name table, built on
 * first use, so the free functions and the extension agree on the same names.
 */
#include "framework/save/SimpleDataKey.h"

#include "framework/save/EnumNameTable.h"

namespace Brask {

namespace {
const EnumNameTable<SimpleDataKey>& SimpleDataKeyNames() {
    static const EnumNameTable<SimpleDataKey> table;
    return table;
}
}  // namespace

std::string_view NameOf(SimpleDataKey value) { return SimpleDataKeyNames().NameOf(value); }
std::string ToString(SimpleDataKey value) { return SimpleDataKeyNames().ToString(value); }
bool TryParse(std::string_view text, SimpleDataKey& value) { return SimpleDataKeyNames().TryParse(text, value); }
bool IsMember(SimpleDataKey value) { return SimpleDataKeyNames().Find(value) != nullptr; }

const std::vector<SimpleDataKey>& SimpleDataKeyMembers() {
    // Copied once from the table's first fields, in the table's own order. Later calls return the
    // same vector, so callers may keep the reference.
    static const std::vector<SimpleDataKey> members = [] {
        std::vector<SimpleDataKey> list;
        for (const auto& member : SimpleDataKeyNames().Members()) list.push_back(member.first);
        return list;
    }();
    return members;
}

const std::string& SimpleDataKeyExtensions::GetString(SimpleDataKey key) {
    return SimpleDataKeyNames().NameOrThrow(key, "SimpleDataKey");
}

}  // namespace Brask
