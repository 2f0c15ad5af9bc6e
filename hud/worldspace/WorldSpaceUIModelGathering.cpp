// The elements gathering feedback shows through the world-space UI model.
#include "hud/worldspace/InflammableElements.h"
#include "hud/worldspace/LowLevelView.h"
#include "hud/worldspace/WorldSpaceUIModel.h"

namespace Tundralis::UI {

// The model holds no damage-number logic here: it hands itself and the arguments to _hitViews, and
// without _hitViews the call shows nothing.
void WorldSpaceUIModel::ShowDamageNumber(IWorldSpaceUIOwner& owner, float lifetime, float damage, bool isCrit) {
    if (_hitViews != nullptr) _hitViews->ShowDamageNumber(*this, owner, lifetime, damage, isCrit);
}

void WorldSpaceUIModel::ShowHealthBar(IWorldSpaceUIOwner& owner, float lifetime, Gameplay::IHealth& health) {
    // Binding follows only a true result, so a call that reports false leaves the bound health
    // untouched. A null _hitViews also reports false.
    if (ShowEnemyHealthBar(owner, lifetime, true)) BindHealthBar(owner, health);
}

bool WorldSpaceUIModel::ShowEnemyHealthBar(IWorldSpaceUIOwner& owner, float lifetime, bool unique) {
    return _hitViews != nullptr && _hitViews->ShowEnemyHealthBar(*this, owner, lifetime, unique);
}

void WorldSpaceUIModel::BindHealthBar(IWorldSpaceUIOwner& owner, Gameplay::IHealth& health) {
    if (_hitViews != nullptr) _hitViews->BindHealthBar(owner, health);
}

void WorldSpaceUIModel::ShowLowLevelSign(IWorldSpaceUIOwner& owner, float lifetime, int level, const std::string& icon) {
    LowLevelView* sign = nullptr;
    // A sign already shown keeps what it shows and only lives longer.
    if (Show(owner, lifetime, true, sign)) sign->Init(level, icon);
}

Gameplay::InflammableDamageView* WorldSpaceUIModel::ShowInflammableDamage(IWorldSpaceUIOwner& owner, float lifetime) {
    InflammableDamageElement* element = nullptr;
    // The flag Show returns is not needed here: element stays null unless Show fills it, and that
    // decides the result. Passing false for unique differs from the bar, which asks for a single
    // element.
    Show(owner, lifetime, false, element);
    return element != nullptr ? element->GatheringView() : nullptr;
}

Gameplay::InflammableHealthProgressBarView* WorldSpaceUIModel::GetInflammableBar(IWorldSpaceUIOwner& owner) {
    // GetView exists on the concrete owner, not on the interface, so another implementation of
    // IWorldSpaceUIOwner yields null. This is a pure lookup that neither shows a bar nor extends
    // its lifetime.
    auto* typed = dynamic_cast<WorldSpaceUIOwner*>(&owner);
    InflammableBarElement* element = typed != nullptr ? typed->GetView<InflammableBarElement>() : nullptr;
    return element != nullptr ? element->GatheringView() : nullptr;
}

std::pair<Gameplay::InflammableHealthProgressBarView*, bool> WorldSpaceUIModel::ShowInflammableBar(
    IWorldSpaceUIOwner& owner, float lifetime) {
    InflammableBarElement* element = nullptr;
    const bool isNew = Show(owner, lifetime, true, element);
    auto* view = element != nullptr ? element->GatheringView() : nullptr;
    // The flag is true only together with a usable view, so a caller may initialise the bar on
    // true without a null check. If Show reports true but GatheringView is null, the result is
    // {nullptr, false}.
    return {view, isNew && view != nullptr};
}

}  // namespace Tundralis::UI
