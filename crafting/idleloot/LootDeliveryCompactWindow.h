#pragma once

#include <memory>

#include "crafting/idleloot/ILootDeliveryCompactWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/world/WorldWindow.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Tundralis {

// The badge over a delivery source (the huntress): her picture, the bar while
// her delivery runs and the completed mark once it is due.
class LootDeliveryCompactWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(LootDeliveryCompactWindow, WorldWindow)
    // `_icon`, `_progressBar`, `_progressBarFiller`, `_inProgressIcon`, `_completedIcon`.
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ILootDeliveryCompactWindowViewModel> viewModel);
    ILootDeliveryCompactWindowViewModel* ViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::GameObject> _progressBar;
    Engine::Ref<Engine::Image> _progressBarFiller;
    Engine::Ref<Engine::GameObject> _inProgressIcon;
    Engine::Ref<Engine::GameObject> _completedIcon;
    std::shared_ptr<ILootDeliveryCompactWindowViewModel> _viewModel;
};

}  // namespace Tundralis
