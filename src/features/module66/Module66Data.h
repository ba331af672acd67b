// What Module66, Module67 and the Module65 ranking window share: the ranking
// list's paging, a pending walk to a named player, the rows of Module67's
// list and the texts and pictures of Module66's three cards; and the target
// player the server names through Module66 (read by the periodic action
// service and the hostility rule). Static state only, kept for the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/instance/InfoPanel.h"
#include "ui/globals/GameGlobals.h"

namespace features {

class Module66Data {
public:
    static inline int32_t Page = 1;
    static inline int32_t PageCount = 1;
    static inline bool WalkPending = false;
    static inline std::string WalkName;
    static inline std::vector<InfoEntry> InfoEntries;

    // Kinds 0-2: the card's picture (a bundle path), title, text and toggle
    // caption; any other kind: the empty text.
    static std::string CardImagePath(int32_t kind);
    static std::string CardTitle(int32_t kind);
    static std::string CardText(int32_t kind);
    static std::string CardCaption(int32_t kind);
    // Step 1 moves a page on (never past PageCount), -1 back (never below
    // 1), anything else back to 1; the new page.
    static int32_t StepPage(int32_t step);
    static void ResetForTests();
};

// The target player the server names through Module66 (0: none). It is
// the game globals' second protected entity: the hostility rule never
// takes it for an opponent.
class Module66Target {
public:
    static inline int64_t& TargetId = ui::GameGlobals::ProtectedEntityB;
};

}  // namespace features
