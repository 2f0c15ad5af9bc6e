/*
 * Answers name, text and parse requests for the key from one shared table, which is built on the
 * first request and kept from then on.
 */
#include "framework/save/GlobalDataKey.h"

#include "framework/save/EnumNameTable.h"

namespace Brask {

namespace {
const EnumNameTable<GlobalDataKey>& Names() {
    static const EnumNameTable<GlobalDataKey> table;
    return table;
}
}  // namespace

std::string_view NameOf(GlobalDataKey value) { return Names().NameOf(value); }
std::string ToString(GlobalDataKey value) { return Names().ToString(value); }
bool TryParse(std::string_view text, GlobalDataKey& value) { return Names().TryParse(text, value); }

}  // namespace Brask
