// The item detail window's panel for the general items of ids 103000000 to
// 103999999 (outfits and held items to try on): name, level, state,
// description, stat bonuses, a 3D character wearing or holding the item, the
// source text with its links and the price with its currency icon.
//
//   auto panel = go->AddComponent<PreviewItemDetailPanel>();
//   panel->Show(record, window);   // laid out once the engine starts it
//   ...
//   panel->Close();                // destroys the character and the panel
//
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "features/items/DetailPanels.h"
#include "features/models/ModelPreview.h"

namespace features {

class PreviewItemDetailPanel : public DetailPanelBase {
public:
    static constexpr int32_t kStartCursor = -143;
    // The parts whose items the character shows: an outfit, a held item.
    static constexpr int32_t kOutfitPart = 2;
    static constexpr int32_t kHeldPart = 11;
    static void RegisterType();

    PreviewItemDetailPanel() { cursor = kStartCursor; }
    ~PreviewItemDetailPanel() override;

    engine::Handle<uikit::UILabel> titleLabel, levelLabel, stateLabel, descriptionLabel, priceLabel, sourceLabel,
        statsLabel;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<uikit::UIAtlasSprite> titleBar, frame, currencyIcon, separator1, separator2, separator3;
    engine::Handle<engine::GameObject> iconObject;
    int32_t modelBaseY = 0;
    std::unique_ptr<ModelPreview> modelPreview;
    std::shared_ptr<framework::PlayerData> previewData;
    ModelPreview::Items previewEquipment;

    // The stat lines of a general item: each configured stat of 1 or more,
    // in the stat keys' order; empty for other records.
    static std::string StatText(const framework::ItemData& record);
    // The level line: the caption and the level, above 1000 in two numbers.
    static std::string LevelText(int32_t level);
    void ShowModel(const std::shared_ptr<framework::ItemData>& record);
    void OnModelReadyA();
    void OnModelReadyB();
    // The held item's call a moment after the character is ready: the held
    // item, which is put in the hand after the character came, is drawn by
    // the window's camera too (the character's whole tree on the panel's
    // layer).
    void ShowHeldItem();
    void Close();

protected:
    void Build() override;
    void Fill(const std::shared_ptr<framework::ItemData>& record) override;
};

}  // namespace features
