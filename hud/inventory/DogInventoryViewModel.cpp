/*
 * Follows the skin of the scene's dog and publishes its mesh and materials as one value. The look
 * is read once at construction, then again on each change event for the dog. Visibility is
 * separate: it asks the given function on every call.
 */
#include "hud/inventory/DogInventoryViewModel.h"

#include <utility>

#include "hud/inventory/ISkinable.h"
#include "hud/inventory/ISkinsSource.h"

namespace Tundralis::UI {

using Gameplay::Companion::ISkinable;

DogInventoryViewModel::DogInventoryViewModel(std::function<bool()> canSpawnDog,
                                             Gameplay::Companion::ISkinsSource* skinsModel)
    : _canSpawnDog(std::move(canSpawnDog)) {
    // Without a skins source or a dog in it, the visual data stays empty and nothing is
    // subscribed, so a dog added later is not picked up.
    ISkinable* dog = nullptr;
    if (skinsModel == nullptr || !skinsModel->TryGetSkinable(SkinableObjectId::DogCompanionSkin, dog, false) ||
        dog == nullptr)
        return;
    OnSkinableChanged(*dog);
    _skinableChanged = Engine::Subscription(skinsModel->SkinableChanged(),
                                            _alive.Guard([this](ISkinable& skinable) { OnSkinableChanged(skinable); }));
}

DogInventoryViewModel::~DogInventoryViewModel() = default;

void DogInventoryViewModel::Dispose() {
    _alive.Kill();
    _skinableChanged.Reset();
}

void DogInventoryViewModel::OnSkinableChanged(ISkinable& skinable) {
    // The event covers other skinable objects too; their changes must not reach the dog.
    if (skinable.Id() != SkinableObjectId::DogCompanionSkin) return;
    // Set as a pair, so observers never get a new mesh with the old materials.
    _dogVisualData.SetValue({skinable.SkinnableMesh(), skinable.SkinnableMaterials()});
}

}  // namespace Tundralis::UI
