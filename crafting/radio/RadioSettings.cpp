/*
 * Loads the radio settings asset: the spot's GUID, then the messages, each filled from its own
 * array element. A message reads its plain values itself and goes back through RadioSettings for
 * its task and clip assets.
 */
#include "crafting/radio/RadioSettings.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void RadioData::ReadFields(const Engine::FieldReader& fields) {
    RadioSettings::ReadMessageAssets(fields, *this);
    _text = fields.String("_text");
    _xCoordinate = fields.Double("_xCoordinate");
    _yCoordinate = fields.Double("_yCoordinate");
    _fakeTargetCoordinates = fields.Vec2("_fakeTargetCoordinates");
    _fakeHomeCoordinates = fields.Vec2("_fakeHomeCoordinates");
}

// The three tasks are kept as plain ScriptableObject pointers, so this code depends on no concrete
// task type.
void RadioSettings::ReadMessageAssets(const Engine::FieldReader& fields, RadioData& data) {
    auto task = [&fields](std::string_view field) {
        Engine::ScriptableObject* asset = nullptr;
        ReadAsset(fields, field, asset);
        return static_cast<const Engine::ScriptableObject*>(asset);
    };
    data._startRadioSignalTask = task("_startRadioSignalTask");
    data._startRadioTask = task("_startRadioTask");
    data._completeRadioTask = task("_completeRadioTask");
    ReadAsset(fields, "_clip", data._clip);
}

void RadioSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    _radioSpotGuid = fields.String("_radioSpotGuid");
    // Clearing first means a repeated read starts from default messages, with no values left over
    // from the previous one.
    _radioData.clear();
    const size_t count = fields.ArraySize("_radioData");
    _radioData.resize(count);
    for (size_t i = 0; i < count; ++i) _radioData[i].ReadFields(fields.Element("_radioData", i));
}

}  // namespace Tundralis
