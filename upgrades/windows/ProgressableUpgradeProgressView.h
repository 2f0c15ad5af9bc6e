#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "upgrades/windows/IProgresableUpgradeProgressViewModel.h"

namespace Tundralis {

// The running section of a progressable station: the icon, the bar filled by
// the share done and the time left, both following the view model.
class ProgressableUpgradeProgressView : public Engine::Component {
public:
    ENGINE_CLASS(ProgressableUpgradeProgressView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // The view is its bindings' view: a new upgrade's progress replaces the last one's.
    void Init(std::shared_ptr<IProgresableUpgradeProgressViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer);
    IProgresableUpgradeProgressViewModel* ViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::Text> _timeLeftLabel;
    std::shared_ptr<IProgresableUpgradeProgressViewModel> _viewModel;
};

}  // namespace Tundralis
