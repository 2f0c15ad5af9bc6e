/*
 * Shows one of two objects of an advert badge and hides the other by giving them opposite active
 * flags. A root that is not set is skipped, and the other still switches.
 */
#include "hud/windows/AdIcon.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void AdIcon::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_adLoadingRoot", _adLoadingRoot);
    fields.Reference("_adReadyRoot", _adReadyRoot);
}

void AdIcon::Setup(bool isAdNotReady) {
    if (Engine::GameObject* loading = _adLoadingRoot.Get()) loading->SetActive(isAdNotReady);
    if (Engine::GameObject* ready = _adReadyRoot.Get()) ready->SetActive(!isAdNotReady);
}

}  // namespace Tundralis::UI
