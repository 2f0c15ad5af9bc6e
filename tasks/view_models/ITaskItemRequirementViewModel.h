#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveListProperty.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI::Tasks {

// One requirement row of the task panel: icon, text, whether it is met, and
// its sub-rows (the ingredients of a craftable item, for instance).
class ITaskItemRequirementViewModel : public Brask::IDisposable {
public:
    using Rows = Brask::Reactive::IReactiveListProperty<std::shared_ptr<ITaskItemRequirementViewModel>>;

    // The sprite's name.
    virtual Brask::Reactive::IReactiveProperty<std::string>& Icon() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& Description() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCompleted() = 0;
    virtual Rows& SubRequirementsViews() = 0;
    // The row's tap.
    virtual void HandleShowSourceButtonClick() = 0;
    virtual void CreateSubRequirementViews() {}
};

}  // namespace Tundralis::UI::Tasks
