#include "expeditions/ui/ExpeditionEntranceGoWindowViewModel.h"

#include <memory>

#include "expeditions/ui/ExpeditionsNavigationWindow.h"
#include "expeditions/ui/ExpeditionsNavigationWindowViewModel.h"

namespace Tundralis::Gameplay {

void ExpeditionEntranceGoWindowViewModel::HandleEnterButtonClick() {
    ExpeditionsNavigationWindow::Open(_models, _onBeforeEnter);
}

}  // namespace Tundralis::Gameplay
