// The two pages of the player-view window. The information page shows the
// viewed player's detail record (Msg0327): name, level, the value lines, a
// rating badge, the score, a row of entries and, through its equipment
// view, the twelve equipment slots around the player's model; it asks for
// the record the first time its tab is selected and shows only the first
// reply. The extra page shows the second record (Msg0274): a graded name,
// numbers with their captions, three rows of tier sprites, a list of the
// record's entries, configured texts and values and two models.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "features/models/ModelPreview.h"
#include "ui/widgets/TabBar.h"

namespace framework {
class LoadParam;
}
namespace net {
class Msg0274;
class Msg0327;
class Msg1015;
class Msg1029;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ItemIconCell;
class RatingView;
class ScalableView;
class ScrollGrid;
}  // namespace ui
namespace framework {
class GeneralItemData;
class JsonValue;
}  // namespace framework

namespace features {

// The twelve equipment slots of the viewed player around its model.
class PlayerEquipView : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSlotCount = 12;
    // Two columns of six, 78 apart, inside the view's background (465 high).
    static constexpr std::array<std::array<float, 2>, kSlotCount> kSlotPositions{{{0, 22},
                                                                                  {0, -56},
                                                                                  {0, -134},
                                                                                  {0, -212},
                                                                                  {0, -290},
                                                                                  {0, -368},
                                                                                  {378, 22},
                                                                                  {378, -56},
                                                                                  {378, -134},
                                                                                  {378, -212},
                                                                                  {378, -290},
                                                                                  {378, -368}}};
    static constexpr float kModelX = 192, kModelY = -265, kModelYClass3 = -275, kModelZ = -250;

    int32_t index = -1;
    std::vector<engine::Handle<ui::ItemIconCell>> slotCells;
    std::vector<engine::Handle<ui::GameSprite>> shades;
    std::vector<engine::Handle<ui::GameSprite>> slotPictures;
    std::unique_ptr<ModelPreview> model;
    std::shared_ptr<framework::PlayerData> preview;
    engine::Handle<uikit::UIAtlasSprite> background, decorationA, decorationB, decorationC;
    // The player's effect (by its effect level), or none.
    engine::Handle<ui::ScalableView> effect;
    bool built = false;

    void Build();
    void ShowPlayer(const net::Msg0327& m);
    void OnClose();
    // The preview record of the detail record's look.
    static std::shared_ptr<framework::PlayerData> PreviewOf(const net::Msg0327& m);
    // Gives a record the look of a detail record: the look values, what the
    // model assembly reads but the body class, and the outfit and held items.
    static void ApplyLook(framework::PlayerData& record, const net::Msg0327& m);
    // The item of one equipment row, with its bonus records; null for a row
    // without a general item.
    static std::shared_ptr<framework::GeneralItemData> ItemOf(const net::Msg0327& m, std::size_t row);
    // The effect bundle of an effect level ("" below level 1).
    static std::string EffectName(int32_t level);

protected:
    void Start() override;
};

// One entry of the detail record's field 25: its picture, frame, marker,
// name and count.
class Module93EntryView {
public:
    Module93EntryView(engine::GameObject* parent, int32_t id, int32_t count, float x, float y);
    void Release();
    // The first marker for ids whose value mod 100000 is 10000-19999.
    static bool FirstMarker(int32_t id);

    engine::Handle<engine::GameObject> cell;
    engine::Handle<ui::GameSprite> icon, frame, marker;
    engine::Handle<uikit::UILabel> nameLabel, countLabel;
    engine::Handle<uikit::UIAtlasSprite> plate;
};

class PlayerInfoPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static constexpr float kEntryX = 478, kEntryStep = 114, kEntryY = -370;

    engine::Handle<PlayerEquipView> equipView;
    engine::Handle<uikit::UILabel> levelLabel, spareLabel, nameLabel, scoreLabel;
    engine::Handle<uikit::UILabel> lineA, lineB, lineC, lineD, lineE, lineF, lineG, lineH, lineI, lineJ, lineK;
    engine::Handle<ui::RatingView> rating;
    engine::Handle<engine::GameObject> panel, backRoot, content;
    engine::Handle<ui::GameSprite> banner;
    engine::Handle<uikit::UIAtlasSprite> frame, plate;
    std::vector<Module93EntryView> entries;
    bool built = false, requestPending = false, requested = false, shown = false;

    void Build();
    void RequestDetail();
    void ShowDetail(const net::Msg0327& m);
    void Close();

    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

protected:
    void Start() override;
};

// The settings every attachment of the extra page's second model carries.
class AttachmentSettings : public engine::MonoBehaviour {
public:
    float firstSetting = 0.003125f;
    float secondSetting = 1.0f;
};

class PlayerExtraPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static constexpr int32_t kTierColumns = 8;
    static constexpr std::size_t kGradeCount = 6;

    std::array<std::string, kGradeCount> gradePrefixes;
    std::array<std::vector<engine::Handle<uikit::UIAtlasSprite>>, 3> tierRows;
    std::array<engine::Handle<uikit::UILabel>, 3> noneLabels;
    std::unique_ptr<ui::ScrollGrid> entryGrid;
    engine::Handle<uikit::UILabel> value7Label, value8Label, value5Label, value6Label, nameLabel;
    engine::Handle<uikit::UILabel> value9Label, value10Label, value11Label;
    std::array<engine::Handle<uikit::UILabel>, 3> capLabels;
    engine::Handle<uikit::UILabel> value19Label, value21Label, value20Label;
    engine::Handle<uikit::UILabel> linkedTextLabel, rowTextLabel;
    std::array<engine::Handle<uikit::UILabel>, 8> attrLabels;
    engine::Handle<engine::GameObject> contentRoot, frameRoot;
    // The back picture and the entry list's two side pictures.
    engine::Handle<ui::GameSprite> backPicture, pictureLeft, pictureRight;
    std::string modelAName, modelBName;
    // The two models side by side, each loaded from the bundle of its name.
    engine::Handle<engine::GameObject> modelA, modelB;
    // The second model's attachments (children of its points).
    engine::Handle<engine::GameObject> attachment1, attachment2;
    bool built = false, requestPending = false, requested = false;

    PlayerExtraPage();
    ~PlayerExtraPage() override;
    void Build();
    void RequestExtra();
    // Fills the page and loads the two models; a model whose name has not
    // changed only has its animation reset.
    void Show(const net::Msg0274& r);
    void OnModelALoaded(framework::LoadParam& asset);
    void OnModelBLoaded(framework::LoadParam& asset);
    void OnAttachmentLoaded(framework::LoadParam& asset);
    // The attachment bundles a second model gets, in load order.
    static std::vector<std::string> AttachmentsOf(const std::string& modelName);
    void Close();
    // One entry cell's data: the entry, the record's field 5 and the index.
    using EntryTable = std::map<std::string, engine::Value>;
    static std::vector<engine::Value> EntryTables(const net::Msg0274& r);
    // The sprite name of column c in a tier row of value v; whether it shows.
    static std::string TierSprite(int32_t v, int32_t column);
    static bool TierShown(int32_t v, int32_t column) { return column < v; }
    // The grade (1 to n-1) a value reaches against the grade table's
    // thresholds, -1 when it reaches none.
    static int32_t GradeOf(const framework::JsonValue* gradeTable, int32_t value);

    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowModel(const std::string& name, std::string& shownName, engine::Handle<engine::GameObject>& model,
                   void (PlayerExtraPage::*onLoaded)(framework::LoadParam&));
    void PlaceModel(framework::LoadParam& asset, const std::string& name, engine::Handle<engine::GameObject>& model,
                    engine::Vector3 position, float yaw);
};

}  // namespace features
