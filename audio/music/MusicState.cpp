/*
 * Loads music states and their sub-states from serialized fields and turns a sub-state name into
 * its place in the list. ReadFields fills SubStates; GetSubStateIndex then searches it in order
 * and hands back the position, not the object.
 */
#include "audio/music/MusicState.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace KorvaneAudio {

void MusicSubState::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    SubStateName = fields.String("SubStateName", SubStateName);
    ReadAsset(fields, "Clip", Clip);
    ReadAsset(fields, "OutputGroup", OutputGroup);
    Volume = fields.Float("Volume", Volume);
}

void MusicState::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    StateName = fields.String("StateName", StateName);
    IsAdditive = fields.Bool("IsAdditive", IsAdditive);
    ReadAssets(fields, "SubStates", SubStates);
}

int MusicState::GetSubStateIndex(std::string_view layerName) const {
    if (layerName.empty()) return -1;
    for (std::size_t i = 0; i < SubStates.size(); ++i) {
        const MusicSubState* subState = SubStates[i];
        // A null entry is passed over but still counts: with {null, "Drums"}, asking for "Drums"
        // gives 1.
        if (subState == nullptr) continue;
        if (subState->SubStateName.empty()) {
            Engine::Log::Warning("[MusicState] SubState at index " + std::to_string(i) + " in '" + GetName() +
                                 "' has an empty SubStateName.");
            continue;
        }
        // Of two sub-states with the same name, the earlier one wins.
        if (subState->SubStateName == layerName) return int(i);
    }
    return -1;
}

}  // namespace KorvaneAudio
