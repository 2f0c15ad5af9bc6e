#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Color.h"
#include "tasks/kinds/ProgressableId.h"
#include "upgrades/ProgressableCategory.h"

namespace Tundralis::UI {
class IUpgradeRequirementViewModel;
}

namespace Tundralis {

// The offer section of a progressable station: the level the upgrade leads
// to, the items it asks and the category's look.
class IProgressableUpgradeAvailableViewModel : public Brask::IDisposable {
public:
    using Requirements = std::vector<std::shared_ptr<UI::IUpgradeRequirementViewModel>>;

    virtual const std::string& Title() const = 0;
    virtual int Level() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual ProgressableCategory Category() const = 0;
    virtual ProgressableId Id() const = 0;
    virtual const std::string& HeaderBackground() const = 0;
    virtual Engine::Color AccentColor() const = 0;
    virtual const Requirements& RequirementsViewModels() const = 0;
};

}  // namespace Tundralis
