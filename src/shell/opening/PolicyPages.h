#pragma once
/// PolicyPages: where the privacy policy and the terms of service are read, for the consent popup
/// and the support tab alike: the address in the service settings when one is set, else the short
/// page shipped with the game, in the player's language.

#include <string>

namespace shell {

class PolicyPages {
public:
    enum Document { Privacy = 0, Terms = 1 };

    static std::string Url(Document document);
};

} // namespace shell
