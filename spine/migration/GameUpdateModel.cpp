/*
 * Compares the version stored in a model's data with the app's version and, when the data is
 * behind, sends a GameDataUpdateVisitor through it. TryUpdateData joins the check and the update,
 * and its result tells whether the update ran.
 */
#include "spine/migration/GameUpdateModel.h"

#include "spine/migration/GameDataUpdateVisitor.h"
#include "spine/migration/IAppVersionProvider.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

namespace {
// An app version text that is no dotted version counts as EmptyVersion: only
// data that never carried a version is then migrated.
Brask::Version ParseAppVersion(const std::string& text) {
    Brask::Version version;
    if (!Brask::Version::TryParse(text, version)) return GameUpdateModel::EmptyVersion;
    return version;
}
}  // namespace

const Brask::Version GameUpdateModel::EmptyVersion{0, 0};

GameUpdateModel::GameUpdateModel(const IAppVersionProvider& pellumoModel,
                                 const GlobalProgressModel* globalProgressModel)
    : _pellumoModel(pellumoModel),
      _globalProgressModel(globalProgressModel),
      _currentVersionString(pellumoModel.GetAppVersionInEngineFormat()),
      _currentVersion(ParseAppVersion(_currentVersionString)) {}

bool GameUpdateModel::IsDataUpdateRequired(const ModelDataBase& data) const {
    // The empty data is one shared object, so it is recognised by its address and not by its
    // version.
    if (&data == &ModelDataBase::Empty()) return false;
    // Needs its own test: if the app version also parses to EmptyVersion, the comparison below
    // would give false.
    if (data.Version() == EmptyVersion) return true;
    // With app version 1.0.3, data at 1.0.2 gives true and data at 1.0.3 gives false.
    return data.Version() < ParseAppVersion(_pellumoModel.GetAppVersionInEngineFormat());
}

void GameUpdateModel::UpdateData(ModelDataBase& data) {
    GameDataUpdateVisitor visitor(data.Version(), _currentVersionString, _currentVersion, _globalProgressModel);
    data.AcceptVisitor(visitor);
}

bool GameUpdateModel::TryUpdateData(ModelDataBase& data) {
    if (!IsDataUpdateRequired(data)) return false;
    UpdateData(data);
    return true;
}

}  // namespace Tundralis
