#pragma once

#include <cstdint>

namespace Tundralis {

// The shop's categories a caller can open it scrolled to; the values other features use so far.
enum class ShopCategory : std::int32_t {
    None = 0,
    DogVests = 12,
    DogBreeds = 13,
};

}  // namespace Tundralis
