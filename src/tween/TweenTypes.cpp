/*
 * Converts the tween enumerations and engine::Space to text and back, with one table of names per
 * enumeration. An enumerator's number is its position in the table, so the order of the entries
 * must follow the enumerators. Name reads a table by number and Parse searches it by text; the
 * public functions pick the table and the type.
 */
#include "tween/TweenTypes.h"

#include <array>
#include <cctype>

namespace tween {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, so each char passes
        // through unsigned char first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The size must stay equal to the number of entries: a larger one still compiles and leaves empty
// names at the end.
constexpr std::array<std::string_view, 33> kEasingNames = {
    "QuadIn",    "QuadOut",    "QuadInOut",  "CubicIn",      "CubicOut",    "CubicInOut", "QuartIn",
    "QuartOut",  "QuartInOut", "QuintIn",    "QuintOut",     "QuintInOut",  "SineIn",     "SineOut",
    "SineInOut", "ExpoIn",     "ExpoOut",    "ExpoInOut",    "CircIn",      "CircOut",    "CircInOut",
    "Linear",    "Spring",     "BounceIn",   "BounceOut",    "BounceInOut", "BackIn",     "BackOut",
    "BackInOut", "ElasticIn",  "ElasticOut", "ElasticInOut", "None",
};
constexpr std::array<std::string_view, 3> kLoopNames = {"Once", "Restart", "BackAndForth"};
constexpr std::array<std::string_view, 4> kColourPropertyNames = {"_Color", "_SpecColor", "_EmissionColor",
                                                                  "_TintColor"};
constexpr std::array<std::string_view, 2> kSpaceNames = {"World", "Self"};

// E appears only in the return type, so callers must name it. "quadout" matches at index 1 and
// gives EasingKind::QuadOut.
template <class E, std::size_t N>
std::optional<E> Parse(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (EqualsIgnoreCase(names[i], text)) return E(int32_t(i));
    return std::nullopt;
}

template <std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, int32_t value) {
    // A number outside the table gives an empty view: with the three loop names, 2 gives
    // "BackAndForth", while 3 and -1 give no text.
    return value >= 0 && std::size_t(value) < N ? names[std::size_t(value)] : std::string_view();
}

}  // namespace

std::string_view EasingKindName(EasingKind kind) { return Name(kEasingNames, int32_t(kind)); }
std::optional<EasingKind> ParseEasingKind(std::string_view text) { return Parse<EasingKind>(kEasingNames, text); }
std::string_view LoopKindName(LoopKind kind) { return Name(kLoopNames, int32_t(kind)); }
std::optional<LoopKind> ParseLoopKind(std::string_view text) { return Parse<LoopKind>(kLoopNames, text); }
std::string_view ColourPropertyName(ColourProperty property) { return Name(kColourPropertyNames, int32_t(property)); }
std::optional<ColourProperty> ParseColourProperty(std::string_view text) {
    return Parse<ColourProperty>(kColourPropertyNames, text);
}
std::string_view SpaceName(engine::Space space) { return Name(kSpaceNames, int32_t(space)); }
std::optional<engine::Space> ParseSpace(std::string_view text) { return Parse<engine::Space>(kSpaceNames, text); }

}  // namespace tween
