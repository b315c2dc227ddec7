#include "data/Links.h"

#include "platform/assets/RecordTypes.h"

namespace washtown {

WT_REGISTER_RECORD(Links);

std::string Links::UrlOf(Enums::Links which) const {
    for (const Link& record : links)
        if (record.link == which) return record.url;
    return {};
}

}  // namespace washtown
