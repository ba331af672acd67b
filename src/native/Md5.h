// MD5 digests of a text's UTF-8 bytes as hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace native {

// 32 upper-case digits: what the account service receives for passwords
// and request signs.
struct QelnSdkMd5 {
    static std::string md5(std::string_view text);
};

// 32 lower-case digits.
std::string Md5Lower(std::string_view text);

// The text-class digests: MD5 (lower case) reads the text up to its first
// zero byte, as the platform's C string of it does; md5HexDigest is the
// same digest in upper case.
struct NSStringMD5 {
    static std::string MD5(std::string_view text);
    static std::string md5HexDigest(std::string_view text);
};

}  // namespace native
