/*
 * Draws one map place from its view model and passes button clicks back to it. Init does the whole
 * drawing in one pass, resource icons included, and nothing here redraws by itself when the view
 * model changes later. Icon objects made from the template are kept and reused, so Init may be
 * called again with another view model. Clicks are listened to between OnEnable and OnDisable,
 * independently of Init.
 */
#include "scavenges/ui/ScavengeMapLocationView.h"

#include <algorithm>
#include <utility>

#include "hud/buttons/IHintedButtonViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "scavenges/ui/IScavengeMapLocationViewModel.h"

namespace Tundralis {

namespace {

// Lets a scene reference that resolves to null be skipped, so a layout may leave such an object
// out.
void ScavengeMapLocationViewSetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void ScavengeMapLocationView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_button", _button);
    fields.Reference("_locationIcon", _locationIcon);
    fields.Reference("_npcIcon", _npcIcon);
    fields.Reference("_levelItem", _levelItem);
    fields.Reference("_levelText", _levelText);
    fields.Reference("_locationNameText", _locationNameText);
    fields.Reference("_inactiveLocationNameText", _inactiveLocationNameText);
    fields.Reference("_locationNameTextInactive", _locationNameTextInactive);
    fields.Reference("_inactiveButtonState", _inactiveButtonState);
    fields.Reference("_hintTarget", _hintTarget);
    fields.Reference("_resourceContainer", _resourceContainer);
    _resourceImage = fields.TemplateRef("_resourceImage");
    // The current member value is passed as the fallback, which keeps the default of 2 when the
    // field has no authored value.
    _maxResourceCount = fields.Int("_maxResourceCount", _maxResourceCount);
}

void ScavengeMapLocationView::Init(std::shared_ptr<IScavengeMapLocationViewModel> viewModel,
                                   Brask::UICore::IHintsOwner* hintsOwner) {
    _viewModel = std::move(viewModel);
    // A null view model leaves the last drawn look in place, but clicks then do nothing because
    // OnButtonClick checks the same pointer.
    if (_viewModel == nullptr) return;
    if (Engine::Image* icon = _locationIcon.Get()) icon->SetSprite(_viewModel->LocationIcon());
    if (Engine::Text* title = _locationNameText.Get()) title->SetText(_viewModel->LocationTitle());
    if (Engine::Text* title = _inactiveLocationNameText.Get()) title->SetText(_viewModel->LocationTitle());
    if (Engine::Image* npc = _npcIcon.Get()) {
        // An empty icon name hides the whole picture object, so a place without an NPC shows no
        // blank image.
        npc->GetGameObject()->SetActive(!_viewModel->NpcIcon().empty());
        npc->SetSprite(_viewModel->NpcIcon());
    }
    DrawResources();
    const bool unlocked = _viewModel->IsUnlocked();
    ScavengeMapLocationViewSetActive(_inactiveButtonState.Get(), !unlocked);
    if (Brask::UICore::UIButton* button = _button.Get()) button->GetGameObject()->SetActive(unlocked);
    ScavengeMapLocationViewSetActive(_levelItem.Get(), unlocked);
    if (Engine::Text* level = _levelText.Get()) level->SetText(_viewModel->LevelString());
    // The hint interface is separate from the location interface, so it is found by a cross-cast;
    // a view model that doesn't implement it simply gets no hint target.
    if (auto* hinted = dynamic_cast<UI::IHintedButtonViewModel*>(_viewModel.get()))
        hinted->ProvideHintRequirements(_hintTarget.Get(), hintsOwner);
}

void ScavengeMapLocationView::DrawResources() {
    Engine::Transform* container = _resourceContainer.Get();
    if (container != nullptr) container->GetGameObject()->SetActive(_viewModel->IsUnlocked());
    if (!_viewModel->IsUnlocked()) return;
    const auto& sprites = _viewModel->ItemsSprites();
    // The count is clamped to 0 before the cast, since a negative int would turn into a huge
    // size_t and lift the limit. With a maximum of 2 and three sprites, two are shown; with one
    // sprite, one is.
    const size_t shown = std::min(static_cast<size_t>(std::max(_maxResourceCount, 0)), sprites.size());
    // The walk also covers icons left from an earlier draw. If two icons exist and one sprite is
    // to be shown, shown is 1 and walk is 2: the first icon is redrawn and the second hidden.
    const size_t walk = std::max(shown, _resourceImages.size());
    for (size_t i = 0; i < walk; ++i) {
        if (i < shown && i < _resourceImages.size()) {
            if (Engine::Image* image = _resourceImages[i].Get()) {
                image->SetSprite(sprites[i]);
                image->GetGameObject()->SetActive(true);
            }
        } else if (i < shown) {
            // Reaching this branch means the existing icons are used up, so stopping here leaves
            // no old icon waiting to be hidden.
            if (_resourceImage == nullptr) break;
            Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*_resourceImage, container);
            auto* image = made != nullptr ? made->GetComponent<Engine::Image>() : nullptr;
            if (image == nullptr) break;
            image->SetSprite(sprites[i]);
            made->SetActive(true);
            _resourceImages.emplace_back(image);
        } else if (Engine::Image* image = _resourceImages[i].Get()) {
            image->GetGameObject()->SetActive(false);
        }
    }
    // An unlocked place with no sprites hides the container again, after it was switched on above.
    if (container != nullptr) container->GetGameObject()->SetActive(!sprites.empty());
}

void ScavengeMapLocationView::OnButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

void ScavengeMapLocationView::OnEnable() {
    // The handler reads the view model at click time, so it doesn't matter whether enabling comes
    // before or after Init.
    _click.Listen(_button.Get(), {this, &ScavengeMapLocationView::OnButtonClick});
}

void ScavengeMapLocationView::OnDisable() {
    _click.Stop();
}

}  // namespace Tundralis
