#pragma once

#include "items/rewards/RewardType.h"

namespace Tundralis {

// One reward definition of a rewards table; the id is unique within its table.
class RewardSettings {
public:
    virtual ~RewardSettings() = default;

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    virtual RewardType Type() const = 0;

    // Turns the authored texts into their values; run after every read.
    virtual void OnAfterDeserialize() = 0;

private:
    int _id = 0;
};

}  // namespace Tundralis
