/*
 * Gives boxed values their readable type names, their exact type_info, the cast error and
 * equality. Scalars are handled by a switch on the kind, while strings and other types go through
 * the operations table in ops_, which is set for just those two kinds. The wanted type in a cast
 * error is named by the same shortening that names boxed types of kind Other.
 */
#include "engine/core/Value.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; when it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    const std::string anonymous = "(anonymous namespace)::";
    // Done first because the scan below starts a new identifier after ')' and would leave
    // "(anonymous namespace)" in the name.
    for (std::size_t at; (at = full.find(anonymous)) != std::string::npos;) full.erase(at, anonymous.size());
    // Drop namespace qualifiers everywhere, template arguments included.
    std::string out;
    out.reserve(full.size());
    std::size_t start = 0;  // start of the current identifier in `out`
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // What was gathered since the last non-identifier character was a qualifier, so it
            // goes: "engine::Handle<engine::Transform>" drops the first "engine", then the one
            // after '<', leaving "Handle<Transform>".
            out.erase(start);
            ++i;
            continue;
        }
        out += c;
        bool ident = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ident) start = out.size();
    }
    return out;
}

const std::type_info& Value::Type() const noexcept {
    switch (kind_) {
        case Kind::Null:
            return typeid(std::nullptr_t);
        case Kind::Bool:
            return typeid(bool);
        case Kind::Int:
            return typeid(int32_t);
        case Kind::Long:
            return typeid(int64_t);
        case Kind::Float:
            return typeid(float);
        case Kind::Double:
            return typeid(double);
        case Kind::String:
        case Kind::Other:
            return *ops_->type;
    }
    return typeid(void);
}

std::string Value::TypeName() const {
    switch (kind_) {
        case Kind::Null:
            return "Null";
        case Kind::Bool:
            return "Boolean";
        case Kind::Int:
            return "Int32";
        case Kind::Long:
            return "Int64";
        case Kind::Float:
            return "Single";
        case Kind::Double:
            return "Double";
        case Kind::String:
            return "String";
        case Kind::Other:
            return ShortTypeName(*ops_->type);
    }
    return "?";
}

void Value::ThrowBadCast(const std::type_info& wanted) const {
    throw BadValueCast("value of type " + TypeName() + " is not a " + ShortTypeName(wanted));
}

bool operator==(const Value& a, const Value& b) {
    // No numeric conversion: a boxed int32 1 and a boxed int64 1 differ.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case Value::Kind::Null:
            return true;
        case Value::Kind::Bool:
            return a.b_ == b.b_;
        case Value::Kind::Int:
            return a.i_ == b.i_;
        case Value::Kind::Long:
            return a.l_ == b.l_;
        case Value::Kind::Float:
            return a.f_ == b.f_ || (std::isnan(a.f_) && std::isnan(b.f_));
        case Value::Kind::Double:
            return a.d_ == b.d_ || (std::isnan(a.d_) && std::isnan(b.d_));
        case Value::Kind::String:
        case Value::Kind::Other:
            // The types must match before equal runs, since it casts both pointers to its own
            // type. A type without operator== has no equal, so even a copy of the same value
            // compares unequal.
            if (*a.ops_->type != *b.ops_->type || !a.ops_->equal) return false;
            return a.ops_->equal(a.ops_->get(a.buf_), b.ops_->get(b.buf_));
    }
    return false;
}

}  // namespace engine
