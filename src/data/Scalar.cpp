#include "data/Scalar.h"

#include "data/DataError.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace data {

double Scalar::ToDouble() const {
    switch (kind) {
    case Kind::Number:
        return integral ? static_cast<double>(integer) : number;
    case Kind::Bool:
        return boolean ? 1 : 0;
    case Kind::Text: {
        double d = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
        // The parser stops at the first odd character, so the end check rejects "12abc".
        if (ec != std::errc() || p != text.data() + text.size()) engine::Fail("\"{}\" is not a number", text);
        return d;
    }
    case Kind::Absent:
        break;
    }
    return 0;
}

std::int32_t Scalar::ToInt32() const {
    if (kind == Kind::Number && integral) {
        if (integer < INT32_MIN || integer > INT32_MAX)
            engine::Fail("{} is outside the 32-bit range", integer);
        return static_cast<std::int32_t>(integer);
    }
    double d = ToDouble();
    double r = std::nearbyint(d); // the default rounding mode sends halves to the even neighbour
    // Checked after rounding: 2147483647.4 passes, 2147483647.5 rounds up and fails.
    if (!std::isfinite(r) || r < INT32_MIN || r > INT32_MAX)
        engine::Fail("{} is outside the 32-bit range", d);
    return static_cast<std::int32_t>(r);
}

std::int64_t Scalar::ToInt64ViaDouble() const {
    double d = ToDouble();
    // The bounds sit just inside the 64-bit limits, keeping the cast defined.
    if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18) engine::Fail("{} is outside the 64-bit range", d);
    return static_cast<std::int64_t>(d);
}

} // namespace data
