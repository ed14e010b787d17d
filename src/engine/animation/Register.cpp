/*
 * Registers the animator type, its pass in the Animation phase and its tree check; the flag keeps
 * a repeated call from adding the pass and the check twice.
 */
#include "engine/animation/Register.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

void RegisterAnimationComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    Register<Animator>("Animator");
    Engine::Get().AddSystem(Phase::Animation, [] { AdvanceAnimators(); });
    SceneLoader::AddTreeCheck(
        [](const Object& root, std::vector<std::string>& errors) { CheckAnimators(root, errors); });
}

} // namespace engine
