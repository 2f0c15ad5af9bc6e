/*
 * Tracks the surface under its object and plays the matching footstep on request. Start picks the
 * default sound and then checks the surface, and Update repeats the check on a game-time interval.
 * A changed surface type goes to ChooseFootstep, which looks up its effect in the override table
 * if one is set, else in the authored one. PlayCurrentFootstep plays what was chosen last without
 * looking at the ground, so a step can lag behind a surface change until the next check. Trigger
 * types, surface tags and the sounds table are read here too.
 */
#include "audio/scene/DynamicFootstepsProcessor.h"

#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/scene/FootstepSoundsData.h"
#include "audio/scene/FootstepsSurfaceId.h"
#include "audio/scene/RaycastUtils.h"
#include "audio/scene/TriggerType.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/camera/Ray.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace KorvaneAudio {

namespace {

// Together these let the ray reach 1 below the position: for a position at height 0 it runs from 2
// down to -1.
constexpr float RayStartAbove = 2.0f;
constexpr float RayLength = 3.0f;

}  // namespace

void TriggerType::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    id = fields.String("id", id);
}

// Two nulls are the same, a null and a type are not. Separate objects match by id, but empty ids
// never match, so types authored without an id stay apart.
bool TriggerType::Same(const TriggerType* a, const TriggerType* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a == b || (!a->id.empty() && a->id == b->id);
}

void FootstepsSurfaceId::ReadFields(Engine::FieldReader& fields) {
    const std::string address = fields.String("TriggerType");
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    // A Type left null here is not an error: SurfaceOf then uses the table's default.
    if (address.empty() || catalogue == nullptr) return;
    _typeHandle = catalogue->LoadAsset<TriggerType>(address);
    if (_typeHandle.IsValid()) Type = _typeHandle.ResultAs<TriggerType>();
}

void FootstepSoundsData::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    ReadAsset(fields, "DefaultType", DefaultType);
    // Emptied first, so that a repeated read replaces the entries instead of adding to them.
    FootstepSounds.clear();
    const std::size_t count = fields.ArraySize("FootstepSounds");
    for (std::size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("FootstepSounds", i);
        FootstepSoundEntry sound;
        ReadAsset(entry, "TriggerType", sound.Type);
        ReadAsset(entry, "FootstepSoundEffect", sound.FootstepSoundEffect);
        FootstepSounds.push_back(sound);
    }
}

// The first entry with the same id wins. It may match and still give a null effect; ChooseFootstep
// stores that null, and the surface is then silent.
bool FootstepSoundsData::TryGetFootstepSounds(const TriggerType* triggerType, SoundEffect*& effect) const {
    effect = nullptr;
    if (triggerType == nullptr) return false;
    for (const FootstepSoundEntry& entry : FootstepSounds)
        if (entry.Type != nullptr && entry.Type->Id() == triggerType->Id()) {
            effect = entry.FootstepSoundEffect;
            return true;
        }
    return false;
}

void DynamicFootstepsProcessor::ReadFields(Engine::FieldReader& fields) {
    surfaceLayerMask = fields.Int("surfaceLayerMask", surfaceLayerMask);
    overlapShape = fields.Int("overlapShape", int(overlapShape)) == 1 ? OverlapShape::Capsule : OverlapShape::Sphere;
    overlapRadius = std::max(fields.Float("overlapRadius", overlapRadius), 0.001f);
    capsuleHeight = std::max(fields.Float("capsuleHeight", capsuleHeight), 0.001f);
    checkInterval = fields.Float("checkInterval", checkInterval);
    const std::string address = fields.String("footstepSoundsData");
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (address.empty() || catalogue == nullptr) return;
    _dataHandle = catalogue->LoadAsset<FootstepSoundsData>(address);
    if (_dataHandle.IsValid()) footstepSoundsData = _dataHandle.ResultAs<FootstepSoundsData>();
}

// An override replaces the authored table as a whole: a type it lacks is not looked up in the
// authored one.
const FootstepSoundsData* DynamicFootstepsProcessor::ActiveData() const {
    return _overrideData != nullptr ? _overrideData : footstepSoundsData;
}

