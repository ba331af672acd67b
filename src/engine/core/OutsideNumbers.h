// Numbers that come from outside (a server message, a table or data file)
// made into a narrower integer, the one checked way: a float is truncated
// toward zero, and a value that the integer type cannot hold (a float or a
// wide integer out of its range, NaN) is clamped to the range (NaN to 0) by
// CheckedInt, or refused by FittingInt. Either writes one log line,
//
//     "number from outside: Msg0142.mapX 3e+09 does not fit int32; clamped to 2147483647"
//
// once for each source and field in a run (a hostile server repeating the
// value cannot fill the log). A plain cast of such a value is undefined for
// a float and silently wrong for an integer.
//
//     d->MapX = engine::CheckedInt<int32_t>(x, "scene entity", "map x");
//     if (auto id = engine::FittingInt<int32_t>(row.id, "server list", "id")) ...
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

// The log line of a value that does not fit (see the file comment).
void LogOutsideNumber(std::string_view source, std::string_view field, const std::string& value, std::string_view type,
                      const std::string& outcome);

template <std::integral To>
constexpr const char* IntegerName() {
    if constexpr (std::is_same_v<To, bool>) return "bool";
    if constexpr (std::is_signed_v<To>) {
        if constexpr (sizeof(To) == 1) return "int8";
        if constexpr (sizeof(To) == 2) return "int16";
        if constexpr (sizeof(To) == 4) return "int32";
        if constexpr (sizeof(To) == 8) return "int64";
    } else {
        if constexpr (sizeof(To) == 1) return "uint8";
        if constexpr (sizeof(To) == 2) return "uint16";
        if constexpr (sizeof(To) == 4) return "uint32";
        if constexpr (sizeof(To) == 8) return "uint64";
    }
    return "integer";
}

template <class From>
std::string ValueText(From value) {
    if constexpr (std::is_floating_point_v<From>) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", double(value));
        return text;
    } else {
        return std::to_string(value);
    }
}

// The value as a To when it fits (a float truncated), else none; `clamped`
// is what CheckedInt takes then.
template <std::integral To, class From>
std::optional<To> Fit(From value, To& clamped) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (std::isnan(value)) {
            clamped = 0;
            return std::nullopt;
        }
        const long double t = std::trunc(static_cast<long double>(value));
        if (t < static_cast<long double>(Limits::min())) {
            clamped = Limits::min();
            return std::nullopt;
        }
        if (t > static_cast<long double>(Limits::max())) {
            clamped = Limits::max();
            return std::nullopt;
        }
        return static_cast<To>(t);
    } else {
        static_assert(std::is_integral_v<From>, "a number from outside is a float or an integer");
        if (std::in_range<To>(value)) return static_cast<To>(value);
        clamped = std::cmp_less(value, 0) ? Limits::min() : Limits::max();
        return std::nullopt;
    }
}

}  // namespace detail

// For tests: values already logged are logged again.
void ForgetLoggedOutsideNumbers();

template <std::integral To, class From>
To CheckedInt(From value, std::string_view source, std::string_view field) {
    To clamped{};
    if (std::optional<To> fitting = detail::Fit<To>(value, clamped)) return *fitting;
    detail::LogOutsideNumber(source, field, detail::ValueText(value), detail::IntegerName<To>(),
                             "clamped to " + std::to_string(clamped));
    return clamped;
}

template <std::integral To, class From>
std::optional<To> FittingInt(From value, std::string_view source, std::string_view field) {
    To clamped{};
    std::optional<To> fitting = detail::Fit<To>(value, clamped);
    if (!fitting)
        detail::LogOutsideNumber(source, field, detail::ValueText(value), detail::IntegerName<To>(), "refused");
    return fitting;
}

}  // namespace engine
