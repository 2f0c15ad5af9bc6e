#pragma once

namespace Tundralis {

// A range of counts, as settings author it; both bounds 0 means no range.
class CountRange {
public:
    CountRange() = default;
    CountRange(int min, int max) : _min(min), _max(max) {}

    int Min() const { return _min; }
    int Max() const { return _max; }
    bool IsEmpty() const { return _min == 0 && _max == 0; }

    friend bool operator==(const CountRange&, const CountRange&) = default;

private:
    int _min = 0;
    int _max = 0;
};

}  // namespace Tundralis
