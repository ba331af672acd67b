/*
 * Decides whether a feature link may go ahead and leaves its parameter in static state for the
 * window that is about to open. PrepareLink splits the link, looks its key up in a table of case
 * numbers and runs that case's checks; a key outside the table only needs its feature to be open.
 * True tells the caller to open the window named by the key. False means a refusal, or that the
 * case has already sent a window request of its own.
 */
#include "features/items/LinkPreparation.h"

#include <charconv>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"

namespace features {

namespace n = names;
using ui::GameGlobals;

namespace {

constexpr int32_t kModule36ClosedTextId = 110494, kModule04ClosedTextId = 110963;

// The numbers are the case labels of the switch in PrepareLink, so the two must be changed
// together. The table is built on the first call.
const std::unordered_map<std::string, int>& Cases() {
    static const std::unordered_map<std::string, int> cases = {
        {n::kLinkKeyJump, 0},      {n::kLinkKeyModule20, 1}, {n::kLinkKeyLevel, 2},     {n::kLinkKeyInstance, 3},
        {n::kLinkKeyModule19, 4},  {n::kLinkKeyModule42, 5}, {n::kLinkKeyModule40, 6},  {n::kLinkKeyModule91, 7},
        {n::kLinkKeyModule75, 8},  {n::kLinkKeyModule36, 9}, {n::kLinkKeyModule53, 10}, {n::kLinkKeyFixedWindow, 11},
        {n::kLinkKeyModule04, 12},
    };
    return cases;
}

// Accepts a complete decimal integer, with a minus sign if need be. Empty text, a leading space or
// '+', trailing characters and values beyond 32 bits all give nullopt.
std::optional<int32_t> Number(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool Open(const std::string& feature) { return GameGlobals::IsFeatureOpen(feature, true); }

// Returns false, as Notice and NotANumber do, so that a case can report and refuse in one return
// statement.
bool Refuse() {
    ui::NoticeManager::Instance().Show(framework::TextTable::GetText(n::kLinkRefusedText));
    return false;
}

bool Notice(int32_t textId) {
    ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(textId));
    return false;
}

// Serves the cases whose window is not the one named by the link's key.
void OpenWindow(const char* window) {
    framework::WindowOpenRequest request;
    request.windowName = window;
    request.mode = 0;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

bool NotANumber(const std::string& link) {
    engine::Debug::Log("feature link: no number in " + link);
    return false;
}

}  // namespace

// Leaves the LinkChecks hooks and the values kept by the dispatcher and the window starts as they
// are.
void PendingLinks::ResetForTests() {
    Module26TravelPending = false;
    Module20Text.clear();
    Module19Tab = Module75Number = 0;
    Module91Text.clear();
}

// "Shop_3_7" gives key "Shop" and parameter "3", because a second separator ends the parameter.
// "_3" gives an empty key and an empty parameter.
LinkParts SplitLink(const std::string& link) {
    const std::size_t at = link.find(n::kLinkSeparator);
    if (at == std::string::npos) return {link, ""};
    LinkParts parts{link.substr(0, at), ""};
    if (at > 0) {
        const std::size_t next = link.find(n::kLinkSeparator, at + 1);
        parts.parameter = link.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    }
    return parts;
}

bool PrepareLink(const std::string& link) {
    const auto [key, parameter] = SplitLink(link);
    const auto found = Cases().find(key);
    if (found == Cases().end()) return Open(key);
    // Parsed once for all cases. Whether a missing number is an error is left to each case.
    const std::optional<int32_t> number = Number(parameter);
    switch (found->second) {
        case 0: {
            if (parameter == n::kLinkJumpBlockedParameter && !GameGlobals::Switch28) return Refuse();
            const bool open = Open(key);
            if (parameter.empty()) return open;
            // The window the jump opens reads its pending parameter.
            FeatureJumpDispatcher::openedByJump = true;
            FeatureJumpDispatcher::openedRecord = std::make_shared<std::string>(parameter);
            return open;
        }
        // No feature check here; without a parameter the text stored earlier stays.
        case 1:
            if (!parameter.empty()) PendingLinks::Module20Text = parameter;
            return true;
        case 2: {
            auto own = framework::DataManager::Instance().LocalPlayer;
            // Level 25 is the first that passes; without a local player the link is refused.
            return own && own->Level > 24;
        }
        case 3: {
            // Each of the three parameters depends on a switch of its own and is refused before
            // the feature test.
            if ((parameter == n::kLinkInstanceParameterA && !GameGlobals::Switch30) ||
                (parameter == n::kLinkInstanceParameterB && !GameGlobals::Switch21) ||
                (parameter == n::kLinkInstanceParameterC && !GameGlobals::Switch35))
                return Refuse();
            const bool open = Open(parameter);
            if (parameter.empty() || !open) return open;
            // The parameter names the feature; read as a number it is the
            // map the scene map window opens on.
            if (!number) return NotANumber(link);
            SceneMapStart::MapId = *number;
            return open;
        }
        case 4:
            if (!GameGlobals::Switch28) return Refuse();
            if (!number) return NotANumber(link);
            // The tab is the tens digit less one: 235 leaves 35, then 3, then tab 2. A tens digit
            // of 0 gives -1.
            PendingLinks::Module19Tab = (*number % 100) / 10 - 1;
            return true;
        case 5: {
            // Module42's entry: the parameter is the entry it opens on, and
            // whether it may be entered answers.
            if (parameter.empty()) return false;
            if (!number) return NotANumber(link);
            // A hook that is not installed counts as no entry. The answer is taken before the
            // selection runs, so selecting cannot change it, and the entry is selected even when
            // it may not be entered.
            const bool enter = LinkChecks::Module42CanEnter && LinkChecks::Module42CanEnter(*number);
            if (LinkChecks::Module42Select) LinkChecks::Module42Select(*number);
            return enter;
        }
        // Until the hook is installed the answer is false.
        case 6:
            // Module40's second window is reached from its first.
            return LinkChecks::Module40Shown && LinkChecks::Module40Shown();
        case 7: {
            // The page is stored only when the feature is open.
            const bool open = Open(key);
            if (parameter.empty() || !open) return open;
            PendingLinks::Module91Text = parameter;
            return open;
        }
        case 8: {
            if (parameter.empty()) return false;
            if (!number) return NotANumber(link);
            const bool open = Open(key);
            PendingLinks::Module75Number = *number;
            return open;
        }
        case 9:
            if (!GameGlobals::ShowModule36Entry) return Notice(kModule36ClosedTextId);
            return Open(key);
        case 10:
            // The flag and page are set before the request so that the window finds them. The
            // result is false although a window was requested: true would make the caller open one
            // named by the key as well.
            if (!Open(n::kLinkModule53Feature)) return false;
            FeatureJumpDispatcher::openedByJump = true;
            FeatureJumpDispatcher::subPage = 5;
            OpenWindow(n::kLinkModule53View);
            return false;
        // Needs no open feature, and returns false for the same reason as the case above.
        case 11:
            OpenWindow(n::kLinkFixedWindowName);
            return false;
        case 12: {
            if (!parameter.empty() && !number) return NotANumber(link);
            const bool open = Open(key);
            // Tab 3 has a switch of its own, and its notice takes precedence over the result of
            // Open.
            if (number && *number == 3 && !GameGlobals::Switch34) return Notice(kModule04ClosedTextId);
            // Past this line the parameter is not empty, so by the first test of this case number
            // holds a value.
            if (parameter.empty() || !open) return open;
            // The tab Module04's window opens on.
            Module04Start::InitialTabIndex = *number;
            return open;
        }
        // Reached only if Cases() gains a number that has no case here.
        default:
            return false;
    }
}

}  // namespace features
