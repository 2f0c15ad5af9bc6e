#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/windows/IToolUpgradeAvailableViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class UpgradeRequirementView;

// The upgrade offer panel of a tool workbench: the tool's icon, "TO LVL n"
// with the number enlarged and coloured, and one row per requirement. Rows
// are made from the prototype only when more are wanted than exist; the
// surplus is hidden, never removed.
class ToolUpgradeAvailableView : public Engine::Component {
public:
    ENGINE_CLASS(ToolUpgradeAvailableView, Component)
    static constexpr const char* LevelTextFormat = "TO LVL <size={0}%><color={1}>{2}</color>";
    static constexpr const char* LevelNumberColor = "#f4c63f";
    void ReadFields(Engine::FieldReader& fields) override;

    virtual void Init(std::shared_ptr<IToolUpgradeAvailableViewModel> viewModel,
                      Brask::Reactive::IReactivePropertyObserver& observer);
    std::string GetLevelText(int level) const;
    void RedrawRequirements(const IToolUpgradeAvailableViewModel::Requirements& viewModels,
                            Brask::Reactive::IReactivePropertyObserver& observer);
    const std::vector<Engine::Ref<UpgradeRequirementView>>& RequirementViews() const { return _requirementViews; }

    struct Parts {
        Engine::Image* toolIcon = nullptr;
        const Engine::Template* requirementViewPrototype = nullptr;
        Engine::RectTransform* requirementsHolder = nullptr;
        Engine::Text* levelText = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    Engine::Ref<Engine::Image> _toolIcon;
    const Engine::Template* _requirementViewPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _requirementsHolder;
    Engine::Ref<Engine::Text> _levelText;
    float _levelNumberScaleRatio = 1.2f;
    std::vector<Engine::Ref<UpgradeRequirementView>> _requirementViews;
    std::shared_ptr<IToolUpgradeAvailableViewModel> _viewModel;
};

}  // namespace Tundralis::UI
