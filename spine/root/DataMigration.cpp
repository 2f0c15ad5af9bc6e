/*
 * Asks the update model whether the data needs migrating and starts the update only then; without
 * that model nothing is done.
 */
#include "spine/root/DataMigration.h"

#include "spine/migration/GameUpdateModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

void DataMigration::MigrateIfRequired(IModelsHolder& models, ModelDataBase& data) {
    GameUpdateModel* update = models.Get<GameUpdateModel>(true);
    if (update != nullptr && update->IsDataUpdateRequired(data)) update->UpdateData(data);
}

}  // namespace Tundralis
