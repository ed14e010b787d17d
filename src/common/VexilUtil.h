#pragma once
/// VexilUtil: the game's logging front. Each line names the build it is meant for; lines for
/// the editor or the other phone platform are dropped. A severity can colour a line for the
/// developer console.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <functional>
#include <string>
#include <string_view>

namespace common {

class VexilUtil : public engine::Component {
public:
    enum class BuildType { TOTAL = 0, EDITOR = 1, AOS = 2, IOS = 3 };
    enum class LogClass { None = 0, Danger = 1, Warning = 2, Error = 3 };

    static void Describe(engine::Type<VexilUtil>&) {}

    static void DebugLog(std::string_view message, BuildType type = BuildType::TOTAL);
    static void DebugLogWarning(std::string_view message, BuildType type = BuildType::TOTAL);
    static void DebugLogError(std::string_view message, BuildType type = BuildType::TOTAL);
    static std::string SetColorStr(std::string_view message, LogClass logClass = LogClass::None);

    /// Installed by the component when it is created; unset before.
    static inline std::function<std::string(std::string_view, LogClass)> SetColor;

    void Awake() override;
};

} // namespace common
