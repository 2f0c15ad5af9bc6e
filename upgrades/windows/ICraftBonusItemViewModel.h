#pragma once

#include <string>

namespace Tundralis::UI {

// A bonus item that comes with an offer: its icon, background and amount.
class ICraftBonusItemViewModel {
public:
    virtual ~ICraftBonusItemViewModel() = default;
    virtual const std::string& BonusItemSprite() const = 0;
    virtual const std::string& BgSprite() const = 0;
    virtual int ItemCount() const = 0;
};

}  // namespace Tundralis::UI
