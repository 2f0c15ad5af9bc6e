#pragma once

#include <string>

#include "framework/save/ILocalSave.h"

namespace Tundralis {

// A save store over the engine's player preferences (the group is ignored).
// The coordinator does not use it; LocalSaver::Transfer can fill it.
class LocalSaveCombinedPlayerPrefs final : public Brask::ILocalSave {
public:
    void SetString(Brask::DataGroupKey dataGroupKey, const std::string& key, const std::string& value) override;
    std::string GetString(Brask::DataGroupKey dataGroupKey, const std::string& key,
                          const std::string& defaultValue) const override;
    // Both flush the player preferences; a failed flush throws.
    void WriteOnDisk() override;
    void WriteOnDisk(Brask::DataGroupKey dataGroupKey) override;
    void DeleteAll() override;
};

}  // namespace Tundralis
