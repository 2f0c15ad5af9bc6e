#include "framework/save/SimpleDataKey.h"

#include "framework/save/EnumNameTable.h"

namespace Brask {

namespace {
const EnumNameTable<SimpleDataKey>& Names() {
    static const EnumNameTable<SimpleDataKey> table;
    return table;
}
}  // namespace

std::string_view NameOf(SimpleDataKey value) { return Names().NameOf(value); }
std::string ToString(SimpleDataKey value) { return Names().ToString(value); }
bool TryParse(std::string_view text, SimpleDataKey& value) { return Names().TryParse(text, value); }
bool IsMember(SimpleDataKey value) { return Names().Find(value) != nullptr; }

const std::vector<SimpleDataKey>& SimpleDataKeyMembers() {
    static const std::vector<SimpleDataKey> members = [] {
        std::vector<SimpleDataKey> list;
        for (const auto& member : Names().Members()) list.push_back(member.first);
        return list;
    }();
    return members;
}

const std::string& SimpleDataKeyExtensions::GetString(SimpleDataKey key) {
    return Names().NameOrThrow(key, "SimpleDataKey");
}

}  // namespace Brask
