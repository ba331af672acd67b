#include "tween/events/NamedTweenPath.h"

#include <cctype>

#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"
#include "tween/TweenEngine.h"

namespace tween {

namespace {

constexpr std::string_view kPathNotRegistered = "No tween path is registered under the name: ";

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

NamedTweenPath::NamedTweenPath() = default;
NamedTweenPath::NamedTweenPath(const NamedTweenPath& other) = default;

std::map<std::string, std::shared_ptr<NamedTweenPath>, std::less<>>& NamedTweenPath::Registry() {
    static std::map<std::string, std::shared_ptr<NamedTweenPath>, std::less<>> registry;
    return registry;
}

void NamedTweenPath::Awake() { Register(); }

void NamedTweenPath::Register() {
    auto self = std::static_pointer_cast<NamedTweenPath>(shared_from_this());
    Registry()[Lower(pathName)] = std::move(self);
}

std::optional<std::vector<engine::Vector3>> NamedTweenPath::GetPoints(std::string_view name) {
    const auto& registry = Registry();
    auto it = registry.find(Lower(name));
    if (it == registry.end()) {
        engine::Debug::Log(std::string(kPathNotRegistered) + std::string(name));
        return std::nullopt;
    }
    return it->second->nodes;
}

void NamedTweenPath::DrawGizmos() {
    if (enabled() && !nodes.empty()) TweenEngine::DrawCurve(std::vector<engine::Vector3>(nodes), lineColour);
}

std::shared_ptr<engine::Component> NamedTweenPath::Clone(engine::CloneContext& ctx) const { return ctx.Copy(*this); }

}  // namespace tween
