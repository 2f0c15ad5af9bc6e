#pragma once

#include <string>

#include "framework/save/Version.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class GlobalProgressModel;
class IAppVersionProvider;

// Decides whether a model's data, just read, was written by an older app and
// runs the migration rules over it. Persistent and loaded synchronously; the
// holders ask it from its registration on, so data of the models registered
// before it is never migrated.
class GameUpdateModel final : public ModelBase {
public:
    // The version of data that never carried one.
    static const Brask::Version EmptyVersion;

    // Reads the app version once, for the version migrated data then carries.
    GameUpdateModel(const IAppVersionProvider& pellumoModel, const GlobalProgressModel* globalProgressModel);

    // False for the shared empty data; true for data at EmptyVersion; else
    // whether the data is older than the app version (read anew each call).
    bool IsDataUpdateRequired(const ModelDataBase& data) const;
    // Lets the data accept a visitor over the rules; it then carries the app version.
    void UpdateData(ModelDataBase& data);
    // Both, as the holders call them when a model reports its data loaded.
    bool TryUpdateData(ModelDataBase& data);

    const Brask::Version& CurrentVersion() const { return _currentVersion; }

private:
    const IAppVersionProvider& _pellumoModel;
    const GlobalProgressModel* _globalProgressModel;
    std::string _currentVersionString;
    Brask::Version _currentVersion;
};

}  // namespace Tundralis
