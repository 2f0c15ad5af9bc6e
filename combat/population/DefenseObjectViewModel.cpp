/*
 * Presents one defended building to the HUD. A starting defence picks the building and loads its
 * icon and current health; after that each reported ratio updates the bar and the label. Both
 * handlers share the stored id, which the start handler sets and the health handler filters by.
 */
#include "combat/population/DefenseObjectViewModel.h"

#include <cmath>

#include "combat/population/DefenseObjectsSettings.h"
#include "combat/population/ObjectDefenseModel.h"
#include "player/character/IHealth.h"

namespace Tundralis::UI {

DefenseObjectViewModel::DefenseObjectViewModel(Gameplay::ObjectDefenseModel& objectDefenseModel,
                                               const DefenseObjectsSettings* settings)
    : _objectDefenseModel(objectDefenseModel), _settings(settings) {
    // A defence already under way raised its start before this object subscribed, so the last
    // building in the list is taken up here.
    if (_objectDefenseModel.IsObjectDefenseActive())
        InitializeObject(_objectDefenseModel.CurrentDefenseObjects().back()->Id());
    _healthChanged = Engine::Subscription(_objectDefenseModel.ObjectHealthChanged(),
                                          [this](Gameplay::DefenseObjectId id, float ratio) {
                                              if (id == _id) UpdateHealth(ratio);
                                          });
    _defenseStarted = Engine::Subscription(_objectDefenseModel.DefenseStarted(),
                                           [this](Gameplay::DefenseObjectId id) { InitializeObject(id); });
}

DefenseObjectViewModel::~DefenseObjectViewModel() { Dispose(); }

void DefenseObjectViewModel::Dispose() {
    // Both handlers capture this object, so the subscriptions must not outlive it; the destructor
    // comes through here too.
    _healthChanged = Engine::Subscription();
    _defenseStarted = Engine::Subscription();
}

void DefenseObjectViewModel::InitializeObject(Gameplay::DefenseObjectId id) {
    _id = id;
    const DefenseObjectSettings* settings = _settings != nullptr ? _settings->Get(id) : nullptr;
    _icon.SetValue(settings != nullptr ? settings->Icon() : std::string());
    Gameplay::IDefenseObject* object = _objectDefenseModel.GetCurrentDefenseObject(id);
    Gameplay::IHealth* health = object != nullptr ? object->Health() : nullptr;
    // A building that is not found or has no health component shows an empty bar and "0/100".
    UpdateHealth(health != nullptr ? health->CurrentPercent() : 0.0f);
}

void DefenseObjectViewModel::UpdateHealth(float ratio) {
    // A building without maximum health reads 0, never NaN.
    if (!std::isfinite(ratio)) ratio = 0.0f;
    _healthBarFillRatio.SetValue(ratio);
    // A ratio of 0.125 gives 12.5 and reads "12/100", while 0.375 gives 37.5 and reads "38/100";
    // the bar keeps the unrounded ratio.
    _healthLabelText.SetValue(std::to_string(static_cast<long long>(std::nearbyint(ratio * 100.0f))) + "/100");
}

}  // namespace Tundralis::UI
