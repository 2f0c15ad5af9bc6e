#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Tundralis {

class IProgressableUpgradeCompletedViewModel;

// The finished section of a progressable station: the upgrade's icon.
class ProgressableUpgradeCompletedView : public Engine::Component {
public:
    ENGINE_CLASS(ProgressableUpgradeCompletedView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(const IProgressableUpgradeCompletedViewModel* viewModel);

private:
    Engine::Ref<Engine::Image> _icon;
};

}  // namespace Tundralis
