/*
 * Reads and writes a JSON array as a vector, handing each element to the codec of its own type, so
 * lists of lists work too.
 */
#pragma once
#include <vector>

#include "platform/engine/FieldCodec.h"

namespace wt {

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const nlohmann::json& json, std::vector<T>& out, FieldContext& context) {
        if (!json.is_array()) {
            context.Fail("expected a list, found " + std::string(json.type_name()));
            return false;
        }
        // Elements are assigned in place so references inside them resolve into the final list.
        out.assign(json.size(), T{});
        // Kept as a copy because the loop overwrites the field name: element 1 of "waves" reports
        // as "waves[1]", and a list inside it as "waves[1][0]".
        const std::string field = context.field;
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            context.field = field + "[" + std::to_string(i) + "]";
            // Read stands before `ok`, so later elements are still read and reported after a bad
            // one.
            ok = FieldCodec<T>::Read(json[i], out[i], context) && ok;
        }
        context.field = field;
        return ok;
    }
    static nlohmann::json Write(const std::vector<T>& values) {
        nlohmann::json array = nlohmann::json::array();
        for (const T& value : values) array.push_back(FieldCodec<T>::Write(value));
        return array;
    }
};

}  // namespace wt
