#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/splines/Spline.h"

namespace Engine {

// Several paths held together (a scene's roads); users pick one by index.
class SplineContainer {
public:
    int Count() const { return static_cast<int>(_splines.size()); }
    Spline& Add(Spline spline = {}) {
        _splines.push_back(std::move(spline));
        return _splines.back();
    }
    // None for an index out of range.
    Spline* Get(int index) { return InRange(index) ? &_splines[static_cast<std::size_t>(index)] : nullptr; }
    const Spline* Get(int index) const {
        return InRange(index) ? &_splines[static_cast<std::size_t>(index)] : nullptr;
    }
    void Clear() { _splines.clear(); }

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }

    std::vector<Spline> _splines;
};

}  // namespace Engine
