#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis {

class IIdleLootGoWindowCompactViewModel;

// The badge of an idle-loot go window: the group's progress while it fills,
// a mark once it is full, and the one item's icon when it yields one.
class IdleLootGoWindowCompactView : public Engine::Component {
public:
    ENGINE_CLASS(IdleLootGoWindowCompactView, Component)
    // `_icon`, `_progressBar`, `_progressBarFiller`, `_inProgressIcon`, `_completedIcon`.
    void ReadFields(Engine::FieldReader& fields) override;
    // Registers the view model with `observer` (which disposes it when released) and binds it.
    void Init(std::shared_ptr<IIdleLootGoWindowCompactViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::GameObject> _progressBar;
    Engine::Ref<Engine::Image> _progressBarFiller;
    Engine::Ref<Engine::GameObject> _inProgressIcon;
    Engine::Ref<Engine::GameObject> _completedIcon;
    std::shared_ptr<IIdleLootGoWindowCompactViewModel> _viewModel;
};

}  // namespace Tundralis
