#pragma once
/// CustomerServiceManager: the customer-service tab: a mail to the maker that carries the build
/// and the device, and the privacy and terms pages.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>

namespace shell {

class CustomerServiceManager : public engine::Component {
public:
    static void Describe(engine::Type<CustomerServiceManager>& type) {
        type.Operation("OnEmail", &CustomerServiceManager::OnEmail);
        type.Operation("OnContract", &CustomerServiceManager::OnContract);
    }

    void OnEmail();
    void OnContract(int i);

    struct MailFacts {
        std::string address, version, bundleVersion, userId, email, deviceModel, deviceOs;
    };
    /// The mail body: blank lines to write in, then the facts a reply needs.
    static std::string MailBody(const MailFacts& facts);
    /// The "mailto:" link with subject and body percent-encoded, so that no fact can add fields.
    static std::string MailLink(const MailFacts& facts);
    /// Percent-encodes everything but the unreserved characters of an address.
    static std::string PercentEncode(const std::string& text);
};

} // namespace shell
