/*
 * Cuts each line at its double quotes and takes the key and the two texts by position.
 */
#include "contract/text_rows.h"

#include "base/error.h"
#include "base/text.h"

namespace kvr {

std::vector<TextRow> ParseTextRows(std::string_view file) {
    enum Field { Key, Portuguese, Gap, English, Rest, Count };

    std::vector<TextRow> rows;
    for (const std::string& line : Split(file, '\n')) {
        if (IsBlank(line) || line.starts_with('#')) continue;
        // `k "A" "B"` gives five fields: the key, A, the gap, B and an empty rest. One quote more
        // or less changes the count.
        const std::vector<std::string> fields = Split(ReplaceAll(line, "\\n", "\n"), '"');
        if (fields.size() != Count || IsBlank(fields[Key]) ||
            !IsBlank(fields[Gap] + fields[Rest])) {
            throw DataError("Linha de texto malformada: " + line);
        }
        rows.push_back({Trim(fields[Key]), fields[Portuguese], fields[English]});
    }
    return rows;
}

}  // namespace kvr
