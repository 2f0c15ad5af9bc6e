/*
 * Loads stinger cues and plays them under a concurrency limit, a global cooldown and a cooldown
 * per cue id. PlayStinger checks the cooldowns, makes room if needed, starts the sound and records
 * its voice handle; Update then counts the cooldowns down and drops entries whose handle is no
 * longer valid. The active list stays in starting order, so its last entry supplies the current
 * id.
 */
#include "audio/music/StingerPlayer.h"

#include <algorithm>
#include <cmath>

#include "audio/core/Audio.h"
#include "audio/music/StingerCue.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"

namespace KorvaneAudio {

void StingerCue::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    CueId = fields.String("CueId", CueId);
    // The asset key is "SoundEffect" although the field it fills is Sound.
    ReadAsset(fields, "SoundEffect", Sound);
    Priority = fields.Int("Priority", Priority);
    PerCueCooldown = fields.Float("PerCueCooldown", PerCueCooldown);
    GlobalCooldown = fields.Float("GlobalCooldown", GlobalCooldown);
}

void StingerPlayer::ReadFields(Engine::FieldReader& fields) {
    maxConcurrentStingers = fields.Int("maxConcurrentStingers", maxConcurrentStingers);
}

void StingerPlayer::InitModule() {
    // The clamp keeps a zero or negative setting from becoming a huge size_t. It bounds just the
    // reservation: a setting of 200 reserves 64 slots, yet PlayStinger still allows 200.
    _activeStingers.reserve(std::size_t(std::clamp(maxConcurrentStingers, 1, 64)));
    _perCueCooldowns.reserve(16);
}

StingerPlayer::Cooldown* StingerPlayer::FindCooldown(const std::string& cueId) {
    for (Cooldown& cooldown : _perCueCooldowns)
        if (cooldown.cueId == cueId) return &cooldown;
    return nullptr;
}

void StingerPlayer::PlayStinger(StingerCue* cue, float volumeMultiplier) {
    // Ruling out limits below 1 here also keeps the size_t cast further down from wrapping.
    if (cue == nullptr || cue->Sound == nullptr || maxConcurrentStingers < 1 || _globalCooldownTimer > 0.0f) return;
    // A cue without an id has no cooldown of its own and is held back by the global one alone.
    if (!cue->CueId.empty())
        if (const Cooldown* cooldown = FindCooldown(cue->CueId); cooldown != nullptr && cooldown->remaining > 0.0f)
            return;
    // Looked up on first use and then kept until DestroyModule clears it.
    if (_playback == nullptr) _playback = Audio::Playback();
    if (_playback == nullptr) return;
    if (_activeStingers.size() >= std::size_t(maxConcurrentStingers)) {
        // The list size stands for "no victim yet". With priorities {3, 1} playing and a limit of
        // 2, a cue of priority 2 stops the second entry; a cue of priority 1 finds none.
        std::size_t victim = _activeStingers.size();
        for (std::size_t i = 0; i < _activeStingers.size(); ++i) {
            const int priority = _activeStingers[i].priority;
            if (priority >= cue->Priority) continue;
            if (victim == _activeStingers.size() || priority < _activeStingers[victim].priority) victim = i;
        }
        if (victim == _activeStingers.size()) return;  // nothing below it: dropped
        StopAt(victim, 0.0f);
    }
    const VoiceHandle handle = _playback->PlaySound(SoundPlayRequest::Create2D(cue->Sound).WithVolume(volumeMultiplier));
    // Cooldowns start below this point, so a sound that did not start blocks nothing.
    if (!handle.IsValid()) return;
    _activeStingers.push_back(ActiveStinger{cue->CueId, cue->Priority, handle});
    SetWantsUpdate(true);  // its end and the cooldowns are counted per frame
    _currentStingerId = cue->CueId;
    // With the default 1 and 5 seconds, another cue may play after one second and this one after
    // five.
    _globalCooldownTimer = std::max(cue->GlobalCooldown, 0.0f);
    if (cue->CueId.empty()) return;
    Cooldown* cooldown = FindCooldown(cue->CueId);
    if (cue->PerCueCooldown > 0.0f) {
        if (cooldown != nullptr) cooldown->remaining = cue->PerCueCooldown;
        else _perCueCooldowns.push_back(Cooldown{cue->CueId, cue->PerCueCooldown});
    } else if (cooldown != nullptr) {
        *cooldown = std::move(_perCueCooldowns.back());
        _perCueCooldowns.pop_back();
    }
}

void StingerPlayer::RefreshCurrentId() {
    if (_activeStingers.empty()) _currentStingerId.clear();
    else _currentStingerId = _activeStingers.back().cueId;
}

// Erasing in place, not swapping with the last, keeps the starting order that RefreshCurrentId and
// the choice of victim rely on.
void StingerPlayer::StopAt(std::size_t index, float fade) {
    if (index >= _activeStingers.size()) return;
    if (_playback != nullptr) _playback->StopSound(_activeStingers[index].handle, fade);
    _activeStingers.erase(_activeStingers.begin() + std::ptrdiff_t(index));
    RefreshCurrentId();
}

// The list empties at once, so IsPlaying is false even while voices fade. Cooldowns keep running.
void StingerPlayer::StopAll(float fade) {
    if (_playback != nullptr)
        for (std::size_t i = _activeStingers.size(); i-- > 0;) _playback->StopSound(_activeStingers[i].handle, fade);
    _activeStingers.clear();
    _currentStingerId.clear();
}

void StingerPlayer::StopCurrentStinger(float fadeOut) {
    // A NaN, infinite or negative fade becomes 0.
    StopAll(std::isfinite(fadeOut) && fadeOut > 0.0f ? fadeOut : 0.0f);
}

void StingerPlayer::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    if (_globalCooldownTimer > 0.0f) _globalCooldownTimer = std::max(_globalCooldownTimer - dt, 0.0f);
    // Walking backwards lets an expired entry be overwritten by the last one, which has already
    // been counted down this frame.
    for (std::size_t i = _perCueCooldowns.size(); i-- > 0;) {
        Cooldown& cooldown = _perCueCooldowns[i];
        cooldown.remaining -= dt;
        if (cooldown.remaining > 0.0f) continue;
        if (i + 1 != _perCueCooldowns.size()) cooldown = std::move(_perCueCooldowns.back());
        _perCueCooldowns.pop_back();
    }
    // Order matters in this list, so ended stingers are erased in place.
    for (std::size_t i = _activeStingers.size(); i-- > 0;)
        if (!_activeStingers[i].handle.IsValid()) _activeStingers.erase(_activeStingers.begin() + std::ptrdiff_t(i));
    if (_activeStingers.empty()) {
        if (!_currentStingerId.empty()) _currentStingerId.clear();
    } else if (_currentStingerId != _activeStingers.back().cueId) {
        _currentStingerId = _activeStingers.back().cueId;
    }
    // Nothing playing and nothing cooling down: only a new stinger brings work.
    SetWantsUpdate(!_activeStingers.empty() || !_perCueCooldowns.empty() || _globalCooldownTimer > 0.0f);
}

void StingerPlayer::DestroyModule() {
    // Must come before _playback is cleared, or the voices would not be told to stop.
    StopAll(0.0f);
    _perCueCooldowns.clear();
    _playback = nullptr;
    _globalCooldownTimer = 0.0f;
    AudioModuleBase::DestroyModule();
}

}  // namespace KorvaneAudio
