/*
 * Hashes bytes with OpenSSL's MD5 and returns lowercase hex, or an empty string when the digest
 * fails.
 */
#include <openssl/evp.h>

#include "engine/Debug.h"
#include "engine/WebRequest.h"

namespace engine {

std::string Md5Hex(const std::string& bytes) {
    // Null when no loaded provider offers MD5; the check below then skips the digest, and freeing
    // null is harmless.
    EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    bool ok = md5 && EVP_Digest(bytes.data(), bytes.size(), digest, &size, md5, nullptr) == 1;
    EVP_MD_free(md5);
    if (!ok) {
        Debug::LogError("Md5Hex: MD5 is not available");
        return {};
    }
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: 0x3f becomes "3f".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xf];
    }
    return out;
}

}  // namespace engine
