#pragma once
/// Reads design tables: a JSON array of row objects keyed by the row's field names. A malformed
/// table raises a DataError that names the file, the row and the column.

#include "data/Rows.h"

#include <string>
#include <string_view>
#include <vector>

namespace data {

class TableReader {
public:
    /// Parses `text` (the content of `file`) into rows; throws DataError on any fault.
    template <class Row> static std::vector<Row> Read(std::string_view text, std::string_view file);
};

} // namespace data
