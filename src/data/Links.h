#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/engine/Engine.h"

namespace washtown {

struct Link {
    Enums::Links link = Enums::Links::PrivacyPolicy;
    std::string url;

    static void Reflect(wt::RecordBuilder<Link>& r);
};

// The external addresses; the first record whose `link` matches is the one used.
struct Links {
    std::vector<Link> links;

    static void Reflect(wt::RecordBuilder<Links>& r);
    // The address of the first matching record; empty when there is none.
    std::string UrlOf(Enums::Links which) const;
};

}  // namespace washtown
