#pragma once

#include <memory>
#include <string>

#include "framework/reactive/IReactiveListProperty.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI::Tasks {
class ITaskItemRequirementViewModel;
class IToolLevelRequirementViewModel;
}  // namespace Tundralis::UI::Tasks

namespace Tundralis::UI {

// The view model of the HUD's task panel for one task; a kind's own class
// (created with the task and the models holder) implements it. Disposable
// ones are disposed when the panel is rebuilt.
class ITaskViewModel {
public:
    using Rows = Brask::Reactive::IReactiveListProperty<std::shared_ptr<Tasks::ITaskItemRequirementViewModel>>;

    virtual ~ITaskViewModel() = default;

    // The panel shows the rows (and their holder) only when true.
    virtual bool HasRequirements() const = 0;
    virtual bool IsToolLevelRequirementVisible() const = 0;
    // Shown as authored.
    virtual const std::string& TaskDescription() const = 0;
    // The sprite's name; empty hides the icon.
    virtual const std::string& MainIcon() const = 0;
    // Null when the task asks for no tool level.
    virtual Tasks::IToolLevelRequirementViewModel* ToolRequirementViewModel() const = 0;
    // True once the task is no longer the current one.
    virtual Brask::Reactive::IReactiveProperty<bool>& ShowCompletedState() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsProgressBarVisible() = 0;
    // 0 to 1.
    virtual Brask::Reactive::IReactiveProperty<float>& Progress() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& ProgressText() = 0;
    // Empty for kinds without rows.
    virtual Rows& TaskItemRequirementViewModels() = 0;
    // The panel's goal button.
    virtual void HandleShowGoalButtonClick() = 0;
    // Called once, right after creation.
    virtual void ViewModelCreated() {}
};

}  // namespace Tundralis::UI
