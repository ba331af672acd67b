/*
 * Hashes text with OpenSSL's MD5 and spells the digest in hex; the four public functions differ
 * only in letter case and in whether they stop at the first zero byte.
 */
#include "native/Md5.h"

#include <openssl/evp.h>

namespace native {

namespace {

std::string Digest(std::string_view text, bool upper) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), out, &len, EVP_md5(), nullptr);
    const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string s;
    s.reserve(len * 2);
    // The high half of each byte comes first: 0x3F gives "3F" or "3f".
    for (unsigned int i = 0; i < len; ++i) {
        s += hex[out[i] >> 4];
        s += hex[out[i] & 15];
    }
    return s;
}

// Returns a view into the caller's text, not a copy: five bytes "ab\0cd" give "ab".
std::string_view UpToZero(std::string_view text) {
    size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

}  // namespace

std::string QelnSdkMd5::md5(std::string_view text) { return Digest(text, true); }
std::string Md5Lower(std::string_view text) { return Digest(text, false); }
std::string NSStringMD5::MD5(std::string_view text) { return Digest(UpToZero(text), false); }
std::string NSStringMD5::md5HexDigest(std::string_view text) { return Digest(UpToZero(text), true); }

}  // namespace native
