#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis::UI {

class IDailyMissionRowViewModel;

// A mission's row in the daily missions' window: what it asks, the day's
// progress, a claim button while its step is reached, a mark once finished.
class DailyMissionRowView : public Engine::Component {
public:
    ENGINE_CLASS(DailyMissionRowView, Component)
    static constexpr const char* kTypeName = "Tundralis.UI.DailyMissionRowView";

    void ReadFields(Engine::FieldReader& fields) override;

    // Binds through the window's observer, as a child view.
    void Init(std::shared_ptr<IDailyMissionRowViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    IDailyMissionRowViewModel* ViewModel() const { return _viewModel.get(); }
    void HandleClaimClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Text> _progress;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Engine::GameObject> _doneMark;
    std::shared_ptr<IDailyMissionRowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
