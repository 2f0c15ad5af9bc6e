#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace Tundralis {
class IModelsHolder;
}
namespace Tundralis::Gameplay::Tasks {
class Task;
}

namespace Tundralis::UI {

class ITaskViewModel;

// The task panels' view-model classes by the type a task kind names
// (Task::ViewModelType). Static: filled by the registration of the types;
// survives a whole-game reload.
class TaskViewModelTypes {
public:
    using Factory = std::function<std::shared_ptr<ITaskViewModel>(Gameplay::Tasks::Task&, IModelsHolder&)>;

    template <typename T>
    static void Register() {
        Register(std::type_index(typeid(T)), [](Gameplay::Tasks::Task& task, IModelsHolder& models) {
            return std::shared_ptr<ITaskViewModel>(std::make_shared<T>(task, models));
        });
    }
    static void Register(std::type_index type, Factory factory);
    static void Unregister(std::type_index type);
    // Null when the type has no registered class.
    static const Factory* Find(std::type_index type);
};

}  // namespace Tundralis::UI
