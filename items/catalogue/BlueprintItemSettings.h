#pragma once

#include <string>

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A blueprint, with its icon drawn over a background.
class BlueprintItemSettings : public ItemSettings {
public:
    void ReadFields(const Engine::FieldReader& fields) override;
    const std::string& IconWithBackground() const { return _iconWithBackground; }

private:
    std::string _iconWithBackground;
};

}  // namespace Tundralis
