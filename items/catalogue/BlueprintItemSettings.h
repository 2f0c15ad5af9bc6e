#pragma once

#include <string>

#include "items/catalogue/ItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A blueprint, with its icon drawn over a background.
class BlueprintItemSettings : public ItemSettings {
public:
    ENGINE_CLASS(BlueprintItemSettings, ItemSettings)
    void ReadFields(const Engine::FieldReader& fields) override;
    const std::string& IconWithBackground() const { return _iconWithBackground; }

private:
    std::string _iconWithBackground;
};

}  // namespace Tundralis
