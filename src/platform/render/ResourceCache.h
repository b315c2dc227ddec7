#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace wt {

// GPU copies of CPU resources (meshes, textures), keyed by the CPU object.
// A copy is refreshed only when the resource's `version` moved, and freed
// once the resource itself is gone.
template <class Resource, class Handle>
class ResourceCache {
public:
    // The GPU copy of `resource`; `upload(handle, resource, create)` runs first
    // when the copy is missing or stale (`create`: the handle is still empty).
    template <class Upload>
    Handle& Sync(const std::shared_ptr<Resource>& resource, Upload&& upload) {
        Entry& entry = entries_[resource.get()];
        // An expired owner at this address means a new resource reuses it.
        if (!entry.created || entry.owner.expired() || entry.version != resource->version) {
            upload(entry.handle, *resource, !entry.created);
            entry.created = true;
            entry.version = resource->version;
            entry.owner = resource;
        }
        return entry.handle;
    }

    // Frees copies whose resource no longer exists.
    template <class Release>
    void Collect(Release&& release) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.owner.expired()) {
                release(it->second.handle);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    template <class Release>
    void ReleaseAll(Release&& release) {
        for (auto& entry : entries_) release(entry.second.handle);
        entries_.clear();
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Handle handle{};
        std::uint64_t version = 0;
        std::weak_ptr<Resource> owner;
        bool created = false;
    };
    std::unordered_map<const Resource*, Entry> entries_;
};

}  // namespace wt
