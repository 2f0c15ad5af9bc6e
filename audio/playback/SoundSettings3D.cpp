/*
 * Loads the authored 3D sound values from named fields. Each read passes the member's present
 * value as the fallback, so an absent field keeps its default or whatever an earlier read left
 * there.
 */
#include "audio/playback/SoundSettings3D.h"

#include <algorithm>

namespace KorvaneAudio {

void SoundSettings3D::ReadFields(Engine::FieldReader& fields) {
    DopplerLevel = fields.Float("DopplerLevel", DopplerLevel);
    Spread = fields.Int("Spread", Spread);
    Blend = fields.Float("Blend", Blend);
    MinDistance = fields.Float("MinDistance", MinDistance);
    MaxDistance = fields.Float("MaxDistance", MaxDistance);
    ReverbZoneMix = fields.Float("ReverbZoneMix", ReverbZoneMix);
    // The number is clamped before the cast so that it stays between 0 and 2: a stored 7 becomes 2
    // and a stored -1 becomes 0.
    RolloffMode = static_cast<Engine::AudioRolloffMode>(std::clamp(fields.Int("RolloffMode", int(RolloffMode)), 0, 2));
    UseCustomVolumeCurves = fields.Bool("UseCustomVolumeCurves", UseCustomVolumeCurves);
    UseCustomBlendCurves = fields.Bool("UseCustomBlendCurves", UseCustomBlendCurves);
    // A curve is replaced only when its field exists. It is read into a fresh object, so anyone
    // still sharing the old curve sees no change.
    if (fields.Has("VolumeCurve")) {
        Engine::AudioCurve curve;
        curve.Read(fields, "VolumeCurve");
        VolumeCurve = std::make_shared<Engine::AudioCurve>(std::move(curve));
    }
    if (fields.Has("BlendCurve")) {
        Engine::AudioCurve curve;
        curve.Read(fields, "BlendCurve");
        BlendCurve = std::make_shared<Engine::AudioCurve>(std::move(curve));
    }
    EnableAirAbsorption = fields.Bool("EnableAirAbsorption", EnableAirAbsorption);
    AirAbsorptionMinCutoff = fields.Float("AirAbsorptionMinCutoff", AirAbsorptionMinCutoff);
    AirAbsorptionMaxCutoff = fields.Float("AirAbsorptionMaxCutoff", AirAbsorptionMaxCutoff);
    MaxAirAbsorptionDistance = fields.Float("MaxAirAbsorptionDistance", MaxAirAbsorptionDistance);
    UseRoomOcclusion = fields.Bool("UseRoomOcclusion", UseRoomOcclusion);
    RoomOcclusionVolumeMultiplier = fields.Float("RoomOcclusionVolumeMultiplier", RoomOcclusionVolumeMultiplier);
}

}  // namespace KorvaneAudio
