// The JSON reader of map definitions. It takes whole numbers only, and its messages and positions
// (in UTF-16 units) are part of the map format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kvr {

struct JsonMini {
    struct Member;
    using List = std::vector<JsonMini>;
    using Object = std::vector<Member>;  // in file order, repeated keys included

    std::variant<std::monostate, bool, std::int64_t, std::string, List, Object> value;

    // The whole text must be one object; throws DataError otherwise.
    static Object LerObjeto(std::string_view json);

    bool IsNull() const { return value.index() == 0; }

    // Null when the value is of another kind.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&value);
    }
};

struct JsonMini::Member {
    std::string key;
    JsonMini value;
};

}  // namespace kvr
