/*
 * Gives task object ids as message text: InspectPistol becomes "2004".
 */
#include "spine/registry/TaskObjectId.h"

namespace Tundralis {

std::string TaskObjectIdText(TaskObjectId id) {
    if (id == TaskObjectId::None) return "None";
    return std::to_string(static_cast<int>(id));
}

}  // namespace Tundralis
