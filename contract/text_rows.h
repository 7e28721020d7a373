// Reads the bilingual text files of data/texts/, for the game and for the asset generator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

struct TextRow {
    std::string key;
    std::string portuguese;
    std::string english;
};

// Each line is `key "Portuguese" "English"`, with \n for a line break; blank lines and lines that
// begin with # are skipped. Raises DataError, naming the line, for anything else.
std::vector<TextRow> ParseTextRows(std::string_view file);

}  // namespace kvr
