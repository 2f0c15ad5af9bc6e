/*
 * Answers the name, parse and membership queries for the save key prefixes from one shared lookup
 * table, built on first use.
 */
#include "framework/save/CompositeDataKey.h"

#include "framework/save/EnumNameTable.h"

namespace Brask {

namespace {
const EnumNameTable<CompositeDataKey>& Names() {
    // Static because GetString hands out references to strings; a table local to the call would
    // leave them dangling.
    static const EnumNameTable<CompositeDataKey> table;
    return table;
}
}  // namespace

std::string_view NameOf(CompositeDataKey value) { return Names().NameOf(value); }
std::string ToString(CompositeDataKey value) { return Names().ToString(value); }
bool TryParse(std::string_view text, CompositeDataKey& value) { return Names().TryParse(text, value); }
bool IsMember(CompositeDataKey value) { return Names().Find(value) != nullptr; }

const std::vector<CompositeDataKey>& CompositeDataKeyMembers() {
    static const std::vector<CompositeDataKey> members = [] {
        std::vector<CompositeDataKey> list;
        // Each table entry is a pair with the enum value first; only that half is copied.
        for (const auto& member : Names().Members()) list.push_back(member.first);
        return list;
    }();
    return members;
}

const std::string& CompositeDataKeyExtensions::GetString(CompositeDataKey key) {
    return Names().NameOrThrow(key, "CompositeDataKey");
}

}  // namespace Brask
