// Module24's class-wide data, shared with Module25 and Module82: the state
// the automatic-play replies leave (the target entity), the configuration
// table with its lists and type entries, the entry detail shown last with
// the values derived from it, the period text (a label counting down to an
// entry's end once a second) and the open entry windows by kind, through
// which Module25 routes its replies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module24/Module24Names.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "ui/popup/PopupSupport.h"

namespace net {
class Msg0607;
class Msg0749;
class Msg1108;
}  // namespace net
namespace uikit {
class UILabel;
}
namespace framework {
class ItemData;
}
namespace ui {
class WindowBase;
}

namespace features {

// Module25's notifications: what the entry windows, their cells and pages
// and the other modules send to Module25's command, and what its proxy
// sends on. The overview request, the item use and the text reply keep the
// names the top-up window and the shop already send and hear.
struct Module25Note {
    static constexpr framework::NotificationDef<int32_t> SelectEntry{names::kModule25SelectEntryNote};
    // Keys kModule24ClaimEntryKey, kModule24ClaimSubEntryKey, kModule24ClaimCountKey.
    static constexpr framework::NotificationDef<ui::KeyValueTable> Claim{names::kModule25ClaimNote};
    static constexpr framework::NotificationDef<int32_t> OpenKind{names::kModule25OpenKindNote};
    static constexpr framework::NotificationDef<> RequestState{names::kModule25RequestStateNote};
    static constexpr framework::NotificationDef<> Refresh{names::kModule25RefreshNote};
    static constexpr framework::NotificationDef<int32_t> SetValue{names::kModule25SetValueNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg1108>> SpecialDetail{
        names::kModule25SpecialDetailNote};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0607>> List{names::kModule25ListNote};
};

struct Module24State {
    // The option chosen in the main window (sent with the choice).
    static inline int32_t SelectedOption = 0;
    // The entity the periodic action service works on; 0 = none.
    static inline int64_t TargetEntityId = 0;
};

// The configuration table: the whole table, the lists under keys A and C,
// the entry of the current type code and the key test of key D.
class Module24Config {
public:
    static std::shared_ptr<const framework::JsonValue> GetRoot();
    static const framework::JsonValue* GetIdList();
    static const framework::JsonValue* GetTypeEntry();
    static const std::vector<std::string>& GetTextList();
    static bool HasKey(const std::string& key);
    // The text value under the key of the current type entry ("" when the
    // entry or a text there is missing).
    static std::string TypeText(const char* key);
    static bool TypeHas(const char* key);
    // The link offset of the name (0 when the table has none).
    static int32_t LinkOffset(const std::string& name);
    static void ResetForTests();

    static inline std::shared_ptr<const framework::JsonValue> Root;
    static inline const framework::JsonValue* IdList = nullptr;
    static inline const framework::JsonValue* TypeEntry = nullptr;
    static inline std::vector<std::string> TextList;
};

// What the entry windows open: each kind window registers itself when it
// starts; Module25 finds the open one by kind.
class IModule24KindWindow {
public:
    virtual ~IModule24KindWindow() = default;
    // Takes the entries over (the list is left empty).
    virtual void ShowEntries(net::Msg0749& entries) = 0;
    virtual void ShowDetail(const std::shared_ptr<net::Msg1108>& record) = 0;
    virtual void MarkBadges(const std::vector<int32_t>& ids) = 0;
    virtual void RefreshListPage() = 0;
};

class Module24KindWindows {
public:
    static constexpr int32_t kKinds = 5;
    static void Set(int32_t kind, ui::WindowBase* window);
    // The open window of kind 1-5; none for other kinds or a destroyed one.
    static IModule24KindWindow* Find(int32_t kind);
    static void ResetForTests();

private:
    static inline std::array<engine::Handle<ui::WindowBase>, kKinds> open_;
};

class Module24Detail {
public:
    static constexpr int32_t kCombinedType = 1007;
    static constexpr int32_t kKindCarrierType = 10004;

    static inline std::shared_ptr<net::Msg1108> CurrentRecord;
    static inline const framework::JsonValue* JumpTypes = nullptr;
    static inline int32_t CurrentKind = 0;
    static inline bool SetValueAllowed = false;
    // The label the period text is written to; it clears itself when the
    // label's window goes, and the next tick then stops the text.
    static inline engine::Handle<uikit::UILabel> PeriodLabel;
    static inline int64_t PeriodEnd = 0;
    static inline int64_t PeriodClock = 0;
    static inline std::string PeriodLead, PeriodEndedText, PeriodTail, PeriodHeader;

    // Field 7 for type 1007, else field 6 (0 without a record).
    static int32_t GetTypeId();
    static int32_t UpdateKind();
    static bool IsJumpType();
    static bool IsListedId(const std::string* idText);
    static void ShowPeriod(uikit::UILabel* label, const std::string& lead, const net::Msg1108& record,
                           const std::string& tail, const std::string& ended);
    static void TickPeriod();
    // The remaining-time text of r seconds (r >= 1): days, hours and minutes
    // only above their unit, seconds always, then the closing text.
    static std::string RemainingText(int32_t r);
    static void ResetForTests();
};

// Row values of an item built from a reward record: 2 = field 1, 1 = field 3,
// 4 = field 4; none when the id gives no item data.
std::shared_ptr<framework::ItemData> Module24RewardItem(int32_t itemId, int32_t index, int32_t amount, int32_t state);

}  // namespace features
