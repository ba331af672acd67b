// The panel set's panels of a full item record (kind 10001, a Msg0236): the
// item detail panel (an item with stats, enhancement stars and a comparison
// with the worn item) and, for ids with the item marker, the equipment
// detail panel. Both have a header and a detail area of five sections
// (score, stats, extra stats, record entries, sets) separated by thin
// lines; a detail area taller than 490 becomes a clipped, vertically
// draggable area with two arrows. A grade line closes the panel.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/module53/PanelSetManager.h"
#include "framework/data/EntityData.h"

namespace engine {
class BoxCollider;
}
namespace net {
class Msg0236;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
class UILegacyDragPanel;
}  // namespace uikit
namespace ui {
class IconCell;
class ItemIconCell;
}  // namespace ui

namespace features {

// What both detail panels share: the detail area, its five sections, the
// scroll set-up, the grade line and the resize.
class DetailSectionsPanel : public PendingPanelSetPanel {
public:
    static constexpr int32_t kViewHeight = 490;

    engine::Handle<uikit::UIAtlasSprite> frame, titleBar, gradeSprite;
    engine::Handle<uikit::UILabel> titleLabel, caption1, caption2, caption3;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<engine::GameObject> iconObject;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    engine::Handle<engine::BoxCollider> scrollCollider;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;
    // The five section labels and the separators under them, in section
    // order (score, stats, extra stats, records, sets).
    std::array<engine::Handle<uikit::UILabel>, 5> sections;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 5> separators;
    engine::Handle<uikit::UILabel> gradeLabel;
    engine::Handle<ui::IconCell> arrow1, arrow2;
    int32_t topOffset = 0;
    int32_t viewHeight = kViewHeight;
    int32_t cursor = 0;
    double score = 0;

    void OnArrowClick(engine::GameObject* clicked);

    // Section 1's text: the score and its comparison with the worn item's
    // (none worn, or equal: no comparison).
    static std::string ScoreText(double score, const framework::ItemData* worn, double wornScore);
    // The cursor's move after the record entries: the printed height, less
    // 17 for an even count.
    static int32_t RecordsDrop(int32_t count, int32_t printed);

protected:
    virtual void FillHeader(const framework::GeneralItemData& item, const net::Msg0236& record) = 0;
    virtual std::string StatsText(const framework::GeneralItemData& item) = 0;
    virtual void AfterResize(const framework::GeneralItemData&) {}
    void BuildHead(float caption1Y, float caption2Y, float caption3Y);
    void BuildDetailArea();
    void BuildTail();
    engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y);
    void Fill(const PanelSetEntry& shown) override;
    void FillEntry(const PanelSetEntry& shown);
    void FillSections(const framework::GeneralItemData& item, const net::Msg0236& record, int32_t part);
};

class ItemDetailPanel : public DetailSectionsPanel {
public:
    static constexpr int32_t kTopOffset = 168;
    ItemDetailPanel() { topOffset = kTopOffset; }

    engine::Handle<uikit::UILabel> caption4;
    engine::Handle<uikit::UIAtlasSprite> headerSeparator;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> stars;

    // The star tier of star i at an enhancement level.
    static int32_t StarTier(int32_t level, int32_t i);

protected:
    void BuildWidgets() override;
    void FillHeader(const framework::GeneralItemData& item, const net::Msg0236& record) override;
    std::string StatsText(const framework::GeneralItemData& item) override;
    void AfterResize(const framework::GeneralItemData& item) override;
};

// The equipment detail panel: no star row and three caption lines (type,
// level, slot).
class PanelSetEquipPanel : public DetailSectionsPanel {
public:
    static constexpr int32_t kTopOffset = 138;
    PanelSetEquipPanel() { topOffset = kTopOffset; }

protected:
    void BuildWidgets() override;
    void FillHeader(const framework::GeneralItemData& item, const net::Msg0236& record) override;
    std::string StatsText(const framework::GeneralItemData& item) override;
};

void RegisterDetailPanelSetTypes();

}  // namespace features
