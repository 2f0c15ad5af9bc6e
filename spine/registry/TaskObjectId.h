#pragma once

#include <string>

namespace Tundralis {

// The scene objects that story tasks point at; the values are scene data.
enum class TaskObjectId : int {
    None = 0,
    InspectPistol = 2004,
};

// "None" for 0, the number otherwise.
std::string TaskObjectIdText(TaskObjectId id);

}  // namespace Tundralis
