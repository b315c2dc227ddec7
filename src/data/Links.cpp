/*
 * Binds the link records to their data names and finds an address by scanning the list in order.
 */
#include "data/Links.h"

#include "platform/assets/RecordTypes.h"
#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_RECORD(Links);

// Returns a copy, so the result outlives later changes to the list.
std::string Links::UrlOf(Enums::Links which) const {
    for (const Link& record : links)
        if (record.link == which) return record.url;
    return {};
}

void Link::Reflect(wt::RecordBuilder<Link>& r) { r.Field("link", &Link::link).Field("url", &Link::url); }

void Links::Reflect(wt::RecordBuilder<Links>& r) { r.Field("links", &Links::links); }

}  // namespace washtown
