#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Companion {

// Builds, at construction, one resolver per companion id from the map its
// subclass provides (id to the resolver class's maker, which takes the models).
template <typename ResolverType>
class CompanionManageResolverFactory {
public:
    using Maker = std::function<std::unique_ptr<ResolverType>(IModelsHolder&)>;
    using ResolversMap = std::vector<std::pair<FriendshipableObjectId, Maker>>;

    virtual ~CompanionManageResolverFactory() = default;

    // In id order.
    std::vector<ResolverType*> Resolvers() const {
        std::vector<ResolverType*> resolvers;
        for (const auto& entry : _companionsResolvers) resolvers.push_back(entry.second.get());
        return resolvers;
    }
    ResolverType* GetResolverForCompanion(FriendshipableObjectId companionId) const {
        const auto found = _companionsResolvers.find(companionId);
        return found == _companionsResolvers.end() ? nullptr : found->second.get();
    }

protected:
    // Subclasses call it from their constructor with their map.
    void Build(const ResolversMap& resolversMap, IModelsHolder& models) {
        for (const auto& [id, make] : resolversMap)
            if (!_companionsResolvers.contains(id))
                if (std::unique_ptr<ResolverType> resolver = make(models))
                    _companionsResolvers.emplace(id, std::move(resolver));
    }

private:
    std::map<FriendshipableObjectId, std::unique_ptr<ResolverType>> _companionsResolvers;
};

}  // namespace Tundralis::Gameplay::Companion
