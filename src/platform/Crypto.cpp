/*
 * Wraps OpenSSL's EVP calls for AES-256-CBC, SHA-256 and random bytes, and does Base64 by hand
 * with bit shifts. Nothing is kept between calls: each cipher call builds its own context, which
 * CipherCtx frees on every return path. Wrong sizes and failed cipher steps come back as nullopt,
 * while a failed random generator throws.
 */
#include "platform/Crypto.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace platform {

namespace {
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
}

std::optional<Bytes> Crypto::AesCbcEncrypt(const Bytes& key, const Bytes& iv, std::string_view plain) {
    // OpenSSL takes both through bare pointers without a length, so a shorter vector would be read
    // past its end.
    if (key.size() != 32 || iv.size() != 16) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        return std::nullopt;
    // The padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes of text become 16, and
    // 16 become 32.
    Bytes out(plain.size() + 16);
    int n1 = 0, n2 = 0;
    if (EVP_EncryptUpdate(ctx.get(), out.data(), &n1, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    // This writes the last, padded block, which has to follow the n1 bytes already written.
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n1) + static_cast<size_t>(n2));
    return out;
}

std::optional<std::string> Crypto::AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    // Padded output has at least one block and only whole blocks, so any other length cannot have
    // come from AesCbcEncrypt.
    if (key.size() != 32 || iv.size() != 16 || cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1)
        return std::nullopt;
    std::string out(cipher.size() + 16, '\0');
    int n1 = 0, n2 = 0;
    if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n1, cipher.data(),
                          static_cast<int>(cipher.size())) != 1)
        return std::nullopt;
    // The padding is checked and stripped here. A wrong key usually fails at this step, though
    // garbage can end in valid padding by chance.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(n1) + static_cast<size_t>(n2));
    return out;
}

Bytes Crypto::Sha256(std::string_view data) {
    Bytes out(32);
    unsigned int n = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &n, EVP_sha256(), nullptr);
    out.resize(n);
    return out;
}

Bytes Crypto::RandomBytes(std::size_t count) {
    Bytes out(count);
    // Throwing keeps the zero-filled buffer from being taken for random bytes. A count of zero
    // gives an empty result without asking the generator.
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("the secure random generator failed");
    return out;
}

static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Crypto::Base64Encode(const Bytes& data) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        // Three bytes make 24 bits, cut into four 6-bit indexes: "Man" is 0x4D616E, giving 19, 22,
        // 5, 46 and so "TWFu".
        uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One byte left over fills two characters, the second ending in four zero bits: "M" becomes
    // "TQ==".
    if (i + 1 == data.size()) {
        uint32_t v = data[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == data.size()) {
        // Two bytes left over fill three characters, the last ending in two zero bits: "Ma"
        // becomes "TWE=".
        uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only in the last two places of the last group. Anywhere else '=' goes
            // to value(), which gives -1 and so rejects the text.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v[k] = 0;
                ++pad;
            } else {
                // Refuses a character after padding, as in "TQ=A".
                if (pad > 0) return std::nullopt;
                v[k] = value(c);
                if (v[k] < 0) return std::nullopt;
            }
        }
        // Each '=' drops one byte: "TWE=" gives n = 0x4D6100 with pad 1, so 0x4D and 0x61 are kept
        // and the third byte is not.
        uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}

} // namespace platform
