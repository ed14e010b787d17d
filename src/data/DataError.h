#pragma once
/// A broken invariant of the design data or the records: a bad table cell, a row id outside its
/// table, a duplicate key. Raised to the caller; the engine logs it with the object's path.

#include "engine/core/Error.h"

namespace data {

using DataError = engine::Error;

} // namespace data
