#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "crafting/views/BoosterType.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay {

// The boosters' saved time left and activation counts (group 18): every save
// writes both keys of every type, every load reads them with default 0.
class BoostersModelData final : public ModelDataBase {
public:
    static constexpr std::array<BoosterType, 3> AvailableBoosters = {BoosterType::GatheringTool, BoosterType::Shovel,
                                                                     BoosterType::None};

    // Seconds left and activation counts by type.
    using BoosterTimeLeftDict = std::map<BoosterType, float>;
    using BoostersActivatedCountDict = std::map<BoosterType, std::int32_t>;

    BoostersModelData();

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::BoostersModel; }

    // "BoosterTimeLeft_" / "BoosterActivatedCount_" and the type's number.
    static std::string TimeLeftKey(BoosterType type);
    static std::string ActivatedCountKey(BoosterType type);

    // 0 for a type without an entry.
    float TimeLeft(BoosterType type) const;
    std::int32_t ActivatedCount(BoosterType type) const;
    void SetTimeLeft(BoosterType type, float seconds) { _boostersTimeLeft[type] = seconds; }
    void SetActivatedCount(BoosterType type, std::int32_t count) { _boostersActivatedCount[type] = count; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    BoosterTimeLeftDict _boostersTimeLeft;
    BoostersActivatedCountDict _boostersActivatedCount;
    // Both keys of each available booster, in its order, made once: a save
    // builds no key texts.
    std::array<std::string, AvailableBoosters.size()> _timeLeftKeys;
    std::array<std::string, AvailableBoosters.size()> _activatedCountKeys;
};

}  // namespace Tundralis::Gameplay
