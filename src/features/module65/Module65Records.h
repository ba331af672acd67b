// The row records that Module65's replies build for the family's lists and
// windows, the bodies they travel in, and what Module65's proxy and window
// call in windows and modules built elsewhere (each through a service that
// may be missing: the call is then written to the log and skipped).
//
//   body[Module65Keys::Items] = std::vector<Module65Record>{...};
//   if (auto* rows = BodyList<Module65Record>(body, Module65Keys::Items)) ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "ui/popup/PopupSupport.h"

namespace engine {
class GameObject;
}
namespace framework {
class JsonValue;
}
namespace net {
class Msg0615;
}

namespace features {

// A key-value body of the family: Module65Keys constants to boxed values.
using Module65Body = ui::KeyValueTable;

// One row of a request page (one Msg1040 element).
struct Module65Record {
    int64_t Id = 0;
    int32_t ValueA = 0;
    int32_t ValueB = 0;
    std::string Text;
    int32_t ValueC = 0;
    int32_t ValueD = 0;
    int32_t ValueE = 0;
    bool Enabled = false;
    bool operator==(const Module65Record&) const = default;
};

// One ranking row of a Msg0587 page.
struct Module65RankRecord {
    int32_t Number = 0;
    std::string Name;
    int32_t Score = 0;
    int64_t Id = 0;
    int32_t Value5 = 0;
    int32_t Value6 = 0;
    bool operator==(const Module65RankRecord&) const = default;
};

// One entry of an entry page (Msg1039) or of the swipe contest (Msg1055).
struct Module69Entry {
    int64_t Id = 0;
    std::string Name;
    int32_t StateId = 0;
    int32_t Score = 0;
    int32_t Number = 0;
    int32_t CurrentAmount = 0;
    int32_t TotalAmount = 0;
    int32_t IdleSeconds = 0;
    int32_t ExtraValue = 0;
    bool operator==(const Module69Entry&) const = default;
};

// The two numbers of a shop (Msg1042) or shared-list (Msg1029) element.
struct Module65Pair {
    int32_t First = 0;
    int32_t Second = 0;
    bool operator==(const Module65Pair&) const = default;
};

// The value under the key when it is exactly a T; null when the key is
// missing or holds another type.
template <class T>
const T* BodyEntry(const Module65Body& body, const char* key) {
    auto it = body.find(key);
    return it == body.end() ? nullptr : it->second.TryAs<T>();
}
template <class T>
const std::vector<T>* BodyList(const Module65Body& body, const char* key) {
    return BodyEntry<std::vector<T>>(body, key);
}

// The swipe contest window and the event panel.
class IModule65SingleWindows {
public:
    static constexpr const char* kServiceName = "features::IModule65SingleWindows";
    virtual ~IModule65SingleWindows() = default;
    virtual bool SwipeIsOpen() const = 0;
    virtual void SwipeOpen() = 0;
    virtual void SwipeShowScores(int32_t a, int32_t b, int32_t c) = 0;
    virtual void SwipeShowEntries(const std::vector<Module69Entry>& entries) = 0;
    virtual void SwipeStartCountdown(int32_t seconds) = 0;
    virtual void SwipeStartSwiping() = 0;
    virtual void SwipeShowResult() = 0;
    virtual void SwipeCloseLater() = 0;
    // Hands the message to the live event panel, if any.
    virtual void UpdateEventPanel(const net::Msg0615& message) = 0;
};

// Module66's shared data: the ranking's page position and the target.
class IModule66SharedData {
public:
    static constexpr const char* kServiceName = "features::IModule66SharedData";
    virtual ~IModule66SharedData() = default;
    virtual void SetModule66Page(int32_t page, int32_t pageCount) = 0;
    virtual void SetModule66TargetId(int64_t id) = 0;
};

// The map event overlay: opened and given its data.
class IModule65MapOverlay {
public:
    static constexpr const char* kServiceName = "features::IModule65MapOverlay";
    virtual ~IModule65MapOverlay() = default;
    virtual void ShowMapOverlay(int32_t seconds, const std::string& firstValue, const std::string& secondValue,
                                int32_t kind) = 0;
};

// The list windows: the class-level open flag of the entry window and the
// list operation of the list window.
class IModule65ListWindows {
public:
    static constexpr const char* kServiceName = "features::IModule65ListWindows";
    virtual ~IModule65ListWindows() = default;
    virtual bool EntryWindowIsOpen() const = 0;
    virtual void ShowListWindow() = 0;
};

// Module52's name panel, closed when the name is taken.
class IModule52NamePanel {
public:
    static constexpr const char* kServiceName = "features::IModule52NamePanel";
    virtual ~IModule52NamePanel() = default;
    virtual void CloseModule52Panel() = 0;
};

// Module44's popup queue.
class IModule44Popups {
public:
    static constexpr const char* kServiceName = "features::IModule44Popups";
    virtual ~IModule44Popups() = default;
    virtual void AddModule44Popup(const std::string& text) = 0;
};

// Module68's panel.
class IModule68PanelOpener {
public:
    static constexpr const char* kServiceName = "features::IModule68PanelOpener";
    virtual ~IModule68PanelOpener() = default;
    virtual void ShowModule68Panel() = 0;
};

// Module69's pages and panels of the window: the puzzle, the two lists, the
// detail view's action menu and the heads-up page's shortcut cells.
class IModule69PageViews {
public:
    static constexpr const char* kServiceName = "features::IModule69PageViews";
    virtual ~IModule69PageViews() = default;
    virtual void OpenPuzzle(const Module65Body& body) = 0;
    // The entry list (page 1) and record list (page 2) data, and the
    // detail view's entry.
    virtual void SetEntryListData(engine::GameObject* page, const Module65Body* body) = 0;
    virtual void SetRecordListData(engine::GameObject* page, const Module65Body* body) = 0;
    // The two lists shown on their page (each asks for its first page).
    virtual void ShowEntryList(engine::GameObject* page) = 0;
    virtual void ShowRecordList(engine::GameObject* page) = 0;
    // The list on the page lets its grid go (its window closes).
    virtual void ReleaseList(engine::GameObject* page) = 0;
    // Fills the detail view (the object the window made for it) with the
    // entry, its panels at the depth given.
    virtual void ShowDetailEntry(engine::GameObject* detailView, const Module69Entry* entry, int32_t panelDepth) = 0;
    // The heads-up page's configured entries (shortcut cells on objects
    // the page made and placed): their data, their mark and their release.
    virtual void AttachShortcut(engine::GameObject* entry, const framework::JsonValue& data) = 0;
    virtual void SetShortcutMark(engine::GameObject* entry, bool marked) = 0;
    virtual void ReleaseShortcut(engine::GameObject* entry) = 0;
};

// A chat line view as the chat hands it over (the body of
// Module65Notes::RequestMsg0639, a std::shared_ptr<IModule65ChatLine>).
class IModule65ChatLine {
public:
    virtual ~IModule65ChatLine() = default;
    // The view's object still exists.
    virtual bool Alive() const = 0;
    virtual bool HasRecord() const = 0;
    // The id text of the line's record (empty: none).
    virtual std::string RecordIdText() const = 0;
    virtual void ShowRelation(bool related) = 0;
};

}  // namespace features
