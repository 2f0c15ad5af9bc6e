#include "spine/models/ProviderCache.h"

#include <cxxabi.h>

namespace Tundralis::Detail {

namespace {
// Class hierarchies are a handful of levels deep; a deeper one is left to the casts.
constexpr int MaxClassDepth = 64;

bool AddClasses(const std::type_info& type, int depth, std::vector<std::size_t>& hashes) {
    if (depth > MaxClassDepth) return false;
    hashes.push_back(type.hash_code());
    // A class's type_info is exactly one of three kinds: no base, one plain base, any other bases.
    const std::type_info& kind = typeid(type);
    if (kind == typeid(abi::__si_class_type_info))
        return AddClasses(*static_cast<const abi::__si_class_type_info&>(type).__base_type, depth + 1, hashes);
    if (kind == typeid(abi::__vmi_class_type_info)) {
        const auto& multiple = static_cast<const abi::__vmi_class_type_info&>(type);
        for (unsigned i = 0; i < multiple.__base_count; ++i)
            if (!AddClasses(*multiple.__base_info[i].__base_type, depth + 1, hashes)) return false;
        return true;
    }
    // Any other kind is read as a class without bases only when it is one; else the casts decide.
    return kind == typeid(abi::__class_type_info);
}
}  // namespace

std::vector<std::size_t> ClassHashesOf(const std::type_info& type) {
    std::vector<std::size_t> hashes;
    hashes.reserve(32);  // a model and its interfaces, in one allocation
    if (!AddClasses(type, 0, hashes)) return {};
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    return hashes;
}

}  // namespace Tundralis::Detail

namespace Tundralis {

void ProviderCache::IndexClasses(std::size_t at, const IModel& model) {
    const std::vector<std::size_t> classes = Detail::ClassHashesOf(typeid(model));
    if (classes.empty()) {
        _unread.push_back(at);
        return;
    }
    // Positions are filed in order, so each list stays ascending.
    for (std::size_t hash : classes) _positions[hash].push_back(at);
}

const std::vector<std::size_t>* ProviderCache::PositionsOf(std::size_t wanted) const {
    auto found = _positions.find(wanted);
    return found == _positions.end() ? nullptr : &found->second;
}

}  // namespace Tundralis
