#pragma once

#include <memory>

#include "hud/gameplay/IBattlePassView.h"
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

// A pass's HUD button: its title, the time left, the mark of a stage to
// claim, and the tap that opens the pass's window. The battle pass and the
// scavenge pass each have one.
class BattlePassView : public Engine::Component, public IBattlePassView {
public:
    ENGINE_CLASS(BattlePassView, Component)
    static constexpr const char* kTypeName = "Tundralis.UI.BattlePassView";

    void ReadFields(Engine::FieldReader& fields) override;

    // Registers the view model with the observer (its release disposes it) and binds the parts.
    void Init(std::shared_ptr<IBattlePassViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer) override;
    IBattlePassViewModel* ViewModel() const { return _viewModel.get(); }
    void HandleButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _timeLeft;
    Engine::Ref<Engine::GameObject> _claimMark;
    std::shared_ptr<IBattlePassViewModel> _viewModel;
};

}  // namespace Tundralis::UI
