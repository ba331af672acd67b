// What Module95's choice window shares with the rest of Module95 (its
// command and proxy) and with Module96: the two reports of the chosen
// option, the module's state the window reads, and what the window needs
// of other modules (the own character's party flag, kept by Module97).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "features/module75/Module75ListCell.h"
#include "features/module95/Module95Names.h"
#include "features/module96/Module96Names.h"
#include "framework/mvc/Notifications.h"

namespace features {

struct Module95Note {
    // The chosen option (1-3), reported after the player confirmed it:
    // Module95's command sends it as its value (Msg0702).
    static constexpr framework::NotificationDef<int32_t> OptionConfirmed{names::kModule95ValueNote};
};

// Module95's state: a non-zero mode makes the choice window ask before it
// reports the option.
struct Module95State {
    static inline int32_t mode = 0;
    // The player the window is opened for (Module75's list cells and the
    // ranking board set it); one value with Module75's profile target.
    static inline int64_t& playerId = Module75ProfileTarget::targetId;
};

// What the choice window asks of other modules. Without one installed the
// party flag reads as unset, so the window refuses to report a choice.
class IModule95Neighbours {
public:
    static constexpr const char* kServiceName = "features::IModule95Neighbours";
    virtual ~IModule95Neighbours() = default;
    // The second flag of the own character's party state (the party's
    // leader).
    virtual bool PartyFlag() const = 0;
};

// What Module95's gift window asks of Module20 and Module75. Without one
// installed nothing is bought and nothing asked: a purchase posts only the
// gift.
class IModule95Windows {
public:
    static constexpr const char* kServiceName = "features::IModule95Windows";
    virtual ~IModule95Windows() = default;
    // Module20's purchase of one item: the kind, the count and the item id.
    virtual void Purchase(int32_t, int32_t, int32_t) {}
    // Module75's request, posted before a held count is read again.
    virtual void RequestModule75() {}
};

// The other module's gift view (the one that opens the gift window after
// hiding itself): whether it exists, and showing it again. None installed:
// the gift window's close shows no other view.
class IModule95GiftView {
public:
    static constexpr const char* kServiceName = "features::IModule95GiftView";
    virtual ~IModule95GiftView() = default;
    virtual bool GiftViewExists() = 0;
    virtual void ShowGiftView() = 0;
};

}  // namespace features
