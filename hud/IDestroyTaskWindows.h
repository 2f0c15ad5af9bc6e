#pragma once

namespace Brask::UICore {
class UIOwner;
}
namespace Tundralis::Gameplay::Tasks {
class DestructibleTargetTaskSettings;
}

namespace Tundralis::UI {

// The marker window over the object a destroy task asks for
// (DestroyTaskGoWindow with its view model over the gathering model and the
// tool the task needs).
class IDestroyTaskWindows {
public:
    virtual ~IDestroyTaskWindows() = default;
    virtual void ShowDestroyTaskGoWindow(Brask::UICore::UIOwner* owner,
                                         const Gameplay::Tasks::DestructibleTargetTaskSettings& task) = 0;
    virtual void HideDestroyTaskGoWindow(Brask::UICore::UIOwner* owner) = 0;
};

}  // namespace Tundralis::UI
