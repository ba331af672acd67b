// The ring draw's state record (Module87Data), filled by Module87's replies
// and read by its window and by the record list rows, and the board the
// window opens on, which the openers set just before they open it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "features/module87/Module87Names.h"
#include "framework/mvc/Notifications.h"
#include "ui/popup/PopupSupport.h"

namespace net {
class Msg1014;
}
namespace features {

class PlainListCell;
struct PlainListItem;

// The ring draw's record list, which the ranking module serves: the window
// asks for a page of a kind (10001 for the first board, 10002 for the
// second) with Module89's list request, and Module89's plain list reply
// brings the kind, the mode and the rows.
struct Module87Records {
    int32_t kind = 0;
    int32_t mode = 0;  // 1: the next page, handed to the list as it is
    std::vector<std::shared_ptr<PlainListItem>> list;
    // The records of a plain list reply's body (Module89's kind, reply flag
    // and rows keys); rows of another type are left out.
    static Module87Records FromReply(const ui::KeyValueTable& body);
};

struct Module87Board {
    static constexpr int32_t kFirstBoard = 100000022, kSecondBoard = 100000032;
    static inline int32_t Id = kFirstBoard;
    // The remembered batch choice of each board: 0 none, 1 the 10-draw, 2 the 50-draw.
    static inline int32_t ChoiceA = 0, ChoiceB = 0;
    static int32_t& Choice() { return Id == kFirstBoard ? ChoiceA : ChoiceB; }
};

struct Module87Prize {
    int32_t index = 0;
    int32_t itemId = 0;
    int32_t amount = 0;
    int32_t state = 0;
};

class Module87Data {
public:
    static Module87Data& Instance();

    int32_t value1 = 0;     // start of the header's time span (Unix seconds)
    int32_t value2 = 0;     // its end
    int32_t countdown = 0;  // seconds of the digit clock
    std::vector<Module87Prize> prizes;
    int32_t bigNumber = 0;
    int32_t drawCountShown = 0;
    int32_t info7 = 0, info8 = 0, info9 = 0, info10 = 0;
    int32_t cooldown = 0;  // seconds until the next single draw
    int32_t info12 = 0;
    int32_t price = 0;
    int32_t lastFlag = 0;
    int32_t landingCell = -1;  // ring index of the last single draw; -1: no result
    int32_t resultId = -1;     // sent back once its animation has been shown; -1: no result
    int32_t selectedRecordId = -1;
    int32_t reserved2 = -1;
    engine::Handle<PlainListCell> selectedRow;

    // What the window's close resets.
    void ResetSelection();
    static void ResetForTests();
};

}  // namespace features
