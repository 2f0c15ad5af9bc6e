#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "upgrades/windows/IProgressableTypeViewModel.h"

namespace Tundralis {

class IModelsHolder;
class IProgressableUpgradeAvailableViewModel;

// The category's part of a station's offer: the progressable's icon and its
// current level ("lvl n", one below the level the offer leads to). Each kind
// of view makes the kind of type view model it shows.
class ProgressableTypeView : public Engine::Component {
public:
    ENGINE_CLASS(ProgressableTypeView, Component)
    static constexpr const char* LevelFormat = "lvl {0}";
    void ReadFields(Engine::FieldReader& fields) override;

    virtual std::shared_ptr<IProgressableTypeViewModel> MakeViewModel(const IProgressableUpgradeAvailableViewModel& offer,
                                                                      IModelsHolder* models) const;
    virtual void Init(std::shared_ptr<IProgressableTypeViewModel> viewModel);
    virtual void Dispose() {}

    IProgressableTypeViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    std::shared_ptr<IProgressableTypeViewModel> _viewModel;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _currentLevelLabel;
};

}  // namespace Tundralis
