#pragma once
/// WaitForTaskGeneric: WaitForTask for a task with a result; the success callback gets the task,
/// whose `Result()` holds the value.

#include "common/WaitForTask.h"

namespace common {

template <class T> using WaitForTaskGeneric = WaitForTaskOf<platform::TaskOf<T>>;

} // namespace common
