#pragma once

#include <functional>
#include <memory>
#include <typeindex>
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

namespace Tundralis::UI::Tasks {

// How the task panel builds the view model a task kind names: one factory per
// view model class, taking (task, models holder). A task of another kind than
// the class shows is refused: logged, and no view model.
class TaskViewModelFactories {
public:
    using Factory = std::function<std::shared_ptr<ITaskViewModel>(Gameplay::Tasks::Task&, IModelsHolder&)>;
    struct Entry {
        std::type_index type;
        Factory factory;
    };

    // Every view model class of the task kinds, by its type.
    static const std::vector<Entry>& All();
    // Null when the type names no view model class.
    static const Factory* Find(std::type_index type);
};

}  // namespace Tundralis::UI::Tasks
