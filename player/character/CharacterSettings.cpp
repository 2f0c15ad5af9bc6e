/*
 * Fills the avatar's tuning from authored fields and builds the lookup maps the getters read.
 * ReadFields takes the plain values first, then the lists, loading animation clips through the
 * AnimationWorld of the current runtime, and ends with OnAfterDeserialize, which derives the maps
 * by slot and by animation id. A bad slot name, animation id or clip path is reported through the
 * reader's Fail, on the field that holds it. Lists are emptied or replaced before they are filled,
 * so a second read does not add to the first.
 */
#include "player/character/CharacterSettings.h"

#include "platform/animation/AnimationWorld.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay {

namespace {

AmountRange ReadRange(const Engine::FieldReader& range) { return {range.Float("_min"), range.Float("_max")}; }

// Matches the authored name against the enum's member names, exactly and with case. Fail must not
// return, since no value follows it.
EquipmentSlot ReadSlot(const Engine::FieldReader& pair) {
    const std::string name = pair.String("_slot");
    for (const auto& member : Brask::EnumTraits<EquipmentSlot>::Members)
        if (member.name == name) return member.value;
    pair.Fail("_slot", "'" + name + "' is no EquipmentSlot");
}

// An empty path is a valid "no clip" and gives null. A clip that cannot be loaded is reported
// again on this field, so the message points to the authored entry and not just to the clip.
CharacterAnimation::Clip ReadClip(const Engine::FieldReader& fields, std::string_view field) {
    const std::string path = fields.String(field);
    if (path.empty()) return nullptr;
    try {
        return Engine::AnimationWorld::For(Engine::Runtime::Current()).LoadClip(path);
    } catch (const Engine::ContentError& error) {
        fields.Fail(field, error.what());
    }
}

std::vector<CharacterAnimationClipSettings> ReadClips(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<CharacterAnimationClipSettings> clips;
    for (size_t i = 0; i < fields.ArraySize(field); ++i) {
        const Engine::FieldReader entry = fields.Element(field, i);
        CharacterAnimationClipSettings clip;
        // An entry without an id counts as Walk; an id that is present but unknown fails the read.
        const std::string id = entry.String("_animationId", "Walk");
        if (!TryParseCharacterAnimationId(id, clip._animationId)) entry.Fail("_animationId", "'" + id + "' is no animation id");
        clip._clip = ReadClip(entry, "_clip");
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

void CharacterSettings::ReadFields(Engine::FieldReader& fields) {
    // The current value is handed in as the fallback, so a missing field keeps the default from
    // the class, for example a speed of 4.
    _movementSpeed = fields.Float("_movementSpeed", _movementSpeed);
    _inCombatMovementSpeed = fields.Float("_inCombatMovementSpeed", _inCombatMovementSpeed);
    _rotationSpeed = fields.Float("_rotationSpeed", _rotationSpeed);
    _acceleration = fields.Float("_acceleration", _acceleration);
    _inDoorMovementSpeedMultiplier = fields.Float("_inDoorMovementSpeedMultiplier", _inDoorMovementSpeedMultiplier);
    _inventoryInterruptTimeIntervalRange = ReadRange(fields.Child("_inventoryInterruptTimeIntervalRange"));
    _idleInterruptTimeIntervalRange = ReadRange(fields.Child("_idleInterruptTimeIntervalRange"));
    _shootThroughLayerMask = fields.Int("_shootThroughLayerMask", _shootThroughLayerMask);
    _defaultOutfit.clear();
    const size_t count = fields.ArraySize("_defaultOutfit");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader pair = fields.Element("_defaultOutfit", i);
        const Engine::FieldReader assets = pair.Child("_assets");
        _defaultOutfit.push_back({ReadSlot(pair), ModelAssets(assets.String("_mesh"), assets.String("_material"))});
    }
    _defaultAnimations = ReadClips(fields, "_defaultAnimations");
    _animationsOverrides.clear();
    for (size_t i = 0; i < fields.ArraySize("_animationsOverrides"); ++i) {
        const Engine::FieldReader entry = fields.Element("_animationsOverrides", i);
        StoryDependantAnimationsSettings range;
        ReadAsset(entry, "_startTask", range._startTask);
        ReadAsset(entry, "_endTask", range._endTask);
        range._clips = ReadClips(entry, "_clips");
        // An id listed twice in one override is an error here, while in the default list the first
        // entry quietly wins.
        for (const auto& clip : range._clips)
            if (!range._clipsDict.emplace(static_cast<int>(clip._animationId), clip._clip).second)
                entry.Fail("_clips", "an animation id is listed twice");
        _animationsOverrides.push_back(std::move(range));
    }
    _idleInterruptAnimations.clear();
    for (size_t i = 0; i < fields.ArraySize("_idleInterruptAnimations"); ++i) {
        const Engine::FieldReader entry = fields.Element("_idleInterruptAnimations", i);
        StoryDependantAnimationVariationsSettings range;
        ReadAsset(entry, "_startTask", range._startTask);
        ReadAsset(entry, "_endTask", range._endTask);
        for (const std::string& path : entry.Strings("_clipVariations")) {
            // Empty paths are dropped here, so an empty entry adds no null clip to the variations
            // a caller picks from.
            if (path.empty()) continue;
            try {
                range._clipVariations.push_back(Engine::AnimationWorld::For(Engine::Runtime::Current()).LoadClip(path));
            } catch (const Engine::ContentError& error) {
                entry.Fail("_clipVariations", error.what());
            }
        }
        _idleInterruptAnimations.push_back(std::move(range));
    }
    // Has to come last: the maps are copied from the lists read above.
    OnAfterDeserialize();
}

void CharacterSettings::OnAfterDeserialize() {
    _defaultAnimationsDict.clear();
    // emplace ignores a key that is already there, which is what lets the first entry of an id
    // win.
    for (const auto& clip : _defaultAnimations) _defaultAnimationsDict.emplace(static_cast<int>(clip._animationId), clip._clip);
    _defaultOutfitDict.clear();
    for (const SlotCharacterOutfitAssetsPair& pair : _defaultOutfit) _defaultOutfitDict.emplace(pair._slot, pair._assets);
}

// The pointer leads into the map and is good only until the next OnAfterDeserialize clears it.
const ModelAssets* CharacterSettings::GetDefaultOutfit(EquipmentSlot slot) const {
    auto it = _defaultOutfitDict.find(slot);
    return it == _defaultOutfitDict.end() ? nullptr : &it->second;
}

}  // namespace Tundralis::Gameplay
