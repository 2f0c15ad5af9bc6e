#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tundralis {
class IModelsHolder;
}
namespace Tundralis::Gameplay::Tasks {
class Task;
}
namespace Tundralis::UI {
class ITaskViewModel;
}

namespace Tundralis::Host {

// Holds the current task's view model as the HUD's task panel does: built
// when the session is up and a panel delay of gameplay time after each task
// change (ViewModelCreated follows), disposed when replaced. Prints which
// class shows the task, its rows as they are built or change, and when it
// turns to its completed state.
class TaskViewReporter {
public:
    static constexpr float TaskViewUpdateDelay = 2.5f;

    explicit TaskViewReporter(std::function<void(std::string_view)> print) : _print(std::move(print)) {}
    ~TaskViewReporter();

    // The session came up (or changed its task): the panel follows.
    void Start(Gameplay::Tasks::Task* current, IModelsHolder& models);
    void OnTaskChanged(Gameplay::Tasks::Task* current);
    void Frame();
    // The session goes: the view model with it.
    void Release();

private:
    struct Row {
        std::string description;
        bool done = false;
        bool seen = false;
    };

    void Rebuild();
    void ReportRows();

    std::function<void(std::string_view)> _print;
    IModelsHolder* _models = nullptr;
    Gameplay::Tasks::Task* _current = nullptr;
    float _rebuildAt = -1.0f;
    bool _rebuildPending = false;
    std::shared_ptr<UI::ITaskViewModel> _viewModel;
    std::string _className;
    std::vector<Row> _rows;
    bool _completedReported = false;
};

}  // namespace Tundralis::Host
