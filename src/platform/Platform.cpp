#include "platform/Platform.h"

namespace platform {
const char* AppVersion() {
    return KV_VERSION;
}
} // namespace platform
