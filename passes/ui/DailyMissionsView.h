#pragma once

#include <memory>

#include "hud/gameplay/IDailyMissionsView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis::UI {

// The HUD's daily missions button: the time to the reset, the mark of a
// mission or milestone to claim, and the tap that opens the missions' window.
class DailyMissionsView : public Engine::Component, public IDailyMissionsView {
public:
    ENGINE_CLASS(DailyMissionsView, Component)
    static constexpr const char* kTypeName = "Tundralis.UI.DailyMissionsView";

    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IDailyMissionsViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer) override;
    void HandleButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<Engine::Text> _timeLeft;
    Engine::Ref<Engine::GameObject> _claimMark;
    std::shared_ptr<IDailyMissionsViewModel> _viewModel;
};

}  // namespace Tundralis::UI
