#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/UIButton.h"
#include "upgrades/windows/ProgressableTypeView.h"

namespace Tundralis {

// The dog bed's type view: adds the button that opens the companion's abilities.
class CompanionProgressableTypeView final : public ProgressableTypeView {
public:
    ENGINE_CLASS(CompanionProgressableTypeView, ProgressableTypeView)
    void ReadFields(Engine::FieldReader& fields) override;

    std::shared_ptr<IProgressableTypeViewModel> MakeViewModel(const IProgressableUpgradeAvailableViewModel& offer,
                                                              IModelsHolder* models) const override;
    void Init(std::shared_ptr<IProgressableTypeViewModel> viewModel) override;
    // Takes the button's handler off and forgets the view model.
    void Dispose() override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    Engine::Ref<Brask::UICore::UIButton> _abilitiesButton;
};

}  // namespace Tundralis
