// The feature badges' shared state: the feature-badge table (loaded once),
// the window each feature id opens, and the badge state of each feature id
// (0 = no badge). The HUD's reply handlers and operations set states; click
// handlers ask IdForWindow which badge the window they open clears. The
// start-up's reset of shared state calls ResetStates. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/resources/Json.h"

namespace ui {

class FeatureBadgeConfig {
public:
    // The feature-badge table; asked again while it is missing or not an object.
    static const framework::JsonValue* Table();
    static std::shared_ptr<const framework::JsonValue> Cached;
};

class FeatureBadgeState {
public:
    // Feature id -> window name and -> state, in the configuration's key
    // order; none until first built.
    static std::optional<std::vector<std::pair<int32_t, std::optional<std::string>>>> WindowNames;
    static std::optional<std::map<int32_t, int32_t>> States;

    // Builds the state table once, every configured id at 0. A key that is
    // no decimal int32 or a missing list fails (std::runtime_error) after
    // the table has been stored, partly filled.
    static void EnsureStates();
    // Builds the id -> window list once, from the configuration; fails like
    // EnsureStates (the list stays as far as it got).
    static void EnsureWindowNames();
    // The feature id whose window is `name` (the first in configuration
    // order), 0 when none.
    static int32_t IdForWindow(const std::string& name);
    // The state of a feature id (0 when it has none).
    static int32_t StateOf(int32_t id);
    // Stores the state (after EnsureStates) and sends FeatureBadgeChanged
    // with the id.
    static void SetState(int32_t id, int32_t state);
    // The start-up's reset of shared state: every state 0 again.
    static void ResetStates();
    // Everything forgotten, the table too (tests).
    static void ResetForTests();
};

}  // namespace ui
