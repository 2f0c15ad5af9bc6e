/*
 * Answers name and membership questions for DataGroupKey by forwarding to one EnumNameTable shared
 * by the functions here.
 */
#include "framework/save/DataGroupKey.h"

#include "framework/save/EnumNameTable.h"

namespace Brask {

namespace {
// The table is built on the first call, so other static initialisers may use these functions
// whatever order they run in.
const EnumNameTable<DataGroupKey>& DataGroupKeyNames() {
    static const EnumNameTable<DataGroupKey> table;
    return table;
}
}  // namespace

std::string_view NameOf(DataGroupKey value) { return DataGroupKeyNames().NameOf(value); }
std::string ToString(DataGroupKey value) { return DataGroupKeyNames().ToString(value); }
bool TryParse(std::string_view text, DataGroupKey& value) { return DataGroupKeyNames().TryParse(text, value); }
bool IsMember(DataGroupKey value) { return DataGroupKeyNames().Find(value) != nullptr; }

const std::vector<DataGroupKey>& DataGroupKeyMembers() {
    // Filled once from the table; later calls return the same list.
    static const std::vector<DataGroupKey> members = [] {
        std::vector<DataGroupKey> list;
        for (const auto& member : DataGroupKeyNames().Members()) list.push_back(member.first);
        return list;
    }();
    return members;
}

}  // namespace Brask
