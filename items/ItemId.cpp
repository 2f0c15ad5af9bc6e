/*
 * Converts item ids to text and back through one shared name table, with plain numbers accepted
 * when no name matches.
 */
#include "items/ItemId.h"

#include <limits>

#include "framework/save/EnumNameTable.h"
#include "platform/core/Invariant.h"

namespace Tundralis {

namespace {
const Brask::EnumNameTable<ItemId>& Names() {
    // Built once, on first use, and then shared by the functions below.
    static const Brask::EnumNameTable<ItemId> table;
    return table;
}
}  // namespace

std::string_view ItemIdName(ItemId id) { return Names().NameOf(id); }

std::string ItemIdText(ItemId id) { return Names().ToString(id); }

bool TryParseItemId(std::string_view text, ItemId& id) {
    if (Names().TryParse(text, id)) return true;
    if (text.empty()) return false;
    const char first = text.front();
    if (!((first >= '0' && first <= '9') || first == '-' || first == '+')) return false;
    std::int64_t number = 0;
    if (!Engine::Invariant::TryParse(text, number)) return false;
    // Parsing into 64 bits lets an oversized number be refused before narrowing: 2147483648 fails
    // here instead of becoming a negative id.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return false;
    // The number need not belong to a named member, so success does not prove that the item is
    // known.
    id = static_cast<ItemId>(static_cast<std::int32_t>(number));
    return true;
}

}  // namespace Tundralis
