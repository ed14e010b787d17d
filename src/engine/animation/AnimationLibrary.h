#pragma once
/// AnimationLibrary: every controller and clip of Animations/**.xml, by name. A file holds one
/// <Controller>, one <Clip>, or an <Animations> list of both. Files are read on first use; what
/// fails to read is reported with file and line by Errors() and left out.

#include "engine/animation/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

class AnimationLibrary {
public:
    static AnimationLibrary& Get();

    const AnimatorController* FindController(std::string_view name);
    /// Problems found in the files: bad XML, values, names, or links between them.
    const std::vector<std::string>& Errors();

    /// Every clip, by name.
    const std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>>& Clips() {
        EnsureLoaded();
        return clips_;
    }
    /// Reads controllers and clips from text as if it were a file (tests, tools).
    void AddText(std::string_view xml, std::string_view fileName);
    /// Forgets everything, so that edited files are read again.
    void Reload();

private:
    void EnsureLoaded();
    void Parse(std::string_view xml, const std::string& fileName);
    void Link();
    bool loaded_ = false;
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers_;
    std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>> clips_;
    std::vector<std::string> parseErrors_;
    std::vector<std::string> errors_;
};

/// Every problem of the animation files, and every clip event that no registered component
/// declares (each event counts as a call of its operation for the checker's reach).
std::vector<std::string> CheckAnimationFiles();
/// Problems of the animators in a built tree: unknown controllers, track paths that find no
/// object, events that no component of the animator's object can take.
void CheckAnimators(const Object& root, std::vector<std::string>& errors);

} // namespace engine
