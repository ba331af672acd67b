// The tabbed side panel under the player frame and its three pages.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/module82/Module82FeatureMenu.h"

namespace framework {
struct Module75Data;
}  // namespace framework
namespace scene {
class TextItem;
}  // namespace scene
namespace uikit {
class UIAtlasSprite;
class UIRenderPanel;
}  // namespace uikit

namespace features {

class IModule97PanelHost;
class Module82MapPanels;
class TargetListPanel;

// The tabbed side panel under the player frame: tab buttons above three
// pages (page A: the map page of tabs 0, 1 and 4 with its list; page B:
// Module97's party panel of tab 2; page C: the target record list of tab 3)
// and a toggle that slides the panel 300 units out to the left and back.
// The tabs a map offers are placed in the order given and the first is
// selected; the selected group at full alpha, the rest at half.
class Module82Ui : public engine::MonoBehaviour {
public:
    static constexpr int32_t kTabs = 5;
    static constexpr float kSlideInX = 325, kSlideOutX = 252, kSlideOutNarrowX = 188;
    static constexpr float kSlideDistance = 300;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr const char* kRecordPageNote = "Module75PageNotification";
    // The last panel built.
    static inline Module82Ui* Instance = nullptr;
    static inline bool ThirdTabHidden = false;
    // The configuration table handed over last (SetPendingTable).
    static inline std::string PendingTable;
    static void SetPendingTable(const std::string& table) { PendingTable = table; }

    // The tab ids a map-info kind offers (none for kind 2 and unknown kinds).
    static std::optional<std::vector<int32_t>> TabSetForKind(int32_t kind);
    // The update mark on the primary UI object: the download entry of its
    // group one, when it is there and shown, carries its badge once the
    // update flow has finished complete and the main screen's switch
    // (StartupState::UpdateMarkHidden) is clear.
    static void RefreshUpdateMark(Module82FeatureMenu* primary);

    void Build();
    void SetPosition(int32_t z, int32_t x, int32_t y);
    void SetActive(bool active);
    void SetShown(bool shown);
    void SetHidden(bool off) { gameObject()->SetActive(!off); }
    // The tab set of the map-info record's kind, shown for the record's map;
    // a kind without a tab set changes nothing.
    void ApplyTabSet(const scene::TextItem& record);
    // The followed quest's tracker, right of the quest list: it gives way to
    // the map panels and to the party page, and goes out of view while the
    // panel is slid aside; it shows again with the other pages and the
    // panel back.
    void SetQuestTracker(engine::Handle<engine::GameObject> tracker);
    void ShowQuestTracker();
    // Offers the tabs of the ids (0-4) for the map `value` and selects the
    // first.
    void SetTabs(int32_t value, const std::vector<int32_t>& ids);
    void ArrangeTabs(const std::vector<int32_t>& ids);
    engine::GameObject* TabButton(int32_t id) const;
    void OnTabTap(engine::GameObject* sender);
    // Module97's party panel changed: a party the own character has just
    // joined shows at once, the panel turning to the party tab where the
    // map offers it; later changes leave the chosen tab alone.
    void OnPartyPanelChanged();
    void OnSlideTap(engine::GameObject* sender);
    // The end button as the panel was built: its sprite, at its place.
    void ResetEndButton();
    void SetSlidOut(bool out);
    void SetThirdTabShown(bool shown);
    bool SlidIn() const;
    // The record list of page C again from the own character's records, or
    // the cells showing one record; nothing without the list.
    void ReloadRecordList();
    void RefreshRecord(const framework::Module75Data& record);
    engine::GameObject* ContentObject() const { return pageA.get(); }
    // The position last given to SetPosition.
    engine::Vector3 RestPosition() const { return home; }
    float TabAlpha(int32_t id) const;

    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<uikit::UIAtlasSprite> tab[kTabs];
    // A second button of tab 2 (no sprite, an empty label); it is not
    // offered by id but dims and lights with tab 2.
    engine::Handle<uikit::UIAtlasSprite> tab2b;
    engine::Handle<uikit::UIAtlasSprite> slideButton;
    // Which of its two sprites the slide button was given last (the atlas
    // shows a stand-in for a sprite it lacks): the out sprite while the
    // panel shows.
    bool slideSpriteOut = true;
    engine::Handle<engine::GameObject> pageA, pageB, recordPage;
    // Module97's party panel (none without the module).
    IModule97PanelHost* module97Page = nullptr;
    // The record list of page C (none without it).
    engine::Handle<TargetListPanel> recordList;
    // The map-dependent panels on the map page.
    std::shared_ptr<Module82MapPanels> mapPanels;
    bool mapPanelsShown = false;
    // The own character was in a party at the party panel's last change.
    bool partyShown = false;
    // The quest list on the first page (none without the quest views).
    engine::Handle<engine::GameObject> questList;
    // The quest tracker (SetQuestTracker; none without the quest views) and
    // whether the party page shows.
    engine::Handle<engine::GameObject> questTracker;
    bool partyPageShown = false;
    engine::Vector3 home{};
    int32_t x = 0, y = 0, z = 0;
    bool hidden = false;

protected:
    // A panel that goes is no longer the last one built.
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
using Module82SidePanel = Module82Ui;

}  // namespace features
