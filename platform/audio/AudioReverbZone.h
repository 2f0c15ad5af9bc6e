#pragma once

#include <algorithm>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/FieldReader.h"

namespace Engine {

enum class AudioReverbPreset { Off = 0, Generic = 1, Room = 2, Cave = 3, Forest = 4, Mountains = 5, User = 6 };

// A sphere of reverb around its object: full inside minDistance, none past
// maxDistance. Headless: it keeps its settings for whoever reads them.
class AudioReverbZone : public Component {
public:
    ENGINE_CLASS(AudioReverbZone, Component)

    void ReadFields(FieldReader& fields) override {
        _minDistance = std::max(0.0f, fields.Float("minDistance", _minDistance));
        _maxDistance = std::max(_minDistance, fields.Float("maxDistance", _maxDistance));
        _preset = static_cast<AudioReverbPreset>(std::clamp(fields.Int("reverbPreset", int(_preset)), 0, 6));
    }

    float GetMinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = std::max(0.0f, distance); }
    float GetMaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = std::max(_minDistance, distance); }
    AudioReverbPreset GetReverbPreset() const { return _preset; }
    void SetReverbPreset(AudioReverbPreset preset) { _preset = preset; }
    // Levels in millibels and references in Hz, as the user preset reads them.
    int GetRoom() const { return _room; }
    void SetRoom(int room) { _room = room; }
    int GetReverb() const { return _reverb; }
    void SetReverb(int reverb) { _reverb = reverb; }
    float GetHFReference() const { return _hfReference; }
    void SetHFReference(float hertz) { _hfReference = hertz; }
    float GetLFReference() const { return _lfReference; }
    void SetLFReference(float hertz) { _lfReference = hertz; }

private:
    float _minDistance = 10.0f;
    float _maxDistance = 15.0f;
    AudioReverbPreset _preset = AudioReverbPreset::Generic;
    int _room = -1000;
    int _reverb = 0;
    float _hfReference = 5000.0f;
    float _lfReference = 250.0f;
};

}  // namespace Engine
