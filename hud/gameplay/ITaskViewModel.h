#pragma once

namespace Tundralis::UI {

// The view model of the HUD's task panel for one task; a kind's own class
// (created with the task and the models holder) implements it. Disposable
// ones are disposed when the panel is rebuilt.
class ITaskViewModel {
public:
    virtual ~ITaskViewModel() = default;
    // Called once, right after creation.
    virtual void ViewModelCreated() {}
};

}  // namespace Tundralis::UI
