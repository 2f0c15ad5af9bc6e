/*
 * Puts the values of a showcase view model on screen. ReadFields fills the references by field
 * name, and Init then writes into those that are set and skips the others. Init ends in one of two
 * ways: an NPC weapon shows its portrait, other equipment its level text and slot icon.
 */
#include "items/views/EquipmentItemShowcaseView.h"

#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

namespace {

// Switches the whole game object, not just the image, and accepts null so that an unset reference
// can be passed directly.
void Show(Engine::Image* image, bool shown) {
    if (image != nullptr) image->GetGameObject()->SetActive(shown);
}

}  // namespace

void EquipmentItemShowcaseView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_name", _name);
    fields.Reference("_icon", _icon);
    fields.Reference("_background", _background);
    fields.Reference("_levelObject", _levelObject);
    fields.Reference("_levelText", _levelText);
    fields.Reference("_slotIcon", _slotIcon);
    fields.Reference("_slotBg", _slotBg);
    fields.Reference("_targetNpcIcon", _targetNpcIcon);
}

void EquipmentItemShowcaseView::Init(const IEquipmentItemShowcaseViewModel& viewModel) {
    if (Engine::Text* name = _name.Get()) name->SetText(viewModel.Name());
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(viewModel.Icon());
    if (Engine::Image* background = _background.Get()) background->SetSprite(viewModel.BackgroundIcon());
    if (Engine::GameObject* level = _levelObject.Get()) level->SetActive(viewModel.IsLevelVisible());
    // This branch leaves the level text and the slot icon's sprite untouched and only hides the
    // slot background.
    if (viewModel.IsNpcEquipment()) {
        Show(_slotBg.Get(), false);
        if (Engine::Image* npc = _targetNpcIcon.Get()) {
            npc->SetSprite(viewModel.TargetNpcIcon());
            Show(npc, true);
        }
        return;
    }
    // Hides the portrait that an earlier Init with an NPC weapon may have left active.
    Show(_targetNpcIcon.Get(), false);
    if (Engine::Text* level = _levelText.Get())
        level->SetText(Brask::TextFormat::Format(IEquipmentItemShowcaseViewModel::levelFormat, viewModel.EquipmentLevel()));
    if (Engine::Image* slot = _slotIcon.Get()) slot->SetSprite(viewModel.EquipmentTypeIcon());
    // Without a type icon the slot background is hidden as well.
    Show(_slotBg.Get(), !viewModel.EquipmentTypeIcon().empty());
}

}  // namespace Tundralis
