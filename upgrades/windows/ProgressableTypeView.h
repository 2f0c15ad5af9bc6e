#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "upgrades/windows/ProgressableTypeViewBase.h"

namespace Tundralis {

// The plain type view: the progressable's icon and its current level ("lvl
// n", one below the level the offer leads to).
class ProgressableTypeView : public ProgressableTypeViewBase {
public:
    ENGINE_CLASS(ProgressableTypeView, ProgressableTypeViewBase)
    static constexpr const char* LevelFormat = "lvl {0}";
    void ReadFields(Engine::FieldReader& fields) override;

    std::shared_ptr<IProgressableTypeViewModel> MakeViewModel(const IProgressableUpgradeAvailableViewModel& offer,
                                                              IModelsHolder* models) const override;
    void Init(std::shared_ptr<IProgressableTypeViewModel> viewModel) override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _currentLevelLabel;
};

}  // namespace Tundralis
