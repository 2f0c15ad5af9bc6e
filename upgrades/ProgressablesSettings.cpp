/*
 * Builds the progressables' designer data from serialized fields and answers lookups by id, level
 * or category. ReadFields creates each entry through the global type registry from its type name,
 * so the entry classes must be registered before settings are read. SetProgressables then takes
 * ownership of the list and builds an id index of plain pointers into it. The getters by id go
 * through Get and fall back to null or an empty string when nothing matches.
 */
#include "upgrades/ProgressablesSettings.h"

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "scavenges/NpcSettings.h"
#include "tasks/core/EnumFields.h"

namespace Tundralis {

void ProgressablesSettings::ReadFields(Engine::FieldReader& fields) {
    std::vector<std::unique_ptr<ProgressableSettings>> list;
    for (size_t i = 0, n = fields.ArraySize("_progressablesSettings"); i < n; ++i) {
        const Engine::FieldReader element = fields.Element("_progressablesSettings", i);
        const std::string type = element.String("$type");
        std::unique_ptr<ProgressableSettings> settings;
        try {
            settings = Engine::TypeRegistry::Global().Create<ProgressableSettings>(type);
        } catch (const Engine::TypeError& error) {
            // The message carries the entry's index, for example _progressablesSettings[3], so the
            // failing type can be found in the data.
            fields.Fail("_progressablesSettings[" + std::to_string(i) + "]", error.what());
        }
        // The type name sits on the element itself, while the entry's own values are one level
        // down under "fields".
        const Engine::FieldReader own = element.Child("fields");
        settings->ReadFields(own);
        // NPC entries also refer to another asset, which is read here and handed over through a
        // setter. The cast gives null for the other kinds, which skip this step.
        if (auto* npcKind = dynamic_cast<NPCProgressableSettings*>(settings.get())) {
            NpcSettings* npc = nullptr;
            ReadAsset(own, "_npcSettings", npc);
            npcKind->SetNpcSettings(npc);
        }
        list.push_back(std::move(settings));
    }
    _viewData.clear();
    for (size_t i = 0, n = fields.ArraySize("_viewData"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_viewData", i);
        const auto category = Gameplay::Tasks::EnumFields::Read(entry, "Category", ProgressableCategory::None);
        // insert keeps the first entry of a category listed twice, without a log line.
        _viewData.insert({category, {entry.String("HeaderBackground"), entry.ColorValue("AccentColor")}});
    }
    // Handed over only after the whole list has been read.
    SetProgressables(std::move(list));
}

void ProgressablesSettings::SetProgressables(std::vector<std::unique_ptr<ProgressableSettings>> progressables) {
    _progressablesSettings = std::move(progressables);
    // The assignment above destroyed the old entries, so the pointers still in the index must go
    // before anything looks them up.
    _progressablesDict.clear();
    for (const auto& settings : _progressablesSettings) {
        // Runs for every entry, including a repeated id. Such a repeat stays in the owned list,
        // and so in All(), but Get never returns it.
        settings->AfterLoad();
        if (!_progressablesDict.insert(settings->Id(), settings.get()).second)
            Brask::BraskLogger::LogError("Progressables settings list " + ProgressableIdName(settings->Id()) +
                                         " twice; the first is kept");
    }
}

const ProgressableSettings* ProgressablesSettings::Get(ProgressableId id) const {
    auto found = _progressablesDict.find(id);
    return found == _progressablesDict.end() ? nullptr : found->second;
}

std::string ProgressablesSettings::ProgressableIcon(ProgressableId id) const {
    const ProgressableSettings* settings = Get(id);
    return settings != nullptr ? settings->Icon() : std::string();
}

std::string ProgressablesSettings::ProgressableTitle(ProgressableId id) const {
    const ProgressableSettings* settings = Get(id);
    return settings != nullptr ? settings->Title() : std::string();
}

std::string ProgressablesSettings::NpcProgressableName(ProgressableId id) const {
    // A dynamic_cast of null gives null, so an unknown id and a progressable that is not an NPC
    // both end in the empty name.
    const auto* npc = dynamic_cast<const NPCProgressableSettings*>(Get(id));
    return npc != nullptr ? npc->NpcProgressableName() : std::string();
}

std::string ProgressablesSettings::ProgressableUpgradeViewIcon(ProgressableId id) const {
    const ProgressableSettings* settings = Get(id);
    return settings != nullptr ? settings->IconForProgressableUpgradeView() : std::string();
}

const std::vector<ItemTypeAmountPair>* ProgressablesSettings::GetUpgradeForLevel(ProgressableId id, int level) const {
    const ProgressableSettings* progressable = Get(id);
    const ProgressableUpgradeSettings* upgrade =
        progressable != nullptr ? progressable->GetUpgradeForLevel(level) : nullptr;
    // Points into the owned settings entry, so it is valid only until SetProgressables replaces
    // the list.
    return upgrade != nullptr ? &upgrade->_requiredItems : nullptr;
}

const ProgressablesSettings::ViewData* ProgressablesSettings::GetViewData(ProgressableCategory category) const {
    auto found = _viewData.find(category);
    return found == _viewData.end() ? nullptr : &found->second;
}

}  // namespace Tundralis
