/*
 * Keeps path components in one map under their lower-cased names and hands out copies of their
 * points. Awake enters a component through Register, and GetPoints looks it up; both pass the name
 * through Lower, so the two sides agree on the key. The map shares ownership of each component it
 * holds, and no code here removes an entry.
 */
#include "tween/events/NamedTweenPath.h"

#include <cstddef>

#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"
#include "tween/TweenEngine.h"

namespace tween {

namespace {

constexpr std::string_view kPathNotRegistered = "No tween path is registered under the name: ";
constexpr std::string_view kDuplicateName = "A tween path is registered already under the name: ";

// The lower-case form of a cased letter (Latin, Greek, Cyrillic); every
// other code point is its own.
char32_t LowerLetter(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    // Capitals and small letters lie 32 apart here, so U+00C9 gives U+00E9. The multiplication
    // sign U+00D7 and the unassigned U+03A2 sit inside the ranges and are left out.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    // Must come before the even-number rule below, which would turn U+0130 into U+0131 instead of
    // a plain i.
    if (c == 0x130) return 'i';
    // In these blocks a capital has an even number and its small letter follows it, as U+0100 and
    // U+0101; in the blocks of the next rule the capital is the odd one.
    if (((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177) || (c >= 0x460 && c <= 0x4BF)) && c % 2 == 0)
        return c + 1;
    if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && c % 2 == 1) return c + 1;
    if (c == 0x178) return 0xFF;
    return c;
}

// The name lower-cased letter by letter (UTF-8 in and out); bytes that are
// not UTF-8 stay as they are.
std::string Lower(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the sequence; 0 marks a byte that cannot start one,
        // such as a stray continuation byte.
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // The length is checked first, so the loop below never reads past the end of a cut-off
        // sequence.
        bool valid = n != 0 && i + n <= s.size();
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; valid && k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t >> 6) != 2) valid = false;
            c = (c << 6) | (t & 0x3F);
        }
        // Only one byte is passed through, and decoding starts again at the next, so a valid
        // character after a broken one is still lower-cased.
        if (!valid) {
            out += s[i++];
            continue;
        }
        const char32_t lower = LowerLetter(c);
        // Unchanged characters keep their original bytes. Code points above U+04BF always come
        // this way, so no four-byte encoder is needed.
        if (lower == c) {
            out.append(s.substr(i, n));
        } else if (lower < 0x80) {
            out += char(lower);
        } else if (lower < 0x800) {
            // U+00E9 is written as C3 A9: 0xC0 | 3, then 0x80 | 0x29.
            out += char(0xC0 | (lower >> 6));
            out += char(0x80 | (lower & 0x3F));
        } else {
            out += char(0xE0 | (lower >> 12));
            out += char(0x80 | ((lower >> 6) & 0x3F));
            out += char(0x80 | (lower & 0x3F));
        }
        // Advances by the length read, not the length written; the two differ for U+0130, which
        // takes two bytes and becomes one.
        i += n;
    }
    return out;
}

}  // namespace

NamedTweenPath::NamedTweenPath() = default;
NamedTweenPath::NamedTweenPath(const NamedTweenPath& other) = default;

std::map<std::string, std::shared_ptr<NamedTweenPath>, std::less<>>& NamedTweenPath::Registry() {
    // Built at the first call, so it exists whenever a component first asks for it.
    static std::map<std::string, std::shared_ptr<NamedTweenPath>, std::less<>> registry;
    return registry;
}

void NamedTweenPath::Awake() { Register(); }

void NamedTweenPath::Register() {
    // shared_from_this needs the component to be owned by a shared_ptr already, so this cannot run
    // from a constructor.
    auto self = std::static_pointer_cast<NamedTweenPath>(shared_from_this());
    // The key is fixed here; a later change of pathName does not move the entry.
    const std::string key = Lower(pathName);
    // A name in use stays with the path that registered it first (a scene
    // loaded again finds its paths registered already).
    if (!Registry().emplace(key, std::move(self)).second) engine::Debug::LogError(std::string(kDuplicateName) + key);
}

std::optional<std::vector<engine::Vector3>> NamedTweenPath::GetPoints(std::string_view name) {
    const auto& registry = Registry();
    auto it = registry.find(Lower(name));
    if (it == registry.end()) {
        engine::Debug::Log(std::string(kPathNotRegistered) + std::string(name));
        return std::nullopt;
    }
    // Copies the nodes as they are at this call, so edits made after registration are seen, and
    // the caller may change the result freely.
    return it->second->nodes;
}

void NamedTweenPath::DrawGizmos() {
    if (enabled() && !nodes.empty()) TweenEngine::DrawCurve(std::vector<engine::Vector3>(nodes), lineColour);
}

// The copy carries the same pathName, so once the original is registered the copy's own Register
// is refused.
std::shared_ptr<engine::Component> NamedTweenPath::Clone(engine::CloneContext& ctx) const { return ctx.Copy(*this); }

}  // namespace tween
