/*
 * Parses a JSON array of row objects into typed structs. TableReader::Read walks the rows and
 * hands each row's Fields a callback, which looks up the column and picks a Read overload by the
 * type of the field. The overloads throw CellError without knowing where they are; the callback
 * catches it and reports file, row and column. The first bad cell therefore ends the whole load.
 */
#include "data/TableReader.h"

#include "data/DataError.h"
#include "data/GlobalState.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace data {

using json = nlohmann::json;

namespace {

// A cell that cannot become its column's type; the caller adds the file, row and column.
struct CellError {
    std::string what;
};

// Quotes a cell in an error message, at most 40 bytes long: 37 of the value plus three dots.
std::string Describe(const json& j) {
    std::string s = j.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

void Read(const json& j, std::int32_t& out) {
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        // Unsigned values are tested before the signed range check, because the signed copy may
        // have wrapped: 18446744073709551615 becomes -1 in v and would pass as a valid number.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
            throw CellError{"number " + Describe(j) + " is outside the 32-bit range"};
        if (v < INT32_MIN || v > INT32_MAX)
            throw CellError{"number " + Describe(j) + " is outside the 32-bit range"};
        out = static_cast<std::int32_t>(v);
        return;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // A real number is accepted if it has no fraction, so 3.0 and 1e3 load and 3.5 does not.
        if (d != std::floor(d) || d < INT32_MIN || d > INT32_MAX)
            throw CellError{"expected a whole number, found " + Describe(j)};
        out = static_cast<std::int32_t>(d);
        return;
    }
    throw CellError{"expected a whole number, found " + Describe(j)};
}

void Read(const json& j, float& out) {
    if (!j.is_number()) throw CellError{"expected a number, found " + Describe(j)};
    double d = j.get<double>();
    // Only magnitude is checked, since converting a double such as 1e39 to float is undefined.
    // Lost precision is accepted.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        throw CellError{"number " + Describe(j) + " is outside the float range"};
    out = static_cast<float>(d);
}

void Read(const json& j, bool& out) {
    if (!j.is_boolean()) throw CellError{"expected true or false, found " + Describe(j)};
    out = j.get<bool>();
}

void Read(const json& j, std::string& out) {
    // Null counts as empty text, whereas the number and bool overloads reject it.
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_string()) throw CellError{"expected text, found " + Describe(j)};
    out = j.get<std::string>();
}

void Read(const json& j, Scalar& out) {
    // Starting from a fresh Scalar leaves a null cell as Absent and clears values left from
    // earlier use.
    out = Scalar{};
    if (j.is_null()) return;
    if (j.is_boolean()) {
        out.kind = Scalar::Kind::Bool;
        out.boolean = j.get<bool>();
    } else if (j.is_number()) {
        out.kind = Scalar::Kind::Number;
        out.number = j.get<double>();
        // A whole number past the signed 64-bit range would wrap round to a small or negative
        // value; it is kept as a real number instead, so that the caps' range checks catch it.
        out.integral =
            j.is_number_integer() &&
            !(j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX));
        // The integer field keeps digits a double cannot: 9007199254740993 would round to
        // 9007199254740992 in number.
        if (out.integral) out.integer = j.get<std::int64_t>();
    } else if (j.is_string()) {
        out.kind = Scalar::Kind::Text;
        out.text = j.get<std::string>();
    } else {
        throw CellError{"expected a single value, found " + Describe(j)};
    }
}

// Accepts a member by number or by name. A number goes through the 32-bit overload for its range
// check and is then cast; only text is matched against the member names.
template <TableEnum E> void Read(const json& j, E& out) {
    if (j.is_number()) {
        std::int32_t v = 0;
        Read(j, v);
        out = static_cast<E>(v);
        return;
    }
    if (j.is_string()) {
        if (auto e = ParseEnum<E>(j.get<std::string>())) {
            out = *e;
            return;
        }
        throw CellError{"\"" + j.get<std::string>() + "\" names no member of its enumeration"};
    }
    throw CellError{"expected an enumeration member, found " + Describe(j)};
}

// Null gives an empty vector. Elements follow the rule of their own type, so a null inside a list
// of texts is an empty text, but inside a list of integers it fails.
template <class T> void Read(const json& j, std::vector<T>& out) {
    out.clear();
    if (j.is_null()) return;
    if (!j.is_array()) throw CellError{"expected an array, found " + Describe(j)};
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            Read(j[i], out[i]);
        } catch (CellError& e) {
            // Each nesting level adds its index in front, giving messages like "element 2: element
            // 0: ...".
            throw CellError{fmt::format("element {}: {}", i, e.what)};
        }
    }
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Equal lengths, checked above, keep the index valid in both strings. The unsigned char casts
    // matter because tolower is undefined for negative values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// An exact match wins; otherwise the first key differing only in case is used. The pointer refers
// into the object and lasts only as long as the parsed document.
const json* FindKey(const json& object, const char* field) {
    auto it = object.find(field);
    if (it != object.end()) return &*it;
    for (auto i = object.begin(); i != object.end(); ++i)
        if (SameIgnoringCase(i.key(), field)) return &*i;
    return nullptr;
}

} // namespace

template <class Row> std::vector<Row> TableReader::Read(std::string_view text, std::string_view file) {
    json doc;
    // parse_error derives from json::exception, so its handler must come first or the line number
    // would be lost.
    try {
        doc = json::parse(text);
    } catch (json::parse_error& e) {
        // The parser counts bytes; turn the offset into the line, which is the row in our files.
        size_t at = std::min<size_t>(e.byte, text.size());
        size_t line =
            1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        engine::Fail("{}: line {}: not valid JSON ({})", file, line, e.what());
    } catch (json::exception& e) {
        // A number too large for any type, and the like: the parser says where in its message.
        engine::Fail("{}: not valid JSON ({})", file, e.what());
    }
    if (!doc.is_array()) engine::Fail("{}: the table is not a JSON array of rows", file);
    std::vector<Row> rows(doc.size());
    for (size_t r = 0; r < doc.size(); ++r) {
        const json& object = doc[r];
        if (!object.is_object()) engine::Fail("{}: row {}: not a JSON object", file, r);
        Row::Fields(rows[r], [&](const char* column, auto& field) {
            const json* cell = FindKey(object, column);
            // A missing column is no error: the field keeps the value it got when the rows vector
            // was created.
            if (!cell) return;
            try {
                // The qualifier is needed because the member function Read hides the free
                // overloads here. They must also be declared above this point.
                data::Read(*cell, field);
            } catch (CellError& e) {
                // Rows count from 0 here, unlike the lines of a parse error, which count from 1.
                engine::Fail("{}: row {}, column {}: {}", file, r, column, e.what);
            }
        });
    }
    return rows;
}

#define KV_INSTANTIATE(sheet, list, Row)                                                                     \
    template std::vector<Row> TableReader::Read<Row>(std::string_view, std::string_view);
// The template body is visible only in this source file, so a row type needs an instantiation here
// for other files to link against it.
KV_TABLES(KV_INSTANTIATE)
template std::vector<LocalizationAchievementDescriptionData>
    TableReader::Read<LocalizationAchievementDescriptionData>(std::string_view, std::string_view);

} // namespace data
