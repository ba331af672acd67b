// Before a text's feature link (key or key_parameter) is followed: whether
// it may proceed (switches, open features), the refusal or closed-feature
// notice when not, and the parameter left where the target window reads it
// when it opens. The main screen's link panel opens the key's window only
// on true.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace features {

// The parameters a link leaves for the window it opens, which the window
// takes (and clears) when it opens: Module20's kind, Module19's page,
// Module91's page and Module75's page. The feature jump's flag, parameter
// and page are the dispatcher's own, Module42's entry is its window's
// selection, and the scene map window's map and Module04's tab are those
// windows' own starts (SceneMapStart, Module04Start).
struct PendingLinks {
    // Set by Module26's go cell when its entry leads to Module94's main
    // window; Module94's state and task replies travel there and clear it.
    static inline bool Module26TravelPending = false;
    static inline std::string Module20Text;
    static inline int32_t Module19Tab = 0;
    static inline std::string Module91Text;
    static inline int32_t Module75Number = 0;
    static void ResetForTests();
};

// What two links ask of the features they lead to, installed by those
// features when they register: whether Module42's entry of an id can be
// entered and the entry its window opens on, and whether Module40's window
// is shown.
struct LinkChecks {
    static inline std::function<bool(int32_t)> Module42CanEnter;
    static inline std::function<void(int32_t)> Module42Select;
    static inline std::function<bool()> Module40Shown;
};

// Key and parameter: the parameter is what follows the first '_' when that
// '_' is not the link's first character.
struct LinkParts {
    std::string key;
    std::string parameter;
};
LinkParts SplitLink(const std::string& link);

bool PrepareLink(const std::string& link);

}  // namespace features
