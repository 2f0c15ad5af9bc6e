#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Tundralis::UI {

class IRegenerationTimerViewModel;

// The "+1 in 1m 5s" badge of a refilling bar item; the optional full mark
// shows instead while the item is full.
class RegenerationTimerView : public Engine::Component {
public:
    ENGINE_CLASS(RegenerationTimerView, Component)

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<IRegenerationTimerViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

    void SetViews(Engine::Image* icon, Engine::Text* additionText, Engine::Text* timerText, Engine::GameObject* fullObj);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _additionText;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::GameObject> _fullObj;
    std::shared_ptr<IRegenerationTimerViewModel> _viewModel;
};

}  // namespace Tundralis::UI
