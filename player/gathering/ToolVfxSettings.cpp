/*
 * Reads the particle effect settings of a tool kind and picks the effect for a request. Reading
 * goes down from the tool to the hand, the boost state, and a default with skin overrides; a
 * lookup takes the same path. A child object that is absent leaves its defaults, so a lookup may
 * answer an effect without a template.
 */
#include "player/gathering/ToolVfxSettings.h"

#include "framework/TextFormat.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Template.h"

namespace Tundralis::Gameplay {

namespace {
// Name returns a reference, so its empty answer must be a string that outlives the call.
const std::string NoName;
}  // namespace

const std::string& ToolVisualEffectData::Name() const { return Template != nullptr ? Template->GetName() : NoName; }

ToolVisualEffectData ToolVisualEffectData::Read(const Engine::FieldReader& fields) {
    ToolVisualEffectData data;
    data.Template = fields.TemplateRef("_template");
    data.PositionOffset = fields.Vec3("_positionOffset");
    return data;
}

ToolVisualEffectSettings ToolVisualEffectSettings::Read(const Engine::FieldReader& fields) {
    ToolVisualEffectSettings settings;
    if (fields.Has("_defaultData")) settings._defaultData = ToolVisualEffectData::Read(fields.Child("_defaultData"));
    const size_t count = fields.ArraySize("_skinOverrides");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_skinOverrides", i);
        ToolSkinVisualEffectSettings skin;
        // Entries that fall back to Undefined share one id, so two of them count as a repeated
        // skin.
        skin.SkinId = EnumField::Read(entry, "_skinId", ItemId::Undefined);
        if (entry.Has("_data")) skin.Data = ToolVisualEffectData::Read(entry.Child("_data"));
        settings._skinOverrides.push_back(skin);
    }
    // Comes after the loop because the dictionary stores positions in the finished list.
    settings.Rebuild(fields);
    return settings;
}

void ToolVisualEffectSettings::Rebuild(const Engine::FieldReader& fields) {
    _skinOverridesDict.clear();
    for (size_t i = 0; i < _skinOverrides.size(); ++i)
        if (!_skinOverridesDict.insert(_skinOverrides[i].SkinId, i).second)
            fields.Fail("_skinOverrides", Brask::TextFormat::Format("skin {0} is listed twice",
                                                                    ItemIdText(_skinOverrides[i].SkinId)));
}

// An override wins even when its `_data` was absent, which gives an empty effect and not the
// default. The reference points into these settings and is valid only as long as they are.
const ToolVisualEffectData& ToolVisualEffectSettings::Get(ItemId skinId) const {
    auto it = _skinOverridesDict.find(skinId);
    return it == _skinOverridesDict.end() ? _defaultData : _skinOverrides[it->second].Data;
}

ToolStateVisualEffectSettings ToolStateVisualEffectSettings::Read(const Engine::FieldReader& fields) {
    ToolStateVisualEffectSettings settings;
    if (fields.Has("_regular")) settings.Regular = ToolVisualEffectSettings::Read(fields.Child("_regular"));
    if (fields.Has("_boosted")) settings.Boosted = ToolVisualEffectSettings::Read(fields.Child("_boosted"));
    return settings;
}

ToolVfxSettings ToolVfxSettings::Read(const Engine::FieldReader& fields) {
    ToolVfxSettings settings;
    settings.ToolType = EnumField::Read(fields, "_toolType", GatheringToolType::Undefined);
    if (fields.Has("_primary")) settings.Primary = ToolStateVisualEffectSettings::Read(fields.Child("_primary"));
    if (fields.Has("_secondary")) settings.Secondary = ToolStateVisualEffectSettings::Read(fields.Child("_secondary"));
    settings.ShouldAutoDisableSecondary = fields.Bool("_shouldAutoDisableSecondary");
    return settings;
}

const ToolVisualEffectData& ToolVfxSettings::Get(bool isPrimary, bool isBoosted, ItemId skinId) const {
    const ToolStateVisualEffectSettings& state = isPrimary ? Primary : Secondary;
    // A boosted request does not fall back to the regular effect: a secondary, boosted one reads
    // Secondary.Boosted alone, with that set's own default for unlisted skins.
    return (isBoosted ? state.Boosted : state.Regular).Get(skinId);
}

}  // namespace Tundralis::Gameplay
