/*
 * Forwards messages to the engine's log at three levels, after a filter on the build type, and
 * wraps text in colour tags by severity.
 */
#include "common/VexilUtil.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace common {

// Messages marked with any build type other than TOTAL or AOS are dropped silently, whatever their
// level, errors included.
static bool Written(VexilUtil::BuildType type) {
    return type == VexilUtil::BuildType::TOTAL || type == VexilUtil::BuildType::AOS;
}

void VexilUtil::DebugLog(std::string_view message, BuildType type) {
    if (Written(type)) engine::LogLine(engine::LogLevel::Info, message);
}
void VexilUtil::DebugLogWarning(std::string_view message, BuildType type) {
    if (Written(type)) engine::LogLine(engine::LogLevel::Warning, message);
}
void VexilUtil::DebugLogError(std::string_view message, BuildType type) {
    if (Written(type)) engine::LogLine(engine::LogLevel::Error, message);
}

std::string VexilUtil::SetColorStr(std::string_view message, LogClass logClass) {
    const char* colour = nullptr;
    const char* label = nullptr;
    switch (logClass) {
    case LogClass::None:
        // The plain class returns the text untouched, with neither tags nor a label.
        return std::string(message);
    case LogClass::Danger:
        colour = "FFA500", label = "위험";
        break;
    case LogClass::Warning:
        colour = "FFFF00", label = "경고";
        break;
    case LogClass::Error:
        colour = "FF0000", label = "에러";
        break;
    }
    // Danger with the message "low" gives "<color=#FFA500> [ 위험 ] low</color>". The message is
    // passed as an argument and not as part of the format, so braces in it are harmless.
    return fmt::format("<color=#{0}> [ {1} ] {2}</color>", colour, label, message);
}

void VexilUtil::Awake() {
    // From the moment a VexilUtil wakes, calls through SetColor reach SetColorStr.
    SetColor = &VexilUtil::SetColorStr;
}

} // namespace common
