#pragma once
/// An untyped table cell: whatever JSON scalar the sheet held. Readers convert it with the
/// rule of the column (the currency caps, for instance).

#include <cstdint>
#include <string>

namespace data {

struct Scalar {
    enum class Kind { Absent, Number, Bool, Text } kind = Kind::Absent;
    double number = 0;
    bool integral = false; // the cell was written as a whole number
    std::int64_t integer = 0;
    bool boolean = false;
    std::string text;

    /// To a 32-bit integer: a real value to the nearest integer, a half to the even neighbour;
    /// throws data::DataError past the 32-bit range or for a cell that holds no number.
    std::int32_t ToInt32() const;
    /// Through a double to a 64-bit integer (truncating), so caps above 32 bits keep their size.
    std::int64_t ToInt64ViaDouble() const;
    double ToDouble() const;
};

} // namespace data
