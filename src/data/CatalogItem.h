#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/CatalogLock.h"
#include "platform/assets/Texture.h"
#include "platform/engine/TypeInfo.h"
#include "platform/scene/Prefab.h"

namespace washtown {

// What every item of a catalog has, and its lock state. `Kind` gives the
// item's bought-flag key (`Key(id)`), whether its kind's bundle is owned
// (`BundleOwned()`) and the data name of its unlocked-by-default flag, whose
// spelling differs between the catalogs' files.
template <class Kind>
struct CatalogItem {
    int id = 0;
    int price = 0;
    std::string name;
    std::shared_ptr<wt::Prefab> modelPrefab;
    bool locked = true;
    bool unlockedByDefault = false;
    std::shared_ptr<wt::Texture> sprite;

    bool Unlocked() const { return CatalogLock::Unlocked(locked, unlockedByDefault, Kind::BundleOwned); }
    void ReFresh() { CatalogLock::ReFresh(locked, Kind::Key(id), unlockedByDefault, Kind::BundleOwned); }
    void UnLock() { CatalogLock::SetBought(locked, Kind::Key(id), true, unlockedByDefault, Kind::BundleOwned); }
    void Lock() { CatalogLock::SetBought(locked, Kind::Key(id), false, unlockedByDefault, Kind::BundleOwned); }

    // The shared fields in their data order; an item's Reflect lists them first.
    template <class R>
    static void ReflectItem(wt::RecordBuilder<R>& r) {
        r.Field("id", &R::id)
            .Field("price", &R::price)
            .Field("name", &R::name)
            .Field("modelPrefab", &R::modelPrefab)
            .Field("locked", &R::locked)
            .Field(Kind::unlockedByDefaultField, &R::unlockedByDefault)
            .Field("sprite", &R::sprite);
    }
};

// The items of one catalog in inventory browsing order.
template <class Info>
struct Catalog {
    std::vector<Info> details;

    void ReFresh() {
        for (Info& info : details) info.ReFresh();
    }
    // The entry with this id, or null.
    Info* Find(int id) {
        for (Info& info : details)
            if (info.id == id) return &info;
        return nullptr;
    }
};

}  // namespace washtown
