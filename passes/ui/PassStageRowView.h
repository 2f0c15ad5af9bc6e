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

class IPassStageRowViewModel;

// A stage's row in a pass's window: its number and requirement, a reached
// look, a claim button while a tier waits, a mark once claimed.
class PassStageRowView : public Engine::Component {
public:
    ENGINE_CLASS(PassStageRowView, Component)
    static constexpr const char* kTypeName = "Tundralis.UI.PassStageRowView";

    void ReadFields(Engine::FieldReader& fields) override;

    // Binds through the window's observer, as a child view.
    void Init(std::shared_ptr<IPassStageRowViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    void HandleClaimClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> _stage;
    Engine::Ref<Engine::Text> _requirement;
    Engine::Ref<Engine::GameObject> _reachedMark;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Engine::GameObject> _claimedMark;
    std::shared_ptr<IPassStageRowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
