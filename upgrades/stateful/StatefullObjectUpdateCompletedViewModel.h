#pragma once

#include <string>

#include "upgrades/windows/ObjectUpdateCompletedViewModel.h"

namespace Tundralis {

class StateChangeableObjectSettings;

// The claim section of a timed state-changeable object: its icon and name,
// taken when made; empty when no object has the GUID.
class StatefullObjectUpdateCompletedViewModel final : public ObjectUpdateCompletedViewModel {
public:
    explicit StatefullObjectUpdateCompletedViewModel(const std::string& objectGuid);

private:
    explicit StatefullObjectUpdateCompletedViewModel(const StateChangeableObjectSettings* settings);
};

}  // namespace Tundralis
