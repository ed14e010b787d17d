#pragma once
/// Cryptographic primitives for the save files: AES-256-CBC with PKCS#7 padding, SHA-256, secure
/// random bytes and standard Base64 (with padding, no line breaks).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

class Crypto {
public:
    static std::optional<Bytes> AesCbcEncrypt(const Bytes& key32, const Bytes& iv16, std::string_view plain);
    /// Absent when the key, IV or padding does not fit.
    static std::optional<std::string> AesCbcDecrypt(const Bytes& key32, const Bytes& iv16,
                                                    const Bytes& cipher);
    static Bytes Sha256(std::string_view data);
    static Bytes RandomBytes(std::size_t count);
    static std::string Base64Encode(const Bytes& data);
    /// Absent for text that is not strict Base64.
    static std::optional<Bytes> Base64Decode(std::string_view text);
};

} // namespace platform
