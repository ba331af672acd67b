// The four item panels of the panel set: the item info panel (kind 10002),
// the item model panel (10005, and 10002 items of kind 3002) with a 3D model
// of the item, the equipment preview (10003) with its stat lines and a
// character wearing the item, and the item pack (10004, and 10002 items of
// kind 3003) with a grid of the items it holds. They share one design: the
// widgets are built once at the panel's start, a show that comes first is
// kept and run at the end of the build; the show decodes the entry's
// payload, fills the widgets down one layout cursor and hands the cursor's
// depth to the manager, which sizes the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "features/module53/PanelSetManager.h"
#include "framework/data/EntityData.h"

namespace framework {
class JsonValue;
class LoadParam;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
}

namespace features {

class ModelPreview;

// What the item panels share: the pending show, the layout cursor and the
// builders of their common widgets.
class ItemPanelBase : public PendingPanelSetPanel {
public:
    int32_t cursor = 0;
    engine::Handle<engine::GameObject> iconObject;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<uikit::UILabel> titleLabel, gradeLabel;
    engine::Handle<uikit::UIAtlasSprite> gradeSprite;

    int32_t GetContentHeight() override { return cursor < 0 ? -cursor : cursor; }

    // The printed height of a label, truncated.
    static int32_t Printed(const engine::Handle<uikit::UILabel>& label);

protected:
    engine::Handle<uikit::UILabel> Label(const std::string& text, float x, float y);
    engine::Handle<uikit::UIAtlasSprite> Sprite(const char* sprite, float x, float y, int32_t w, int32_t h);
    void BuildIcon(float x, float y, float z, bool showMode);
    // The title bar at (175, -25), the frame below it at (15, -42) and the
    // centred title label.
    void BuildTitleAndFrame(engine::Handle<uikit::UIAtlasSprite>& titleBar,
                            engine::Handle<uikit::UIAtlasSprite>& frame);
    void BuildGradeSprite();
    // The grade line: caption and grade with the grade's sprite, or the
    // no-grade text and no sprite.
    void FillGrade(const framework::ItemData& item, const std::string& gradeCaption, const std::string& noGrade);
    // Hands the content height to the manager and forgets it; the frame
    // (when given) is sized width x (height - frameCut).
    void Finish(const engine::Handle<uikit::UIAtlasSprite>& frame, int32_t frameWidth, int32_t frameCut);
    void Place(const engine::Handle<uikit::UIAtlasSprite>& sprite, float x, float y);
    void Place(const engine::Handle<uikit::UILabel>& label, float x, float y);
};

// Kind 10002: icon, coloured name, caption, description, state, detail text
// and grade line.
class ItemInfoPanel : public ItemPanelBase {
public:
    static constexpr int32_t kStartCursor = -140;
    ItemInfoPanel() { cursor = kStartCursor; }

    engine::Handle<uikit::UIAtlasSprite> frame, titleBar, upperSeparator, lowerSeparator;
    engine::Handle<uikit::UILabel> captionLabel, descriptionLabel, stateLabel, detailLabel;
    int32_t itemId = 0;

protected:
    void BuildWidgets() override;
    void Fill(const PanelSetEntry& shown) override;
};

// Kind 10005: as the info panel, with a 3D model of the item between the
// description and the detail text.
class ItemModelPanel : public ItemPanelBase {
public:
    static constexpr int32_t kStartCursor = -140;
    ItemModelPanel() { cursor = kStartCursor; }

    engine::Handle<uikit::UIAtlasSprite> frame, titleBar, upperSeparator, lowerSeparator;
    engine::Handle<uikit::UILabel> emptyLabel, descriptionLabel, detailLabel;
    engine::Handle<engine::GameObject> model;
    int32_t itemId = 0;
    int32_t modelBase = 0;
    std::string modelAssetName;
    bool closed = false;

    void OnModelLoaded(framework::LoadParam& loaded);
    void OnClose() override;

protected:
    void BuildWidgets() override;
    void Fill(const PanelSetEntry& shown) override;
};

// Kind 10003: the item's stat lines and a character wearing it.
class EquipPreviewPanel : public ItemPanelBase {
public:
    static constexpr int32_t kStartCursor = -143;
    EquipPreviewPanel();
    ~EquipPreviewPanel() override;

    engine::Handle<uikit::UIAtlasSprite> frame, titleBar, upperSeparator, middleSeparator, lowerSeparator;
    engine::Handle<uikit::UILabel> captionLabel, stateLabel, descriptionLabel, statLabel, detailLabel;
    int32_t previewBase = 0;
    std::unique_ptr<ModelPreview> preview;
    std::shared_ptr<framework::PlayerData> previewCharacter;
    int32_t bodyKind = 0;

    static std::string BuildStatText(const framework::ItemData* item);
    // 2 - ((id / 1000) mod 2): ids whose thousands are odd give 1.
    static int32_t BodyKindOf(int32_t id);
    void ShowPreview(const std::shared_ptr<framework::ItemData>& item);
    void OnClose() override;

protected:
    void BuildWidgets() override;
    void Fill(const PanelSetEntry& shown) override;
};

// Kind 10004: an item that holds others, shown three to a row.
class ItemPackPanel : public ItemPanelBase {
public:
    static constexpr int32_t kStartCursor = -110;
    ItemPackPanel() { cursor = kStartCursor; }

    engine::Handle<uikit::UIAtlasSprite> upperSeparator, middleSeparator, lowerSeparator;
    engine::Handle<uikit::UILabel> captionLabel, descriptionLabel, contentsCaption;
    engine::Handle<ui::ItemIconCell> contentsCell;
    std::vector<engine::Handle<ui::ItemIconCell>> contentsCells;
    int32_t itemId = 0;

    // The grid place of contained item i below the cursor.
    static std::pair<float, float> CellPosition(int32_t i, int32_t cursor);
    // The cursor's move for n contained items (50 per started row of three).
    static int32_t RowsDrop(int32_t n);

protected:
    void BuildWidgets() override;
    void Fill(const PanelSetEntry& shown) override;
};

void RegisterItemPanelTypes();

}  // namespace features
