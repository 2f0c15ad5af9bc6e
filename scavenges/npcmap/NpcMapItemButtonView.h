#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scavenges/npcmap/INpcMapItemButtonViewModel.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

// One role button of an NPC map entry: the active or the inactive button
// (both with the role's text), the type picture on its background and the
// exclamation mark.
class NpcMapItemButtonView : public Engine::Component {
public:
    ENGINE_CLASS(NpcMapItemButtonView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<INpcMapItemButtonViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    INpcMapItemButtonViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleActiveClick();
    void HandleInactiveClick();

    Engine::Ref<Engine::Image> _typeImage;
    Engine::Ref<Engine::Image> _typeBgImage;
    Engine::Ref<Engine::Text> _activeButtonText;
    Engine::Ref<Engine::Text> _inactiveButtonText;
    Engine::Ref<Brask::UICore::UIButton> _activeButton;
    Engine::Ref<Brask::UICore::UIButton> _inactiveButton;
    Engine::Ref<Engine::GameObject> _exclamationMark;
    std::shared_ptr<INpcMapItemButtonViewModel> _viewModel;
};

}  // namespace Tundralis::UI
