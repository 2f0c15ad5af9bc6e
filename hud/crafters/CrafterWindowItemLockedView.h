#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

class ICrafterWindowItemLockedViewModel;

// A locked product row: the reason and the product's icon.
class CrafterWindowItemLockedView : public Engine::Component {
public:
    ENGINE_CLASS(CrafterWindowItemLockedView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Without a view model the row is left as it was.
    void Init(const ICrafterWindowItemLockedViewModel* viewModel);
    // The parts a row built in code binds (a template gives them as fields).
    void SetParts(Engine::Text* lockReasonLabel, Engine::Image* itemImage);

private:
    Engine::Ref<Engine::Text> _lockReasonLabel;
    Engine::Ref<Engine::Image> _itemImage;
};

}  // namespace Tundralis::UI
