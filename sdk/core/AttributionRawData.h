#pragma once

#include <string>

namespace Pellumo::PellumoSpace {

// The attribution tracker's answer as "conversion_data" reports it.
struct AttributionRawData {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    double costAmount = 0.0;
    std::string costCurrency;
    std::string socialInstallReferrer;
    int tryCount = 0;

    // Compact JSON, the members in this order; any text gives valid JSON and
    // a cost that is not finite is written as 0.
    std::string ToJson() const;
};

}  // namespace Pellumo::PellumoSpace
