#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "spine/models/ModelBase.h"
#include "spine/models/ProviderCache.h"

namespace ProviderCacheTestsLocal {

using Tundralis::ModelBase;
using Tundralis::ProviderCache;
using Tundralis::ProviderQueryOf;

class IWanted {
public:
    virtual ~IWanted() = default;
};
class IOther {
public:
    virtual ~IOther() = default;
};
class IShared : public virtual IWanted {};

// IWanted several levels down, through a virtual base and a second branch.
class Middle : public ModelBase, public IOther {};
class Deep : public Middle, public IShared {};
// IWanted twice, not virtually: a cast cannot pick one.
class Left : public IWanted {};
class Right : public IWanted {};
class Ambiguous : public ModelBase, public Left, public Right {};
// IWanted as a private base: no cast from outside reaches it.
class Hidden : public ModelBase, private IWanted {};
class Plain : public ModelBase {};
class Direct : public ModelBase, public IWanted {};

struct Models {
    std::vector<std::unique_ptr<ModelBase>> owned;
    template <typename T>
    T* Add() {
        owned.push_back(std::make_unique<T>());
        return static_cast<T*>(owned.back().get());
    }
    void* Find(ProviderCache& cache) const {
        return cache.Find(ProviderQueryOf<IWanted>(), owned,
                          [](const std::unique_ptr<ModelBase>& model) -> Tundralis::IModel* { return model.get(); });
    }
};

TEST(ProviderCache, FindsTheFirstModelTheCastReachesWhereverTheTypeSitsInItsClasses) {
    Models models;
    models.Add<Plain>();
    models.Add<Hidden>();
    models.Add<Ambiguous>();
    Deep* deep = models.Add<Deep>();
    models.Add<Direct>();
    ProviderCache cache;
    EXPECT_EQ(models.Find(cache), static_cast<void*>(static_cast<IWanted*>(deep)));
    EXPECT_EQ(models.Find(cache), static_cast<void*>(static_cast<IWanted*>(deep)));
    EXPECT_EQ(cache.Find(ProviderQueryOf<IOther>(), models.owned,
                         [](const std::unique_ptr<ModelBase>& model) -> Tundralis::IModel* { return model.get(); }),
              static_cast<void*>(static_cast<IOther*>(deep)));
}

TEST(ProviderCache, AModelAddedAfterAMissIsFound) {
    Models models;
    models.Add<Plain>();
    ProviderCache cache;
    EXPECT_EQ(models.Find(cache), nullptr);
    Direct* direct = models.Add<Direct>();
    EXPECT_EQ(models.Find(cache), static_cast<void*>(static_cast<IWanted*>(direct)));
}

// The classes read for a position belong to the model that was there: once
// the list changed, the model now there is read again.
TEST(ProviderCache, AfterAClearTheModelNowAtAPositionIsReadAgain) {
    Models models;
    models.Add<Plain>();
    ProviderCache cache;
    EXPECT_EQ(models.Find(cache), nullptr);

    models.owned.clear();
    cache.Clear();
    Direct* direct = models.Add<Direct>();
    EXPECT_EQ(models.Find(cache), static_cast<void*>(static_cast<IWanted*>(direct)));

    models.owned.clear();
    cache.Clear();
    models.Add<Plain>();
    EXPECT_EQ(models.Find(cache), nullptr);
}

}  // namespace ProviderCacheTestsLocal
