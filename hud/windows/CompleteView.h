#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis {
class ICompleteViewModel;
}

namespace Tundralis::UI {

// The finished-work panel of the station and upgrade windows: the icon, and
// where the template has them the tier badge, the label and the count.
class CompleteView : public Engine::Component {
public:
    ENGINE_CLASS(CompleteView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(const ICompleteViewModel& viewModel);

private:
    Engine::Ref<Engine::Image> _objectIcon;
    Engine::Ref<Engine::Image> _tierIcon;
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Text> _countLabel;
};

}  // namespace Tundralis::UI
