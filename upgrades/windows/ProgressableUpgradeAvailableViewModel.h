#pragma once

#include <string>

#include "upgrades/windows/IProgressableUpgradeAvailableViewModel.h"
#include "upgrades/windows/ProgressableWindowContext.h"

namespace Tundralis {

// The offer of a station's next level: title, icon, the category's header
// and accent, one requirement row per item of the upgrade to that level.
class ProgressableUpgradeAvailableViewModel final : public IProgressableUpgradeAvailableViewModel {
public:
    ProgressableUpgradeAvailableViewModel(ProgressableId id, const ProgressableWindowContext& context);
    ~ProgressableUpgradeAvailableViewModel() override { Dispose(); }

    const std::string& Title() const override { return _title; }
    int Level() const override { return _level; }
    const std::string& Icon() const override { return _icon; }
    ProgressableCategory Category() const override { return _category; }
    ProgressableId Id() const override { return _id; }
    const std::string& HeaderBackground() const override { return _headerBackground; }
    Engine::Color AccentColor() const override { return _accentColor; }
    const Requirements& RequirementsViewModels() const override { return _requirements; }
    void Dispose() override;

private:
    ProgressableId _id;
    std::string _title;
    int _level = 0;
    std::string _icon;
    ProgressableCategory _category = ProgressableCategory::None;
    std::string _headerBackground;
    Engine::Color _accentColor = Engine::Color::White();
    Requirements _requirements;
};

}  // namespace Tundralis
