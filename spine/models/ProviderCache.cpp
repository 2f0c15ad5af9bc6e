#include "spine/models/ProviderCache.h"

#include <cxxabi.h>

namespace Tundralis::Detail {

namespace {
// Class hierarchies are a handful of levels deep; a deeper one is left to the casts.
constexpr int MaxClassDepth = 64;

bool AddClasses(const std::type_info& type, int depth, std::vector<std::size_t>& hashes) {
    if (depth > MaxClassDepth) return false;
    hashes.push_back(type.hash_code());
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return AddClasses(*single->__base_type, depth + 1, hashes);
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < multiple->__base_count; ++i)
            if (!AddClasses(*multiple->__base_info[i].__base_type, depth + 1, hashes)) return false;
    }
    return true;
}
}  // namespace

std::vector<std::size_t> ClassHashesOf(const std::type_info& type) {
    std::vector<std::size_t> hashes;
    if (!AddClasses(type, 0, hashes)) return {};
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    return hashes;
}

}  // namespace Tundralis::Detail
