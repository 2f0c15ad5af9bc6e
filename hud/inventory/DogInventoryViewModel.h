#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/views/AliveToken.h"
#include "platform/core/Event.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Tundralis::Gameplay::Companion {
class ISkinable;
class ISkinsSource;
}  // namespace Tundralis::Gameplay::Companion

namespace Tundralis::UI {

using DogVisualData = std::pair<std::shared_ptr<const Engine::Mesh>, std::vector<std::shared_ptr<Engine::Material>>>;

// The dog beside the survivor in the inventory: shown once it may be
// spawned, in the look of the scene's dog, which it follows.
class IDogInventoryViewModel : public Brask::IDisposable {
public:
    virtual bool IsDogVisibleInInventory() const = 0;
    virtual Brask::Reactive::IReactiveProperty<DogVisualData>* DogVisualDataProperty() = 0;
};

class DogInventoryViewModel final : public IDogInventoryViewModel {
public:
    // Both may be missing: no dog is then shown or followed.
    DogInventoryViewModel(std::function<bool()> canSpawnDog, Gameplay::Companion::ISkinsSource* skinsModel);
    ~DogInventoryViewModel() override;

    bool IsDogVisibleInInventory() const override { return _canSpawnDog && _canSpawnDog(); }
    Brask::Reactive::IReactiveProperty<DogVisualData>* DogVisualDataProperty() override { return &_dogVisualData; }
    // The design leaves the handler in place; it goes with the window's release here.
    void Dispose() override;

private:
    void OnSkinableChanged(Gameplay::Companion::ISkinable& skinable);

    std::function<bool()> _canSpawnDog;
    Brask::Reactive::ReactiveProperty<DogVisualData> _dogVisualData;
    AliveToken _alive;
    Engine::Subscription _skinableChanged;
};

}  // namespace Tundralis::UI
