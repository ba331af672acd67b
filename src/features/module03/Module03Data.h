// Module03's entries, kept per tab (0-5): the entry lists of the server's
// entry reply (or the two fixed local entries), shown by the window's tab
// panels, and the tracked lists of the tracked reply, which the main
// screen's tracker marker and side panel read; the tabs' badges; the kind
// the player last acted on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/resources/Json.h"

namespace engine {
class GameObject;
}

namespace net {
class Msg1089;
}

namespace features {

struct Module03Entry {
    int32_t Id = 0;
    // The tracked scene entity's id (the record's first field), when the
    // element carries one.
    std::optional<int64_t> TrackInfo;
    std::string Name;
    int32_t State = 0;  // 0 closed, 1 open, 2 locked by the player's level
    int32_t ConfigValue = 0;
    std::string Note;
    std::shared_ptr<const framework::JsonValue> Rewards;
    int32_t Kind = 0;
    int32_t Tab = 0;
    bool Local = false;
    int64_t SelectedId = 0;
    int32_t Seconds = 0;
    int32_t TargetMapId = 0;
    std::optional<std::array<int32_t, 2>> Position;
    int64_t EndFlag = 0;
    int64_t DetailId = 0;
    int32_t Count = 0;
    int32_t Blocked = 0;

    static Module03Entry From(const net::Msg1089& m);
};

// What the main screen does for Module03 (its side panel and tracker);
// without it the calls only log.
class IModule03Overlay {
public:
    static constexpr const char* kServiceName = "features::IModule03Overlay";
    virtual ~IModule03Overlay() = default;
    virtual void SetOverlayMode(bool on) = 0;
    virtual void ShowTracker(bool show) = 0;
};

// The three objects of other features that Module03's side panel takes into
// its frame as its mode 1, 2 and 3 content while it lives (each may be
// missing: none yet, or its feature is not there).
class IModule03AdoptedPanels {
public:
    static constexpr const char* kServiceName = "features::IModule03AdoptedPanels";
    virtual ~IModule03AdoptedPanels() = default;
    virtual engine::GameObject* Panel1() = 0;
    virtual engine::GameObject* Panel2() = 0;
    virtual engine::GameObject* Object3() = 0;
};

// What the detail window shows when it opens: the detail id and its mode
// (2: a player's detail, as the chat opens it for the own name).
struct DetailWindowArgs {
    static inline int64_t Id = 0;
    static inline int32_t Mode = 0;
};

class Module03Data {
public:
    static constexpr int32_t TabCount = 6;
    using Lists = std::array<std::vector<Module03Entry>, TabCount>;

    static Module03Data& Instance();
    static inline int32_t SelectedKind = 0;
    static inline std::array<bool, TabCount> Badges{};
    // The tab panels' badge flags (panel 0's is never set).
    static inline std::array<bool, TabCount> PanelBadges{};

    int32_t TimeBase = 0;

    Lists& EntriesByKind();
    Lists& TrackedByKind();
    // Names, values, kinds and states from the configuration; false (the
    // entries before it kept) at an element whose tab is outside 0-5.
    bool StoreEntryList(std::vector<Module03Entry> list);
    bool StoreTrackList(std::vector<Module03Entry> list);
    int64_t FindTrackedEntity(int64_t id);
    void ClearEntryLists() { entries_.reset(); }
    void ClearTrackLists() { tracked_.reset(); }

    static void ResetForTests();

private:
    std::optional<Lists> entries_, tracked_;
};

}  // namespace features
