#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay {

enum class TemperatureUnit : std::int32_t { Metric = 0, Imperial = 1 };

// The chosen temperature unit. Without a stored choice it defaults from the
// player's country; once stored, the country no longer matters.
class UnitData final : public ModelDataBase {
public:
    using CountryCodeSource = std::function<std::string()>;

    // The SDK's country code unless another source is given.
    explicit UnitData(CountryCodeSource countryCode = {});

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::UnitModel; }

    TemperatureUnit Units() const { return _units; }
    void SetUnits(TemperatureUnit units) { _units = units; }

    // Imperial for "US", "LR" and "KY" (exact case), else metric.
    static TemperatureUnit DefaultUnitsFor(const std::string& countryCode);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    CountryCodeSource _countryCode;
    TemperatureUnit _units = TemperatureUnit::Metric;
};

}  // namespace Tundralis::Gameplay
