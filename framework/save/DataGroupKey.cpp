#include "framework/save/DataGroupKey.h"

#include "framework/save/EnumNameTable.h"

namespace Brask {

namespace {
const EnumNameTable<DataGroupKey>& Names() {
    static const EnumNameTable<DataGroupKey> table;
    return table;
}
}  // namespace

std::string_view NameOf(DataGroupKey value) { return Names().NameOf(value); }
std::string ToString(DataGroupKey value) { return Names().ToString(value); }
bool TryParse(std::string_view text, DataGroupKey& value) { return Names().TryParse(text, value); }
bool IsMember(DataGroupKey value) { return Names().Find(value) != nullptr; }

const std::vector<DataGroupKey>& DataGroupKeyMembers() {
    static const std::vector<DataGroupKey> members = [] {
        std::vector<DataGroupKey> list;
        for (const auto& member : Names().Members()) list.push_back(member.first);
        return list;
    }();
    return members;
}

}  // namespace Brask
