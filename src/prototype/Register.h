#pragma once
/// The battle prototype: an early, self-contained side-view battle kept beside the real one. Only
/// the developer program, the tool and the driver take it in.

#include <string>
#include <vector>

namespace prototype {

void RegisterPrototypeComponents();
std::vector<std::string> PrototypeScenes();

} // namespace prototype
