#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {
class IResourcesFlightDestination;
}

namespace Tundralis {

// The state of a hand-over cell.
enum class ItemActionState {
    Done = 0,      // everything handed over
    CanDo = 1,     // more needed and some owned
    CannotDo = 2,  // more needed and none owned
};

// One item cell of an apply-items section: how much is handed over out of how
// much is asked, the hand-over and the find taps.
class IItemViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<std::string>* Count() = 0;
    virtual Brask::Reactive::IReactiveProperty<ItemActionState>* CurrentActionState() = 0;
    virtual const std::string& ItemName() const = 0;
    virtual const std::string& ItemIcon() const = 0;
    virtual const std::string& ResourceMovementSource() const = 0;
    virtual void HandleActionButtonClick(UI::IResourcesFlightDestination& destination, const std::string& source) = 0;
    virtual void HandleFindButtonClick() = 0;
};

}  // namespace Tundralis
