// The item detail window's panel for items of kind number 3002: the item's
// icon, coloured name and state, its description followed by the extra
// text of its configuration row, a 3D model of the item in a 100-unit band
// (the model named by the row, its bundle loaded on demand), the source
// text with its links and the price with its currency icon. The window
// turns the model (GetModel) when the player drags across the panel.
//
//   auto panel = go->AddComponent<ModelItemDetailPanel>();
//   panel->Show(record, window);   // laid out once the engine starts it
//   ...
//   panel->Close();                // releases the model's bundle, destroys the panel
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "features/items/DetailPanels.h"

namespace framework {
class LoadParam;
}

namespace features {

class ModelItemDetailPanel : public DetailPanelBase {
public:
    static constexpr int32_t kStartCursor = -140;
    static constexpr int32_t kClosedCursor = -110;
    static constexpr int32_t kDescriptionBand = 180;
    static constexpr int32_t kModelBand = 100;
    // The shared channel's ticks after which the currency icon is placed.
    static constexpr int32_t kPlaceIconTicks = 5;
    static void RegisterType();
    // The configuration key of the extra description text.
    static const std::string ExtraTextKey;

    ModelItemDetailPanel() { cursor = kStartCursor; }

    engine::Handle<uikit::UIAtlasSprite> background, titleBar, currencyIcon, separator1, separator2;
    engine::Handle<uikit::UILabel> titleLabel, stateLabel, descriptionLabel, priceLabel, sourceLabel;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<engine::GameObject> iconObject;
    engine::Handle<engine::GameObject> model;
    int32_t modelY = 0;
    std::string modelName;

    engine::Handle<engine::GameObject> GetModel() const { return model; }
    // The bundle path of the model asked for; empty before.
    const std::string& ModelPath() const { return modelPath_; }
    void PlacePriceIcon();
    void OnModelLoaded(framework::LoadParam& asset);
    void Close();

    // The extra text of the item's configuration row; empty without one.
    static std::string ExtraText(const std::string& itemId);

protected:
    void Build() override;
    void Fill(const std::shared_ptr<framework::ItemData>& record) override;

private:
    std::string modelPath_;
};

}  // namespace features
