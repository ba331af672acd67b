// Module03's side panel on the main screen while the overlay mode is on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/module03/Module03Data.h"
#include "features/module03/Module03PlaceCell.h"

namespace ui {
class ScrollBox;
class ScrollGrid;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
}  // namespace uikit

namespace features {

// The side panel of the main screen while the overlay mode is on: the
// tracked entries of the selected kind (3 or 4) with their countdowns, four
// mode buttons and an arrow that slides the frame away and back.
class Module03SidePanel : public engine::MonoBehaviour {
public:
    static Module03SidePanel* Current() { return dynamic_cast<Module03SidePanel*>(current_.get()); }
    static inline bool NewsFlag = false;
    static constexpr float kOutX = -473, kAwayX = -746, kFrameY = -18;

    engine::Handle<engine::GameObject> root;
    engine::Handle<uikit::UIAtlasSprite> background, arrow, newsBadge, goButton;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 4> modeButtons;
    // The sideways strip of the mode buttons (its content the clip object).
    engine::Handle<ui::ScrollBox> scroller;
    std::unique_ptr<ui::ScrollGrid> list;
    std::vector<Module03Entry> shownEntries, previousEntries;
    std::vector<Module03Place> places;
    bool ticking = false;
    bool rebuild = true;
    bool dragEnabled = false;
    int32_t mode = 0;
    int32_t nudgeCount = 0;
    engine::Vector3 restPosition{};
    // An object taken into the frame, with where it came from.
    struct Adopted {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::GameObject> parent;
        engine::Vector3 position{};
    };
    std::array<Adopted, 3> adopted;  // mode 1, mode 2, mode 3

    Module03SidePanel();
    ~Module03SidePanel() override;
    void Build();
    // The scroller's callback once it has built its content: the strip
    // clips and drags sideways, and takes the four mode buttons.
    void OnScrollerBuilt(engine::GameObject*);
    void RefreshFromTracked();
    void RefreshBadge();
    // The main screen's badge of the panel: NewsFlag, then RefreshBadge.
    void SetBadge(bool shown);
    void SetMode(int32_t m);
    void ToggleSlide(engine::GameObject* = nullptr);
    void SnapBack();
    // Each time the panel is shown again the mode buttons shift by a pixel
    // and back, so the clipped strip lays them out anew.
    void Nudge();
    void Tick();
    // The go button of maps 40103 and 40113: stops the automatic play first
    // and travels once the own character stands idle.
    void GoToFixedPlace(engine::GameObject* = nullptr);
    // True takes the object into the frame, false gives it back.
    void AdoptPanel1(bool adopt);
    void AdoptPanel2(bool adopt);
    void AdoptObject3(bool adopt);
    // What the main screen does before the panel goes: the adopted objects
    // go back, the mode-2 panel hides, the panel tears down.
    void GiveBack();
    // The same, and the panel goes.
    void GiveBackAndRemove();
    void WaitIdleThenTravel();
    static void TravelToFixedPlace();
    void Teardown();
    bool HasChangedEntries() const;
    // The kind the panel shows on a map (the remembered kind elsewhere).
    static int32_t KindForMap(int32_t mapId, int32_t remembered);
    // The panel builds its frame (and takes the other panels in) only for
    // the two kinds with a list: on a map, with the remembered kind.
    static bool HasFrameOn(int32_t mapId);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { Nudge(); }
    void OnDestroy() override;

private:
    void BuildModeButtons();
    void Reload();
    void Adopt(size_t slot, engine::GameObject* object, bool adopt, const engine::Vector3& at);
    void ShowAdopted(size_t slot, bool show);
    static inline engine::Handle<engine::Object> current_;
};

}  // namespace features
