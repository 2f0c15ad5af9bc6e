/*
 * Reads the effect lists from an asset's fields and answers lookups by effect type, tool or item.
 * The entries stay in vectors and each map holds only an index into its vector, so the maps must
 * be rebuilt after a vector changes; ReadFields and both setters end with that step. The getters
 * return pointers into the vectors or to the default members, so a pointer kept across another
 * read or setter call can dangle.
 */
#include "world/effects/VisualEffectsSettings.h"

#include "framework/EnumTraits.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"

namespace Tundralis::Gameplay {

namespace {

// A static string, because Name() returns a reference and needs something that outlives the call
// when there is no template.
const std::string& EmptyName() {
    static const std::string empty;  // shared, never changed
    return empty;
}

}  // namespace

const std::string& VisualEffectSettings::Name() const {
    return Template != nullptr ? Template->GetName() : EmptyName();
}

void VisualEffectsSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    // Cleared first so that reading again replaces the entries instead of adding to them.
    _visualEffects.clear();
    for (size_t i = 0; i < fields.ArraySize("_visualEffects"); ++i) {
        const Engine::FieldReader entry = fields.Element("_visualEffects", i);
        VisualEffectSettings settings;
        settings.EffectType = EnumField::Read(entry, "_effectType", VisualEffectType::None);
        settings.Template = entry.TemplateRef("_template");
        settings.LifeTime = entry.Float("_lifeTime", 1.0f);
        settings.Delay = entry.Float("_delay", 0.0f);
        settings.Offset = entry.Vec3("_offset");
        settings.SecondaryOffset = entry.Vec3("_secondaryOffset");
        settings.PrewarmCount = entry.Int("_prewarmCount", 5);
        // Only entries already stored are compared, and the new one is pushed afterwards, so an
        // entry never matches itself.
        for (const VisualEffectSettings& earlier : _visualEffects)
            if (earlier.EffectType == settings.EffectType)
                fields.Fail("_visualEffects", "the effect type " + std::string(Brask::EnumName(settings.EffectType)) +
                                                  " is listed twice");
        _visualEffects.push_back(settings);
    }
    _toolVisualEffects.clear();
    for (size_t i = 0; i < fields.ArraySize("_toolVisualEffects"); ++i) {
        ToolVfxSettings tool = ToolVfxSettings::Read(fields.Element("_toolVisualEffects", i));
        for (const ToolVfxSettings& earlier : _toolVisualEffects)
            if (earlier.ToolType == tool.ToolType)
                fields.Fail("_toolVisualEffects", "a tool type is listed twice");
        _toolVisualEffects.push_back(std::move(tool));
    }
    // Reads one item list into the given vector; the hit and destroy lists share it and so follow
    // the same duplicate rule, each list on its own.
    auto readPairs = [&fields](const char* name, std::vector<ItemEffectPair>& pairs) {
        pairs.clear();
        for (size_t i = 0; i < fields.ArraySize(name); ++i) {
            const Engine::FieldReader entry = fields.Element(name, i);
            ItemEffectPair pair;
            pair.Item = EnumField::Read(entry, "_itemId", ItemId::Undefined);
            pair.Settings = DestructibleVfxSettings::Read(entry.Child("_vfxSettings"));
            for (const ItemEffectPair& earlier : pairs)
                if (earlier.Item == pair.Item) fields.Fail(name, "an item is listed twice");
            pairs.push_back(pair);
        }
    };
    readPairs("_hitVfx", _hitVfx);
    readPairs("_destroyVfx", _destroyVfx);
    _snowHitVfx = DestructibleVfxSettings::Read(fields.Child("_snowHitVfx"));
    _snowDestroyVfx = DestructibleVfxSettings::Read(fields.Child("_snowDestroyVfx"));
    _defaultHitVfx = DestructibleVfxSettings::Read(fields.Child("_defaultHitVfx"));
    _defaultDestroyVfx = DestructibleVfxSettings::Read(fields.Child("_defaultDestroyVfx"));
    RebuildLookups();
}

void VisualEffectsSettings::SetEffects(std::vector<VisualEffectSettings> effects) {
    _visualEffects = std::move(effects);
    RebuildLookups();
}

void VisualEffectsSettings::SetToolEffects(std::vector<ToolVfxSettings> effects) {
    _toolVisualEffects = std::move(effects);
    RebuildLookups();
}

// Rebuilds all four maps from the vectors. emplace keeps the first index when a key repeats, which
// matters for the setters since they don't check for duplicates: one type at indices 0 and 3
// resolves to 0.
void VisualEffectsSettings::RebuildLookups() {
    _settingsByEffectType.clear();
    for (size_t i = 0; i < _visualEffects.size(); ++i) _settingsByEffectType.emplace(_visualEffects[i].EffectType, i);
    _toolVfxDict.clear();
    for (size_t i = 0; i < _toolVisualEffects.size(); ++i) _toolVfxDict.emplace(_toolVisualEffects[i].ToolType, i);
    _hitVfxDict.clear();
    for (size_t i = 0; i < _hitVfx.size(); ++i) _hitVfxDict.emplace(_hitVfx[i].Item, i);
    _destroyVfxDict.clear();
    for (size_t i = 0; i < _destroyVfx.size(); ++i) _destroyVfxDict.emplace(_destroyVfx[i].Item, i);
}

// A miss logs an error, and HasEffect comes through here too, so merely asking about a missing
// type also logs. A type without an enum name is logged as its number.
const VisualEffectSettings* VisualEffectsSettings::Get(VisualEffectType type) const {
    auto found = _settingsByEffectType.find(type);
    if (found == _settingsByEffectType.end()) {
        const std::string_view name = Brask::EnumName(type);
        Engine::Log::Error("No effect for " +
                           (name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name)));
        return nullptr;
    }
    return &_visualEffects[found->second];
}

const ToolVfxSettings* VisualEffectsSettings::GetToolVfx(GatheringToolType tool) const {
    auto found = _toolVfxDict.find(tool);
    return found == _toolVfxDict.end() ? nullptr : &_toolVisualEffects[found->second];
}

// A listed item gives its own settings even if they have no template; only an unlisted item falls
// back to the default, and Authored turns a default without a template into null.
const DestructibleVfxSettings* VisualEffectsSettings::GetHitVfx(ItemId item) const {
    auto found = _hitVfxDict.find(item);
    return found != _hitVfxDict.end() ? &_hitVfx[found->second].Settings : Authored(_defaultHitVfx);
}

const DestructibleVfxSettings* VisualEffectsSettings::GetDestroyVfx(ItemId item) const {
    auto found = _destroyVfxDict.find(item);
    return found != _destroyVfxDict.end() ? &_destroyVfx[found->second].Settings : Authored(_defaultDestroyVfx);
}

// Here the template decides, unlike the item lookups: snow settings without one count as not
// authored and the default hit effect is tried, which may itself give null.
const DestructibleVfxSettings* VisualEffectsSettings::GetSnowHitVfx() const {
    return _snowHitVfx.Template != nullptr ? &_snowHitVfx : Authored(_defaultHitVfx);
}

const DestructibleVfxSettings* VisualEffectsSettings::GetSnowDestroyVfx() const {
    return _snowDestroyVfx.Template != nullptr ? &_snowDestroyVfx : Authored(_defaultDestroyVfx);
}

}  // namespace Tundralis::Gameplay
