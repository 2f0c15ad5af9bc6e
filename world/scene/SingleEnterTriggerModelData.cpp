#include "world/scene/SingleEnterTriggerModelData.h"

#include "framework/BraskLogger.h"
#include "framework/save/CompositeDataKey.h"
#include "framework/save/SavedText.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "world/scene/SingleEnterTrigger.h"

namespace Tundralis::Gameplay {

SingleEnterTriggerModelData::SingleEnterTriggerModelData(Scene scene, bool saveProgress)
    : _scene(scene), _saveProgress(saveProgress) {
    if (const auto* owners = SceneObjectsRegistry::GetGuidOwners<SingleEnterTrigger>()) {
        for (const auto& [guid, object] : *owners)
            if (auto* trigger = dynamic_cast<SingleEnterTrigger*>(object.Get())) _objects.emplace_back(trigger);
    }
}

std::string SingleEnterTriggerModelData::KeyOf(const SingleEnterTrigger& trigger) const {
    return std::string(Brask::CompositeDataKeyExtensions::GetString(Brask::CompositeDataKey::SingleEnterTrigger_)) +
           std::string(SceneName(_scene)) + "_" + trigger.Guid();
}

void SingleEnterTriggerModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    bool logged = false;
    for (const auto& ref : _objects) {
        SingleEnterTrigger* trigger = ref.Get();
        if (trigger == nullptr) continue;
        const std::string key = KeyOf(*trigger);
        const std::string text = data.GetString(key, std::string(), false);
        bool entered = false;
        if (!text.empty() && !Brask::SavedText::TryParseBool(text, entered)) {
            entered = false;
            // One line per load: a damaged save must not flood the log.
            if (!logged) Brask::BraskLogger::LogError(NotABooleanMessage + key);
            logged = true;
        }
        trigger->Init(entered);
    }
}

void SingleEnterTriggerModelData::ProvideUpdates() {
    if (!_saveProgress) return;
    for (const auto& ref : _objects) {
        SingleEnterTrigger* trigger = ref.Get();
        // A fake GUID changes every run: its key would only grow the save.
        if (trigger == nullptr || trigger->UsesFakeGuid()) continue;
        // Every entered trigger is handed over each time, as a gathering
        // re-adds all its values; a value left out would not reach the file
        // if an earlier gathering took the change without saving it.
        if (!trigger->Dirty() && !trigger->Entered()) continue;
        AddUpdate(KeyOf(*trigger), trigger->Entered(), true);
        trigger->ClearDirty();
    }
}

}  // namespace Tundralis::Gameplay
