#include "upgrades/windows/ProgressableTypeView.h"

#include "crafting/views/ViewBindings.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "upgrades/windows/IProgressableUpgradeAvailableViewModel.h"

namespace Tundralis {

using namespace ViewBindings;

void ProgressableTypeView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_currentLevelLabel", _currentLevelLabel);
}

void ProgressableTypeView::Init(const IProgressableUpgradeAvailableViewModel& offer) {
    SetSprite(_icon.Get(), offer.Icon());
    SetText(_currentLevelLabel.Get(), Brask::TextFormat::Format(LevelFormat, offer.Level() - 1));
}

}  // namespace Tundralis
