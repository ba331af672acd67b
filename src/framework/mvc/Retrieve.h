// Proxies and mediators found by their class.
//
// A proxy or mediator class names itself with a class constant NAME, the name
// it registers under:
//
//   class Module90Proxy : public Proxy {
//   public:
//       static constexpr const char* NAME = "Module90Proxy";
//       Module90Proxy() : Proxy(std::string(NAME)) {}
//   };
//
//   std::shared_ptr<Module90Proxy> proxy = RetrieveProxy<Module90Proxy>();
//
// The result is null when nothing is registered under the name, and null with
// a log line when what is registered there is not a T.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"

namespace framework {

template <class T>
concept NamedProxy = std::derived_from<T, IProxy> && requires {
    { T::NAME } -> std::convertible_to<std::string_view>;
};
template <class T>
concept NamedMediator = std::derived_from<T, IMediator> && requires {
    { T::NAME } -> std::convertible_to<std::string_view>;
};

namespace detail {
// Writes the line for a registration that is not of the asked class.
void LogWrongClass(std::string_view what, std::string_view name, const std::type_info& found,
                   const std::type_info& asked);

template <class T, class Base>
std::shared_ptr<T> CheckedCast(std::shared_ptr<Base> found, std::string_view what) {
    if (!found) return nullptr;
    if (auto typed = std::dynamic_pointer_cast<T>(found)) return typed;
    const Base& object = *found;
    LogWrongClass(what, std::string_view(T::NAME), typeid(object), typeid(T));
    return nullptr;
}
}  // namespace detail

template <NamedProxy T>
std::shared_ptr<T> RetrieveProxy(IFacade& facade) {
    return detail::CheckedCast<T>(facade.RetrieveProxy(std::string(std::string_view(T::NAME))), "proxy");
}
// Through the base facade, which fronts the same cores as the application facade.
template <NamedProxy T>
std::shared_ptr<T> RetrieveProxy() {
    return RetrieveProxy<T>(Facade::InstanceBase());
}

template <NamedMediator T>
std::shared_ptr<T> RetrieveMediator(IFacade& facade) {
    return detail::CheckedCast<T>(facade.RetrieveMediator(std::string(std::string_view(T::NAME))), "mediator");
}
template <NamedMediator T>
std::shared_ptr<T> RetrieveMediator() {
    return RetrieveMediator<T>(Facade::InstanceBase());
}

}  // namespace framework
