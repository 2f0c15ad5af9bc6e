#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "upgrades/windows/IProgressableTypeViewModel.h"

namespace Tundralis {

class IModelsHolder;
class IProgressableUpgradeAvailableViewModel;

// A category's part of a station's offer. Each kind of view names the kind of
// type view model it shows by making it from the offer and the models.
class ProgressableTypeViewBase : public Engine::Component {
public:
    ENGINE_CLASS(ProgressableTypeViewBase, Component)

    // The view model this kind of view shows; none in the base.
    virtual std::shared_ptr<IProgressableTypeViewModel> MakeViewModel(const IProgressableUpgradeAvailableViewModel& offer,
                                                                      IModelsHolder* models) const;
    // Keeps the view model.
    virtual void Init(std::shared_ptr<IProgressableTypeViewModel> viewModel) { _viewModel = std::move(viewModel); }
    virtual void Dispose() {}

    IProgressableTypeViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    std::shared_ptr<IProgressableTypeViewModel> _viewModel;
};

}  // namespace Tundralis
