// The popups of further feature entries that open from the feature menu's
// anchors, and their two groups.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "features/module82/Module82Names.h"
#include "framework/resources/Json.h"

namespace ui {
class IconCell;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
}  // namespace uikit

namespace features {

// A popup of further feature entries that opens from an anchor entry of the
// feature menu: a background that grows with the rows of four, an own panel
// above the windows and a full-screen collider that closes it. Its entries
// are the menu table's rows of its group whose level is reached.
class Module82IconGroup : public engine::MonoBehaviour {
public:
    static constexpr int32_t kCellWidth = 75, kCellHeight = 75, kGap = 6, kColumns = 4;
    static constexpr int32_t kBackgroundWidth = 325;

    virtual ~Module82IconGroup() = default;
    void Build(ui::IconCell* anchor, int32_t group);
    ui::IconCell* FindEntry(const std::string& name) const;
    ui::IconCell* AddEntry(const std::string& name, const std::string& icon = "");
    // The group's entries from the menu table's rows of its group: a row
    // whose level is reached is added when missing, another removed.
    virtual void RebuildEntries();
    // Runs first in every relayout.
    virtual void PrepareLayout() {}
    virtual void RemoveEntry(ui::IconCell* entry);
    // Lays the shown entries out in rows of four.
    void Refresh();
    // Each known entry shown or hidden by its feature and switch, then the
    // layout.
    void RefreshEntries();
    // While a guide runs: the guide pointed at the entry the menu's guide
    // locates, or the guide ended when this popup lacks it.
    void PointGuideAtEntry();
    void SetShown(bool shown);
    // Shows a hidden popup (its entries refreshed, the guide pointed at its
    // entry) or hides a shown one.
    void Toggle();
    void SetCoordinates(int32_t x, int32_t y, int32_t z);
    void UpdateAnchorBadge();
    void OnClose(engine::GameObject* clicked);
    void OnEntryClick(engine::GameObject* clicked);
    // On map 60100 only level 1 reaches; elsewhere level >= minLevel.
    static bool IsLevelReached(int32_t minLevel);
    // The local position of entry k: columns 81 apart, rows 80 apart.
    static engine::Vector2 EntryPosition(int32_t index);

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::IconCell> anchor;
    std::vector<engine::Handle<ui::IconCell>> entries;
    std::shared_ptr<const framework::JsonValue> menuTable;
    int32_t group = 0;
    bool shown = false;
    bool anyBadge = false;
};

// The two groups: one instance each and the feature their anchor follows.
// The menu table's rows of kind 3 belong to group one, of kind 2 to group two.
class Module82IconGroupOne : public Module82IconGroup {
public:
    static constexpr const char* kFeature = "GroupOneFeature";
    static constexpr const char* kAnchorEntry = "GroupOneEntry";
    static constexpr int32_t kKind = names::kModule82GroupOneKind;
    static inline Module82IconGroupOne* instance = nullptr;
    // A new group under the parent, opened from the anchor; it becomes the
    // instance, and the feature badges get their states.
    static engine::Handle<Module82IconGroupOne> Create(engine::GameObject* parent, ui::IconCell* anchor);
    // Group one's own rebuild: a row whose level is not reached removes its
    // entry whatever its group; the listed entry follows the session list
    // and the switch; the rows of its kind are added.
    void RebuildEntries() override;
    // With the session value listed, the switch's state decides whether the
    // entry is there; an unlisted value changes nothing.
    void ApplyListedEntry(const std::string& name);
    // The link entry, only while the external link has an id; with it the
    // feature badges get their states and the link's badge (kLinkBadgeId)
    // is refreshed.
    void AddLinkEntry(const std::string& name, const std::string& icon);
    static constexpr int32_t kLinkBadgeId = 1046;
    // Before each relayout: the group's feature opens at its first shown
    // entry (never closed here).
    void PrepareLayout() override;
    // Module99's entry (added and its feature opened when missing), its
    // badge by the table's count; a table without an int32 count fails.
    static void ApplyModule99Entry(const engine::Value& table);
    // Module99's entry's badge by its pending count.
    static void RefreshModule99Badge();
    // Module86's entry while it has a countdown or a badge: the countdown
    // runs on it and its frame grows with the badge.
    static void ApplyModule86Entry(const engine::Value& table);
    // Module15's entry while its feature is open, badged from a count of 1.
    static void ApplyModule15Entry(int32_t count);
};
class Module82IconGroupTwo : public Module82IconGroup {
public:
    static constexpr const char* kFeature = "GroupTwoFeature";
    static constexpr const char* kAnchorEntry = "GroupTwoEntry";
    static constexpr const char* kBadgeEntry = "GroupTwoBadgeEntry";
    static constexpr int32_t kKind = names::kModule82GroupTwoKind;
    static inline Module82IconGroupTwo* instance = nullptr;
    static engine::Handle<Module82IconGroupTwo> Create(engine::GameObject* parent, ui::IconCell* anchor);
    // As the base, Module27's entry only while its feature is announced open.
    void RebuildEntries() override;
    // Group two's feature, and so its anchor, stays open exactly while one
    // of its entries shows.
    void PrepareLayout() override;
    // The badge of every entry named kBadgeEntry.
    static void SetNamedBadge(bool shown);
    // Module27's entry is in the group only while the server has the
    // feature open (its open push until its close push).
    static inline bool module27Open = false;
    static void ApplyModule27Entry(bool open);
};

}  // namespace features
