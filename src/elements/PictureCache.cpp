/*
 * Keeps decoded pictures in one process-wide least-recently-used list, guarded by a mutex, with a
 * map from each key's value to its place in the list. Keep puts an entry at the front and evicts
 * from the back while over budget. Find moves a hit to the front. A Key's destructor drops its
 * entry.
 */
#include "elements/PictureCache.h"

#include "elements/SvgDrawing.h"

#include <atomic>
#include <list>
#include <mutex>
#include <unordered_map>

namespace vevezo {

qint64 DecodedPicture::Cost() const {
    // The 64 bytes are a fixed charge per entry, so an entry with an empty raster and no drawing
    // still costs something.
    return raster.sizeInBytes() + (drawing ? drawing->Cost() : 0) + 64;
}

namespace picture_cache {

namespace {

struct Entry {
    quint64 key;
    std::shared_ptr<const DecodedPicture> decoded;
    qint64 cost;
};

// Most recently used first.
struct Cache {
    std::mutex mutex;
    std::list<Entry> entries;
    std::unordered_map<quint64, std::list<Entry>::iterator> byKey;
    qint64 bytes = 0;
};

// Never destroyed, so that pictures that outlive the others (statics) still find it.
Cache& TheCache() {
    static Cache* cache = new Cache;
    return *cache;
}

void Forget(Cache& c, quint64 key) {
    if (const auto found = c.byKey.find(key); found != c.byKey.end()) {
        c.bytes -= found->second->cost;
        c.entries.erase(found->second);
        c.byKey.erase(found);
    }
}

} // namespace

Key::Key() {
    // Atomic, so keys made on any thread get distinct values, starting at 1.
    static std::atomic<quint64> next{1};
    value_ = next++;
}

Key::~Key() {
    Cache& c = TheCache();
    const std::lock_guard lock(c.mutex);
    Forget(c, value_);
}

std::shared_ptr<const DecodedPicture> Find(const Key& key) {
    Cache& c = TheCache();
    const std::lock_guard lock(c.mutex);
    const auto found = c.byKey.find(key.Value());
    if (found == c.byKey.end()) {
        return nullptr;
    }
    // Splicing moves the entry to the front without invalidating list iterators, so the map's
    // iterators stay valid.
    c.entries.splice(c.entries.begin(), c.entries, found->second);
    return found->second->decoded;
}

void Keep(const Key& key, std::shared_ptr<const DecodedPicture> decoded) {
    const qint64 cost = decoded->Cost();
    // An entry over the whole budget could stay only by evicting every other entry, so it is not
    // kept at all.
    if (cost > kBudgetBytes) {
        return;
    }
    Cache& c = TheCache();
    const std::lock_guard lock(c.mutex);
    // Dropping the old entry first means a key kept again replaces it, and its cost is not counted
    // twice.
    Forget(c, key.Value());
    c.entries.push_front({key.Value(), std::move(decoded), cost});
    c.byKey[key.Value()] = c.entries.begin();
    c.bytes += cost;
    // The new entry at the front is never evicted here: its cost is within the budget, so the loop
    // stops before reaching it.
    while (c.bytes > kBudgetBytes) {
        const Entry& last = c.entries.back();
        c.bytes -= last.cost;
        c.byKey.erase(last.key);
        c.entries.pop_back();
    }
}

qint64 KeptBytes() {
    Cache& c = TheCache();
    const std::lock_guard lock(c.mutex);
    return c.bytes;
}

} // namespace picture_cache

} // namespace vevezo
