#pragma once

#include <string>
#include <vector>

#include "crafting/IRadioSettings.h"
#include "crafting/radio/RadioData.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The radio of the local settings collection: the GUID of the scene's radio
// spot and the messages in their authored order.
class RadioSettings : public Engine::ScriptableObject, public IRadioSettings {
public:
    ENGINE_CLASS(RadioSettings, ScriptableObject)

    // `_radioSpotGuid`, `_radioData`.
    void ReadFields(Engine::FieldReader& fields) override;

    const std::string& RadioSpotGuid() const override { return _radioSpotGuid; }
    const std::vector<RadioData>& RadioDataCollection() const { return _radioData; }

    std::string _radioSpotGuid;
    std::vector<RadioData> _radioData;

    // ReadAsset is the asset base's own; a message reads its assets through it.
    static void ReadMessageAssets(const Engine::FieldReader& fields, RadioData& data);
};

}  // namespace Tundralis