void DynamicFootstepsProcessor::ChooseFootstep(const TriggerType* type) {
    const FootstepSoundsData* data = ActiveData();
    SoundEffect* effect = nullptr;
    // A type without an entry keeps the previous effect, so unknown ground goes on sounding like
    // the last known surface.
    if (data != nullptr && data->TryGetFootstepSounds(type, effect)) _currentFootstep = effect;
}

void DynamicFootstepsProcessor::Start() {
    _capsuleScratch.reserve(32);
    // The default goes first so that there is a sound to keep if the check below finds no type, or
    // one without an entry.
    if (const FootstepSoundsData* data = ActiveData()) ChooseFootstep(data->DefaultType);
    CheckSurface();
    _nextCheckTime = Engine::Time::ScaledTime() + checkInterval;
}

void DynamicFootstepsProcessor::Update() {
    if (Engine::Time::ScaledTime() < _nextCheckTime) return;
    CheckSurface();
    _nextCheckTime = Engine::Time::ScaledTime() + checkInterval;
}

const TriggerType* DynamicFootstepsProcessor::SurfaceOf(Engine::Collider& collider) {
    CachedTag* cached = _tags.Find(&collider);
    // The address alone is not enough, as a later collider can reuse it; the stored reference must
    // still yield this one.
    if (cached == nullptr || cached->collider.Get() != &collider) {
        CachedTag& entry = _tags[&collider];
        entry.collider = &collider;
        entry.tag = collider.GetComponent<FootstepsSurfaceId>();
        cached = &entry;
    }
    const FootstepsSurfaceId* tag = cached->tag.Get();
    // Only the tag is cached. Its type and the default are read at each call, so an override's own
    // default applies without clearing the cache.
    if (tag != nullptr && tag->Type != nullptr) return tag->Type;
    const FootstepSoundsData* data = ActiveData();
    return data != nullptr ? data->DefaultType : nullptr;
}

void DynamicFootstepsProcessor::CheckSurface() {
    const glm::vec3 position = GetTransform()->GetPosition();
    const int count = OverlapDetector::Overlap(overlapShape, position, overlapRadius, capsuleHeight, surfaceLayerMask,
                                               _colliders, _capsuleScratch);
    Engine::Collider* surface = OverlapDetector::Nearest(position, _colliders, count);
    // The ray is used only when the shape touches nothing, for example when the object is slightly
    // off the ground. Starting above the position lets it also meet ground that lies somewhat
    // higher.
    if (surface == nullptr) {
        Engine::RaycastHit hit;
        if (RaycastUtils::TryPerformRaycast(position + glm::vec3(0.0f, RayStartAbove, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f),
                                            hit, RayLength, surfaceLayerMask))
            surface = hit.GetCollider();
    }
    const FootstepSoundsData* data = ActiveData();
    const TriggerType* type = surface != nullptr ? SurfaceOf(*surface) : (data != nullptr ? data->DefaultType : nullptr);
    // An unchanged type needs no new lookup. A change of table alone is therefore not noticed
    // here, which is why the two override methods call ChooseFootstep themselves.
    if (TriggerType::Same(type, _currentTriggerType)) return;
    _currentTriggerType = type;
    ChooseFootstep(type);
}

void DynamicFootstepsProcessor::SetFootstepSoundsOverride(Engine::ScriptableObject* footstepSounds) {
    // Null or an object of another type comes out of the cast as null, which has the same effect
    // as clearing the override.
    _overrideData = dynamic_cast<FootstepSoundsData*>(footstepSounds);
    if (_currentTriggerType != nullptr) ChooseFootstep(_currentTriggerType);
}

void DynamicFootstepsProcessor::ClearFootstepSoundsOverride() {
    _overrideData = nullptr;
    // Chooses again at once, since the check would see the same surface and keep the override's
    // sound.
    if (_currentTriggerType != nullptr) ChooseFootstep(_currentTriggerType);
}

void DynamicFootstepsProcessor::PlayCurrentFootstep() {
    IAudioPlayback* playback = Audio::Playback();
    // No playback module, nothing chosen yet or an entry without an effect all end in silence.
    if (playback != nullptr && _currentFootstep != nullptr)
        playback->Play(SoundPlayRequest::Create3D(_currentFootstep, GetTransform()));
}

}  // namespace KorvaneAudio
