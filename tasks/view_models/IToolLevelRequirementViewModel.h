#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI::Tasks {

// The tool level a task asks for, as the task panel shows it.
class IToolLevelRequirementViewModel : public Brask::IDisposable {
public:
    // The sprite's name.
    virtual const std::string& ToolIcon() const = 0;
    virtual const std::string& RequirementText() const = 0;
    // The player's tool of that type has the level.
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCheckmarkVisible() = 0;
};

}  // namespace Tundralis::UI::Tasks
