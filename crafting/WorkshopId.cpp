/*
 * Turns a workshop id into text through a name table built on first use.
 */
#include "crafting/WorkshopId.h"

#include "framework/save/EnumNameTable.h"

namespace Tundralis {

std::string WorkshopIdText(WorkshopId id) {
    static const Brask::EnumNameTable<WorkshopId> names;
    return names.ToString(id);
}

}  // namespace Tundralis
