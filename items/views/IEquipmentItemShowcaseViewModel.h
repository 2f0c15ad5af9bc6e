#pragma once

#include <string>

namespace Tundralis {

// The large picture of one equipment item in a details window: fixed once built.
class IEquipmentItemShowcaseViewModel {
public:
    static constexpr const char* levelFormat = "<color=#A8B3C2>Lv </color><color=#FFDC7D>{0}</color>";

    virtual ~IEquipmentItemShowcaseViewModel() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& BackgroundIcon() const = 0;
    virtual const std::string& EquipmentTypeIcon() const = 0;
    virtual int EquipmentLevel() const = 0;
    virtual bool IsNpcEquipment() const = 0;
    virtual bool IsLevelVisible() const = 0;
    virtual const std::string& TargetNpcIcon() const = 0;
};

}  // namespace Tundralis
