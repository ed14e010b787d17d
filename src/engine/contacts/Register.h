#pragma once
/// Registration of the box collider and of the contact system in the fixed step.

namespace engine {
void RegisterContactComponents();
}
