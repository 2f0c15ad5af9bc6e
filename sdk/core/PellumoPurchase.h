#pragma once

#include <string>

namespace Pellumo {

// A completed store purchase as the store's purchase listener hands it over.
struct PellumoPurchase {
    std::string productId;
    std::string transactionId;
    double price = 0.0;
    std::string currency;
};

}  // namespace Pellumo
