#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis::UI {

class IVisionBlockPanelViewModel;

// The full-screen image features fade to hide the world; its alpha follows
// the view model's opacity, its colour stays as authored.
class VisionBlockPanel : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(VisionBlockPanel, UIEntity)

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<IVisionBlockPanelViewModel> viewModel);

    Engine::Image* VisionBlock() const { return _visionBlock.Get(); }
    void SetVisionBlock(Engine::Image* image) { _visionBlock = image; }

private:
    Engine::Ref<Engine::Image> _visionBlock;
    std::shared_ptr<IVisionBlockPanelViewModel> _viewModel;
};

}  // namespace Tundralis::UI
