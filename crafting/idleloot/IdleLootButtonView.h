/*
 * Declares the component behind the HUD button. Scene references come in through ReadFields, while
 * the view model and the observer for its properties come in through Init.
 */
#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
// Forward declarations are enough because the class holds these types only through references; a
// source file that calls them needs the full headers.
class GameObject;
class Image;
class Template;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis {

class IIdleLootButtonViewModel;

// The HUD's idle-loot button with its notification dot.
class IdleLootButtonView : public Engine::Component {
public:
    ENGINE_CLASS(IdleLootButtonView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IIdleLootButtonViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    void HandleButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<Engine::GameObject> _notificationIcon;
    // Shared with whoever created it, and empty until one is set.
    std::shared_ptr<IIdleLootButtonViewModel> _viewModel;
};

}  // namespace Tundralis
