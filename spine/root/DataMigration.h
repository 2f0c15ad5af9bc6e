#pragma once

namespace Tundralis {

class IModelsHolder;
class ModelDataBase;

// The holders' hook into the data migration: when the update model is
// registered and the data needs it, the data is migrated.
class DataMigration {
public:
    static void MigrateIfRequired(IModelsHolder& models, ModelDataBase& data);
};

}  // namespace Tundralis
