// The drawer of feature entry buttons under the bottom anchor of the main
// screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/module82/Module82Names.h"

namespace ui {
class IconCell;
}  // namespace ui

namespace features {

// The drawer of feature entry buttons that slides up from below the bottom
// anchor: nine entries in slot order, those of closed features hidden and
// the rest packed into consecutive slots; a tap outside the entries or five
// seconds hide it again. One per run, made on first use.
class EntryButtonBar : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = names::kModule82EntryBarName;
    static constexpr const char* kEntryPrefix = names::kModule82BarEntryPrefix;
    static constexpr const char* kIconName = names::kModule82BarIconName;
    static constexpr const char* kHideMethod = "Hide";
    static constexpr const char* kResetHighlightsMethod = "ResetEntryHighlights";
    // The feature-badge table's list of feature ids whose badge marks an
    // entry, at this prefix + the entry's name.
    static constexpr const char* kBadgeListPrefix = names::kModule82BarBadgeListPrefix;
    static constexpr float kAutoHideSeconds = 5.0f;
    // The reach of a tap's ray into the bar and through it.
    static constexpr float kTapRayLength = 100, kPassRayLength = 500;
    static constexpr int32_t kCellSize = 78, kIconSize = 74, kCellY = 60;
    // Entry ids in slot order, the icon each shows and the window it opens.
    struct EntryRow {
        const char* id;
        const char* icon;
        const char* window;
    };
    static const std::vector<EntryRow>& Entries();
    static inline bool IsShown = false;

    static EntryButtonBar* Instance();
    // The x of slot k at the scale, truncated: -450, -335, ... at 1.
    static int32_t SlotX(int32_t slot, float scale);

    void Init();
    void RefreshOpenStates();
    void LayoutEntries();
    void Show(int32_t depth);
    void Hide();
    void Slide(bool show);
    ui::IconCell* FindCell(const std::string& name) const;
    ui::IconCell* FindEntry(const std::string& id);
    void OnEntryClick(engine::GameObject* clicked);
    void OnBackgroundClick(engine::GameObject* clicked);
    // The window an entry opens (the Module89 entry opens Module41's until
    // its own feature is open, the Module78 entry the guide's target window
    // while a guide runs); empty for none.
    static std::string WindowOf(const std::string& entryName);
    // False lays the guide's touch mask over the entry FindEntry found; true
    // ends that step and allows hiding again.
    void SetEntryGuide(bool done);
    // The entry's badge: on when one of its listed features has state 1 and
    // its window's feature is open.
    void RefreshEntryBadge(const std::string& entryName);
    bool HasActiveBadge() const;
    void ScheduleHighlightReset();
    void ResetEntryHighlights();
    // A held touch that lands on the bar's own background hides the bar and
    // hands the touch to what lies under it.
    void HandleTouch(bool held, engine::Vector3 position);
    void PassTouchThrough(engine::Vector3 position);

    std::vector<engine::Handle<ui::IconCell>> cells;
    engine::Handle<engine::GameObject> child;
    bool ready = false;
    bool hidingAllowed = true;
    bool hintHidden = false;
    bool touchBusy = false;
    std::string pendingEntryName;
    engine::Handle<ui::IconCell> pendingEntry;
    float AnchorY() const;

protected:
    // The highlight reset follows the first start.
    void Start() override {
        Init();
        ScheduleHighlightReset();
    }
    void Update() override;
};

}  // namespace features
