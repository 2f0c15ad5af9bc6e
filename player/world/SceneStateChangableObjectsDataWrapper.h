#pragma once

#include <optional>
#include <string>

#include "platform/core/OrderedMap.h"
#include "tasks/ISceneStateChangableObject.h"

namespace Tundralis::Gameplay {

// The saved form of the scene state-changeable objects' records: one JSON
// text {"entries":[{"key":{"Value":id},"value":record}, ...]} in the map's
// order, each record with its Id, CurrentStateIndex, AppliedItems (_id,
// _amount), UpgradeDoneTime and UpgradeProcessDone.
class SceneStateChangableObjectsDataWrapper {
public:
    using Records = Engine::OrderedMap<std::string, ChangeableObjectSaveData>;

    static std::string Write(const Records& records);
    // The same text appended to `out`.
    static void AppendJson(std::string& out, const Records& records);
    // The records of a wrapper text; none, with the reason, when it is no wrapper.
    static std::optional<Records> Read(const std::string& text, std::string& why);
};

}  // namespace Tundralis::Gameplay
