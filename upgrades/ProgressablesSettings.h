#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/OrderedMap.h"
#include "tasks/IProgressableUpgradeSettings.h"
#include "upgrades/ProgressableSettings.h"

namespace Tundralis {

// Every progressable's designer data. Entries are typed ({"$type", "fields"});
// a repeated id keeps its first entry (logged).
class ProgressablesSettings : public Engine::ScriptableObject, public IProgressableUpgradeSettings {
public:
    ENGINE_CLASS(ProgressablesSettings, ScriptableObject)
    // How the windows dress a progressable category.
    struct ViewData {
        std::string HeaderBackground;
        Engine::Color AccentColor = Engine::Color::White();
    };
    using ViewDataPerProgressable = std::map<ProgressableCategory, ViewData>;

    void ReadFields(Engine::FieldReader& fields) override;

    // Null when the list has none.
    const ProgressableSettings* Get(ProgressableId id) const;
    // IProgressableUpgradeSettings: null for an unknown progressable or a level no upgrade reaches.
    const std::vector<ItemTypeAmountPair>* GetUpgradeForLevel(ProgressableId id, int level) const override;
    std::string ProgressableIcon(ProgressableId id) const override;
    std::string ProgressableTitle(ProgressableId id) const override;
    std::string NpcProgressableName(ProgressableId id) const override;
    std::string ProgressableUpgradeViewIcon(ProgressableId id) const override;
    const ViewData* GetViewData(ProgressableCategory category) const;
    const std::vector<std::unique_ptr<ProgressableSettings>>& All() const { return _progressablesSettings; }

    // For settings made in code: builds every map.
    void SetProgressables(std::vector<std::unique_ptr<ProgressableSettings>> progressables);

private:
    std::vector<std::unique_ptr<ProgressableSettings>> _progressablesSettings;
    ViewDataPerProgressable _viewData;
    Engine::OrderedMap<ProgressableId, const ProgressableSettings*> _progressablesDict;
};

}  // namespace Tundralis
