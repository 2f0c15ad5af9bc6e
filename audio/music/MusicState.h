#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/music/MusicSubState.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

// A named piece of music whose sub-states run in lock-step; a sub-state's
// place in the list is the track that plays it.
class MusicState : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(MusicState, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // -1 for an empty name or none; a present sub-state without a name is
    // skipped with a warning.
    int GetSubStateIndex(std::string_view layerName) const;

    std::string StateName;
    bool IsAdditive = false;
    std::vector<MusicSubState*> SubStates;
};

}  // namespace KorvaneAudio
