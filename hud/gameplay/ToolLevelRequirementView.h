#pragma once

#include "framework/reactive/ReactiveView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis::UI::Tasks {
class IToolLevelRequirementViewModel;
}

namespace Tundralis::UI {

// The task panel's gathering-tool row: the tool's icon and "lvl N" until the
// player's tool of that type has the level, then the check mark. Fields:
// `_toolIcon`, `_requirementLabel`, `_checkmark`.
class ToolLevelRequirementView : public Engine::Component {
public:
    ENGINE_CLASS(ToolLevelRequirementView, Component)

    void ReadFields(Engine::FieldReader& fields) override;
    // The row's binding belongs to `owner` (the panel): the row's view model is
    // owned by the panel's task view model, so the two bindings go together.
    void Init(Tasks::IToolLevelRequirementViewModel* viewModel, Brask::Reactive::IReactivePropertyObserver& observer,
              Brask::Reactive::ReactiveView owner);
    void SetCompleted(bool completed);
    // For rows made by code (tests).
    void Setup(Engine::Image* toolIcon, Engine::Text* requirementLabel, Engine::RectTransform* checkmark);

private:
    Engine::Ref<Engine::Image> _toolIcon;
    Engine::Ref<Engine::Text> _requirementLabel;
    Engine::Ref<Engine::RectTransform> _checkmark;
    Tasks::IToolLevelRequirementViewModel* _viewModel = nullptr;
};

}  // namespace Tundralis::UI
