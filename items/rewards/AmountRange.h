#pragma once

namespace Tundralis {

// A range of real values, as settings author it.
class AmountRange {
public:
    AmountRange() = default;
    AmountRange(float min, float max) : _min(min), _max(max) {}

    float Min() const { return _min; }
    float Max() const { return _max; }

    friend bool operator==(const AmountRange&, const AmountRange&) = default;

private:
    float _min = 0.0f;
    float _max = 0.0f;
};

}  // namespace Tundralis
