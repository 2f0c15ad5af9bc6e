#pragma once

#include <stdexcept>

namespace Engine {

// Fails an asynchronous asset load: a key the catalogue does not know, or an
// asset that could not be read.
class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
