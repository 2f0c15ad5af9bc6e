/*
 * Fills a sound effect from its asset fields and turns its play and stop calls into calls on the
 * playback module. Plays are packed into a SoundPlayRequest, while a stop goes directly to one of
 * two fade-out operations. The module is fetched anew on each call, so an effect keeps no pointer
 * to it and can be loaded before it exists.
 */
#include "audio/playback/SoundEffect.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/PolyGroup.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/playback/SoundSettings3D.h"

namespace KorvaneAudio {

namespace {

// An enumeration field may be written as its number or its name.
template <typename E, size_t N>
E ReadEnum(const Engine::FieldReader& fields, std::string_view field, E fallback,
           const std::string_view (&names)[N]) {
    const nlohmann::json* raw = fields.Raw(field);
    if (raw == nullptr) return fallback;
    if (raw->is_number_integer()) {
        const int value = raw->get<int>();
        // The length of the name table is also the bound for numbers. With the two ModeNames, 1
        // gives RandomButNoRepeat, while 2 fails the test and drops through to Fail.
        if (value >= 0 && value < int(N)) return static_cast<E>(value);
    } else if (raw->is_string()) {
        const std::string text = raw->get<std::string>();
        // Names must match exactly, case included: "random" is not found and ends in Fail.
        for (size_t i = 0; i < N; ++i)
            if (names[i] == text) return static_cast<E>(i);
    }
    // An unknown name, a number out of range or any other JSON type ends here. No return follows,
    // so this relies on Fail not returning.
    fields.Fail(field, "not a value of the field's enumeration");
}

// The position in each table is cast straight to the enumeration, so the order must follow the
// enumerators' values: "PerContext" is at index 2 because InstanceLimitMode::PerContext is 2.
constexpr std::string_view ModeNames[] = {"Random", "RandomButNoRepeat"};
constexpr std::string_view LimitModeNames[] = {"Global", "PerTransform", "PerContext", "PerVector3"};
constexpr std::string_view StealNames[] = {"NeverSteal", "High", "Medium", "Low"};

}  // namespace

// The quoted names are the keys in the asset data. A member can be renamed freely, but changing a
// string cuts existing assets off from their stored value.
void SoundEffect::ReadFields(Engine::FieldReader& fields) {
    Enabled = fields.Bool("Enabled", Enabled);
    AutoPauseWhenTimeScaleZero = fields.Bool("AutoPauseWhenTimeScaleZero", AutoPauseWhenTimeScaleZero);
    Spatialize = fields.Bool("Spatialize", Spatialize);
    Loop = fields.Bool("Loop", Loop);
    EnableFadeIn = fields.Bool("EnableFadeIn", EnableFadeIn);
    FadeInDuration = fields.Float("FadeInDuration", FadeInDuration);
    EnableFadeOut = fields.Bool("EnableFadeOut", EnableFadeOut);
    FadeOutDuration = fields.Float("FadeOutDuration", FadeOutDuration);
    ReadAsset(fields, "MixerRouting", MixerRouting);
    MixerGroupPath = fields.String("MixerGroupPath", MixerGroupPath);
    Volume = fields.Float("Volume", Volume);
    MinimumTimeBetweenCalls = fields.Float("MinimumTimeBetweenCalls", MinimumTimeBetweenCalls);
    MaxConcurrentSounds = fields.Int("MaxConcurrentSounds", MaxConcurrentSounds);
    ReadAsset(fields, "PolyGroup", PolyGroup);
    PlayMode = ReadEnum(fields, "PlayMode", PlayMode, ModeNames);
    ReadAssets(fields, "Clips", Clips);
    PitchRange = fields.Bool("PitchRange", PitchRange);
    Pitch = fields.Float("Pitch", Pitch);
    PitchSlider = fields.Vec2("PitchSlider", PitchSlider);
    PlayDelayed = fields.Bool("PlayDelayed", PlayDelayed);
    PlayDelayedSlider = fields.Vec2("PlayDelayedSlider", PlayDelayedSlider);
    Priority = fields.Int("Priority", Priority);
    StealPriority = ReadEnum(fields, "StealPriority", StealPriority, StealNames);
    ReadAsset(fields, "SoundSettings3D", SoundSettings3D);
    LimitMode = ReadEnum(fields, "LimitMode", LimitMode, LimitModeNames);
    IgnoreDistanceCheck = fields.Bool("IgnoreDistanceCheck", IgnoreDistanceCheck);
    IgnoreListenerPause = fields.Bool("IgnoreListenerPause", IgnoreListenerPause);
    IgnoreReverbZone = fields.Bool("IgnoreReverbZone", IgnoreReverbZone);
    VirtualizeMaxDistance = fields.Float("VirtualizeMaxDistance", VirtualizeMaxDistance);
    VirtualizeFadeOut = fields.Float("VirtualizeFadeOut", VirtualizeFadeOut);
    PromoteFadeIn = fields.Float("PromoteFadeIn", PromoteFadeIn);
    VirtualizeHysteresis = fields.Float("VirtualizeHysteresis", VirtualizeHysteresis);
    QueueThisSound = fields.Bool("QueueThisSound", QueueThisSound);
    MinimumTimeBetweenQueuedSoundsOfThisType =
        fields.Float("MinimumTimeBetweenQueuedSoundsOfThisType", MinimumTimeBetweenQueuedSoundsOfThisType);
    MaxQueueSize = fields.Float("MaxQueueSize", MaxQueueSize);
    const size_t extras = fields.ArraySize("ExtraSoundEffectsEntries");
    // Rebuilds the list instead of adding to it, so reading twice leaves no stale entries. The
    // fresh default entries also supply the fallbacks read in the loop.
    ExtraSoundEffectsEntries.assign(extras, ExtraSoundEffectEntry{});
    for (size_t i = 0; i < extras; ++i) {
        const Engine::FieldReader entry = fields.Element("ExtraSoundEffectsEntries", i);
        ExtraSoundEffectEntry& target = ExtraSoundEffectsEntries[i];
        ReadAsset(entry, "SoundEffect", target.SoundEffect);
        target.VolumeMultiplier = entry.Float("VolumeMultiplier", target.VolumeMultiplier);
        target.PitchMultiplier = entry.Float("PitchMultiplier", target.PitchMultiplier);
        target.DelayPlayCall = entry.Float("DelayPlayCall", target.DelayPlayCall);
    }
}

int SoundEffect::QueueLength() const {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(MaxQueueSize);
    // Converting NaN or infinity to int is undefined, so those become 1 before any cast. The max
    // lifts small and negative sizes: 0.4 rounds to 0 and yields 1.
    return std::max(1, std::isfinite(rounded) ? static_cast<int>(rounded) : 1);
}

void SoundEffect::Play2D(SoundContext context, Engine::Transform* owner, float volumeMultiplier,
                         float pitchMultiplier) {
    // Tested before anything else because the request below carries this effect into the playback
    // module.
    if (IsMarkedForDestroy()) return;
    IAudioPlayback* playback = Audio::Playback();
    if (playback == nullptr) return;
    // The returned source is dropped, so a caller that needs a hold on this one sound has to use
    // IAudioPlayback::PlaySound and keep its handle.
    playback->Play(SoundPlayRequest::Create2D(this)
                       .WithContext(context)
                       .WithOwner(owner)
                       .WithVolume(volumeMultiplier)
                       .WithPitch(pitchMultiplier));
}

void SoundEffect::Play3D(Engine::Transform* sourceTransform, Engine::Transform* owner, float volumeMultiplier,
                         float pitchMultiplier) {
    if (IsMarkedForDestroy()) return;
    IAudioPlayback* playback = Audio::Playback();
    if (playback == nullptr) return;
    // No context is set on this route, unlike Play2D, which matters for effects whose LimitMode is
    // PerContext. A null sourceTransform is not caught here but passed on in the request.
    playback->Play(SoundPlayRequest::Create3D(this, sourceTransform)
                       .WithOwner(owner)
                       .WithVolume(volumeMultiplier)
                       .WithPitch(pitchMultiplier));
}

// Unlike the plays, this does not test IsMarkedForDestroy, so the call still goes through for an
// effect already marked.
void SoundEffect::Stop(float fadeTime, Engine::Transform* owner) {
    IAudioPlayback* playback = Audio::Playback();
    if (playback == nullptr) return;
    // A null owner widens the stop to the effect's sounds whoever owns them.
    if (owner != nullptr) playback->FadeoutStopAllEffectForOwner(this, owner, fadeTime);
    else playback->FadeOutAndStop(this, fadeTime);
}

}  // namespace KorvaneAudio
