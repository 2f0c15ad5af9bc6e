#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class ITraderWindowItemViewModel;

// A trader's screen window: its title, the NPC's portrait, the rows (a new
// list after every rebuild) and the back tap.
class ITraderWindowViewModel : public Brask::IDisposable {
public:
    using Items = std::vector<std::shared_ptr<ITraderWindowItemViewModel>>;

    virtual const std::string& TitleText() const = 0;
    virtual const std::string& Picture() const = 0;
    virtual Brask::Reactive::IReactiveProperty<Items>* ItemsViewModels() = 0;
    virtual void HandleBackButtonClick() = 0;
};

}  // namespace Tundralis::UI
