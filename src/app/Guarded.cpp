/*
 * The body's result passes through unchanged; an exception of any type is printed under the
 * program's name and becomes 1.
 */
#include "app/Guarded.h"

#include <cstdio>
#include <exception>

namespace app {

int RunGuarded(const char* program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unknown fault\n", program);
    }
    return 1;
}

} // namespace app
