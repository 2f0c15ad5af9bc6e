#pragma once

#include <vector>

#include "spine/models/IModel.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis::CloudSave {

// The UI facade among a holder's models. The facade is a scene component,
// no model: the holder has it through the persistent UI adapter. Null
// without that adapter.
Brask::UICore::UIModel* FindUiFacade(const std::vector<IModel*>& models);

}  // namespace Tundralis::CloudSave
