/*
 * Adds components by name to the game object that carries a bootstrap. The constructor of a kind
 * copies its names out of one static table, and Start later adds them either directly or through
 * the session's type resolver. On the resolver path the same table, flattened, also limits which
 * types may be added.
 */
#include "scene/main/SceneComponentBootstrap.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "scene/main/SessionGlobals.h"
#include "uikit/UIDebugOverlay.h"

namespace scene {

namespace {

// The names of the eleven kinds (kind 3's second name is kind 10's second).
const std::array<std::vector<const char*>, 11>& Kinds() {
    // The row index is the kind minus 1: kind 3 reads row 2 and gets FillBar and StepGauge. Moving
    // a row changes what objects of that kind receive.
    static const std::array<std::vector<const char*>, 11> kinds = {{
        {"ScalableView", "GameSprite", "ChildMarker"},
        {"CounterLabel"},
        {"FillBar", "StepGauge"},
        {"RatingView"},
        {"SpriteNumber"},
        {"TimedSpriteNumber"},
        {"TwoStateToggle"},
        {"SpriteStateSwitch"},
        {"BadgeBehaviour"},
        {"LoadingProgressBar", "StepGauge"},
        {"SelectableCell"},
    }};
    return kinds;
}

}  // namespace

std::vector<std::string> BootstrapNames(int kind) {
    // Tested before the subtraction, because kind 0 would turn into a huge unsigned index. Such a
    // kind gets an empty list and its bootstrap adds nothing.
    if (kind < 1 || kind > 11) return {};
    const auto& names = Kinds()[std::size_t(kind - 1)];
    return std::vector<std::string>(names.begin(), names.end());
}

std::span<const char* const> SceneComponentBootstrap::FactoryTable() {
    // Built once, on first use. The rows hold 15 names, StepGauge appears in two of them and is
    // kept once, so the table has 14 entries. Names are compared as text, not by pointer.
    static const std::vector<const char*> table = [] {
        std::vector<const char*> all;
        for (const auto& kind : Kinds())
            for (const char* name : kind)
                if (std::none_of(all.begin(), all.end(), [&](const char* n) { return std::string(n) == name; }))
                    all.push_back(name);
        return all;
    }();
    // The span points into the static vector and so stays valid after the return.
    return table;
}

bool SceneComponentBootstrap::InFactoryTable(const std::string& type) {
    for (const char* name : FactoryTable())
        if (type == name) return true;
    return false;
}

void SceneComponentBootstrap::AddComponents() {
    if (SessionGlobals::typeResolver)
        AddByResolver();
    else
        AddByName();
}

void SceneComponentBootstrap::AddByName() {
    for (const std::string& name : componentNames) gameObject()->AddComponent(name);
}

void SceneComponentBootstrap::AddByResolver() {
    for (const std::string& name : componentNames) {
        // Cleared on the way: the remaining names are not added.
        auto resolver = SessionGlobals::typeResolver;
        if (!resolver) return;
        auto type = resolver->TypeByName(name);
        // A name the resolver has no type for is skipped without a warning, and the loop goes on.
        if (!type) continue;
        // The check is on the resolver's answer, not on the requested name, which may itself be
        // absent from the table.
        if (!InFactoryTable(*type)) {
            engine::Debug::LogWarning("scene bootstrap: the resolver named '" + *type + "' for '" + name +
                                      "', which is not a scene component of the bootstrap; not added");
            continue;
        }
        gameObject()->AddComponent(*type);
    }
}

template <int N>
void SceneBootstrap<N>::Start() {
    // Decided at compile time, so only kind 2 contains the log call.
    if constexpr (N == 2) uikit::UIDebugOverlay::Log({kBootstrap02Line});
    AddComponents();
}

void RegisterBootstrapTypes() {
    engine::Class<SceneComponentBootstrap>("SceneComponentBootstrap").Base<engine::MonoBehaviour>();
    engine::Class<SceneBootstrap01>("SceneBootstrap01").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap02>("SceneBootstrap02").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap03>("SceneBootstrap03").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap04>("SceneBootstrap04").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap05>("SceneBootstrap05").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap06>("SceneBootstrap06").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap07>("SceneBootstrap07").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap08>("SceneBootstrap08").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap09>("SceneBootstrap09").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap10>("SceneBootstrap10").Base<SceneComponentBootstrap>();
    engine::Class<SceneBootstrap11>("SceneBootstrap11").Base<SceneComponentBootstrap>();
}

// Start is defined in this file, so each kind needs its instantiation here or other files fail to
// link. A twelfth kind would also need a row in Kinds, a larger array and a higher bound in
// BootstrapNames.
template class SceneBootstrap<1>;
template class SceneBootstrap<2>;
template class SceneBootstrap<3>;
template class SceneBootstrap<4>;
template class SceneBootstrap<5>;
template class SceneBootstrap<6>;
template class SceneBootstrap<7>;
template class SceneBootstrap<8>;
template class SceneBootstrap<9>;
template class SceneBootstrap<10>;
template class SceneBootstrap<11>;

}  // namespace scene
