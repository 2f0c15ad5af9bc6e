#pragma once

#include <nlohmann/json_fwd.hpp>

#include "tasks/ISceneStateChangableObject.h"

namespace Tundralis::Gameplay {

// The saved form of one state-changeable object's record, shared by the chunk
// state and the spawned-objects goal records; reading throws
// SavedJson::Unreadable on a member of the wrong kind.
nlohmann::ordered_json WriteChangeableObjectSave(const ChangeableObjectSaveData& record);
ChangeableObjectSaveData ReadChangeableObjectSave(const nlohmann::ordered_json& entry);

}  // namespace Tundralis::Gameplay
