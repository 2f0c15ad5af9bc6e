#pragma once

#include <string>

#include "hud/windows/ICraftItemViewModel.h"

namespace Tundralis::UI {

// The product cell of a base-level upgrade row: the level the claim brings
// and what it adds to the base level, with that stat's short label and icon.
class IBaseLevelUpgradeCraftItemViewModel : public ICraftItemViewModel {
public:
    // "Lv" in one colour, the level in another, in the text renderer's colour tags.
    static constexpr const char* levelFormat = "<color=#A8B3C2>Lv </color><color=#FFDC7D>{0}</color>";

    virtual int Level() const = 0;
    virtual int GlobalStatGain() const = 0;
    virtual const std::string& GlobalStatUnit() const = 0;
    virtual const std::string& GlobalStatIcon() const = 0;
};

}  // namespace Tundralis::UI
