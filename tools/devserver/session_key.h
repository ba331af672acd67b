// The signatures that tie a game connection to the account server's
// sign-in. The account server and the game server run as two programs on
// one state folder (the world's); the first of them to start makes a random
// key there (session.key, readable by its owner only) and both read it:
//   the access token   the account server's token of a sign-in: a random
//                      nonce, its expiry (seconds since 1970) and the
//                      signature of the user id with both ("N.E.S")
//   the login ticket   the game server's server list, asked with a token
//                      and the user id, hands that user its session texts
//                      19 (the ticket's expiry and nonce, "E.N") and 20
//                      (the signature of the user id with text 19); the
//                      login request carries them back with the user id
// A token or a ticket holds only for the user id it was signed for, and
// only until its expiry. Header only: the world's tests sign as the servers
// do.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

namespace devserver::session {

inline constexpr const char* kKeyFile = "session.key";
// How long a token and a ticket hold.
inline constexpr int64_t kLifetimeSeconds = 24 * 60 * 60;

inline std::string Hex(const unsigned char* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(2 * n);
    for (size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

inline std::string RandomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return {};
    return Hex(reinterpret_cast<const unsigned char*>(raw.data()), bytes);
}

inline bool IsKeyText(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// The folder's key, made when the folder has none yet; false with a reason
// (a key file that is not a key is damaged: nothing signed with it holds,
// and none is made over it).
inline bool LoadOrMakeKey(const std::filesystem::path& folder, std::string* key, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kKeyFile;
    if (!std::filesystem::exists(file)) {
        // Written whole under another name, then linked into place: a
        // second server starting at once reads the first one's key.
        const std::string made = RandomHex(32);
        if (made.empty()) return fail("no random bytes for the session key");
        const std::filesystem::path part = folder / (std::string(kKeyFile) + "." + std::to_string(::getpid()));
        const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        if (fd < 0) return fail("cannot write " + part.string() + ": " + std::strerror(errno));
        const bool written =
            ::write(fd, made.data(), made.size()) == static_cast<ssize_t>(made.size()) && ::fsync(fd) == 0;
        ::close(fd);
        if (!written) {
            std::filesystem::remove(part, ec);
            return fail("cannot write " + part.string());
        }
        const bool linked = ::link(part.c_str(), file.c_str()) == 0 || errno == EEXIST;
        std::filesystem::remove(part, ec);
        if (!linked) return fail("cannot put the session key in " + folder.string() + ": " + std::strerror(errno));
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string read = text.str();
    if (!IsKeyText(read)) return fail(file.string() + " is damaged: it holds no session key");
    *key = read;
    return true;
}

// The signature of a text: HMAC-SHA256 under the key, in hex.
inline std::string Sign(const std::string& key, const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), out, &n))
        return {};
    return Hex(out, n);
}

// Equal texts, compared in a time that does not tell where they differ.
inline bool Same(const std::string& a, const std::string& b) {
    return !a.empty() && a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A whole number of seconds (digits only), or -1.
inline int64_t Seconds(const std::string& text) {
    if (text.empty() || text.size() > 18) return -1;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

inline std::string AccessSignature(const std::string& key, const std::string& userId, const std::string& expiry,
                                   const std::string& nonce) {
    return Sign(key, "access|" + userId + "|" + expiry + "|" + nonce);
}

inline std::string MakeAccessToken(const std::string& key, const std::string& userId, int64_t expiry) {
    const std::string nonce = RandomHex(16);
    const std::string e = std::to_string(expiry);
    return nonce + "." + e + "." + AccessSignature(key, userId, e, nonce);
}

inline bool AccessTokenHolds(const std::string& key, const std::string& token, const std::string& userId, int64_t now) {
    const size_t a = token.find('.');
    const size_t b = a == std::string::npos ? a : token.find('.', a + 1);
    if (b == std::string::npos || userId.empty()) return false;
    const std::string nonce = token.substr(0, a), expiry = token.substr(a + 1, b - a - 1), mac = token.substr(b + 1);
    const int64_t until = Seconds(expiry);
    return until > now && Same(mac, AccessSignature(key, userId, expiry, nonce));
}

struct LoginTicket {
    std::string text19;  // "E.N"
    std::string text20;  // the signature
};

inline std::string TicketSignature(const std::string& key, const std::string& userId, const std::string& text19) {
    return Sign(key, "login|" + userId + "|" + text19);
}

inline LoginTicket MakeLoginTicket(const std::string& key, const std::string& userId, int64_t expiry) {
    LoginTicket t;
    t.text19 = std::to_string(expiry) + "." + RandomHex(16);
    t.text20 = TicketSignature(key, userId, t.text19);
    return t;
}

inline bool LoginTicketHolds(const std::string& key, const std::string& userId, const std::string& text19,
                             const std::string& text20, int64_t now) {
    const size_t dot = text19.find('.');
    if (dot == std::string::npos || userId.empty()) return false;
    return Seconds(text19.substr(0, dot)) > now && Same(text20, TicketSignature(key, userId, text19));
}

inline int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace devserver::session
