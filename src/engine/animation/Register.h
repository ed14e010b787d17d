#pragma once
/// Registration of the animator and of the animation pass in the frame loop, and of the checks
/// that look at animators while scenes and templates are checked.

namespace engine {
void RegisterAnimationComponents();
}
