/*
 * Counts the requested collections in one static integer and frees nothing; Reset sets the count
 * back to zero.
 */
#include "platform/services/GarbageCollector.h"

namespace Engine {

namespace {
int& Collections() {
    static int collections = 0;
    return collections;
}
}  // namespace

void GarbageCollector::Collect() { ++Collections(); }

int GarbageCollector::CollectionCount() { return Collections(); }

void GarbageCollector::Reset() { Collections() = 0; }

}  // namespace Engine
