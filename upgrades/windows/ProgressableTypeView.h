#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis {

class IProgressableUpgradeAvailableViewModel;

// The category's part of a station's offer: the progressable's icon and its
// current level ("lvl n", one below the level the offer leads to).
class ProgressableTypeView : public Engine::Component {
public:
    ENGINE_CLASS(ProgressableTypeView, Component)
    static constexpr const char* LevelFormat = "lvl {0}";
    void ReadFields(Engine::FieldReader& fields) override;

    virtual void Init(const IProgressableUpgradeAvailableViewModel& offer);
    virtual void Dispose() {}

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _currentLevelLabel;
};

}  // namespace Tundralis
