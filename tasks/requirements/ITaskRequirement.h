#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Tasks {

// One line of a task's requirement list: an observable completion flag that
// is recomputed on demand, an icon and a text, and possibly sub-lines.
class ITaskRequirement : public Brask::IDisposable {
public:
    using List = std::vector<std::unique_ptr<ITaskRequirement>>;

    virtual bool HasSubRequirements() const = 0;
    virtual const List& SubRequirements() const = 0;
    virtual Engine::Event<>& RequirementUpdated() = 0;
    virtual const Brask::Reactive::IReactiveProperty<bool>& IsCompleted() const = 0;
    // The same flag, for views that bind to its changes.
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCompleted() = 0;
    // The sprite's name.
    virtual const std::string& Icon() const = 0;
    virtual std::string Description() const = 0;
    // Recomputes the flag, updates the sub-lines and notifies.
    virtual void UpdateRequirement() = 0;
    virtual void CreateSubRequirements() = 0;
    // Computes without storing.
    virtual bool CheckCompletion() const = 0;
    // Marks it completed; no RequirementUpdated.
    virtual void ForceComplete() = 0;
};

}  // namespace Tundralis::Gameplay::Tasks
