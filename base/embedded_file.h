// A text file from data/ that the build compiled into the program (see kvr_embed).
#pragma once

#include <span>
#include <string_view>

namespace kvr {

struct EmbeddedFile {
    std::string_view name;  // with its extension, without its folder
    std::string_view text;
};

}  // namespace kvr
