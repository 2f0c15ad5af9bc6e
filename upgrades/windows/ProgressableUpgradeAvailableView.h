#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "upgrades/ProgressableCategory.h"
#include "upgrades/windows/ProgressableTypeViewData.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {
class UpgradeRequirementView;
}

namespace Tundralis {

class IModelsHolder;
class IProgressableUpgradeAvailableViewModel;

// The offer section of a progressable station: title, "TO LVL n", the
// category's header, accent and type view, and one requirement row per item
// (rows made from the template are kept and hidden when fewer are needed).
class ProgressableUpgradeAvailableView : public Engine::Component {
public:
    ENGINE_CLASS(ProgressableUpgradeAvailableView, Component)
    static constexpr const char* LevelTextFormat = "TO LVL <size=120%><color=#f4c63f>{0}</color>";
    void ReadFields(Engine::FieldReader& fields) override;

    // The models reach the type view's view model (the dog bed's opens the abilities window through them).
    void Init(const std::shared_ptr<IProgressableUpgradeAvailableViewModel>& viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer, IModelsHolder* models);
    const std::vector<Engine::Ref<UI::UpgradeRequirementView>>& Rows() const { return _rows; }
    const ProgressableTypeViewData& CategoryPerViews() const { return _categoryPerViews; }

private:
    void SetItem(const IProgressableUpgradeAvailableViewModel& viewModel, IModelsHolder* models);

    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Text> _nextLevelLabel;
    const Engine::Template* _requirementViewPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _requirementsHolder;
    Engine::Ref<Engine::Image> _headerBackground;
    Engine::Ref<Engine::Image> _decorator;
    ProgressableTypeViewData _categoryPerViews;
    std::vector<Engine::Ref<UI::UpgradeRequirementView>> _rows;
};

}  // namespace Tundralis
