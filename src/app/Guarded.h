#pragma once
/// Guarded: runs a program's body so that a fault escaping it is told on standard error and the
/// program fails, instead of aborting without a word (no home folder, a broken install).

#include <functional>

namespace app {

int RunGuarded(const char* program, const std::function<int()>& body);

} // namespace app
