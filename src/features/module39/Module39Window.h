// Module39's window: the stored entries as lines of text, eight to a page,
// on a strip the player drags one page at a time with one dot per page; the
// featured player's two texts and turnable model beside them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module39/Module39.h"
#include "features/module39/Module39Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace framework {
class PlayerData;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
class UILegacyDragPanel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class TwoStateToggle;
}  // namespace ui

namespace features {

class ModelPreview;
class Module39Window;

class Module39Mediator : public WindowMediator<Module39Window> {
public:
    static constexpr const char* NAME = names::kModule39MediatorName;
    explicit Module39Mediator(Module39Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module39Window : public ui::WindowBase {
public:
    static constexpr int32_t kPageWidth = 550;
    static constexpr float kStripX = 310, kStripY = -290;
    // The featured player's model: the layout's (690, -375, -50), set 40
    // units lower, so that a figure drawn at the preview's 1.5 scale keeps
    // its head under the 本周之星 line at the viewport's top; its feet stand
    // behind the name plate.
    static constexpr float kModelX = 690, kModelY = -415, kModelZ = -50;

    std::shared_ptr<Module39Mediator> mediator;
    const framework::JsonValue* config = nullptr;
    std::string entryFormat;
    std::vector<engine::Handle<ui::GameSprite>> images;
    engine::Handle<uikit::UIAtlasSprite> modelFrame;
    engine::Handle<ui::IconCell> ownClose;
    engine::Handle<uikit::UILabel> introLabel, featuredText1, featuredText2;
    engine::Handle<engine::GameObject> listRoot, pageStrip, pageGrid, dotContainer;
    engine::Handle<uikit::UIRenderPanel> stripPanel;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;
    std::vector<engine::Handle<engine::GameObject>> pageObjects, pageDots;
    std::vector<engine::Handle<uikit::UILabel>> entryLabels;
    std::unique_ptr<ModelPreview> preview;
    std::vector<Module39Entry> entries;
    int32_t pageCount = 0;
    int32_t currentPage = 0;
    // The strip's last spring target (x).
    float stripTarget = kStripX;

    Module39Window();
    ~Module39Window() override;

    void RefreshFromFirstPage();
    void RefreshKeepPage();
    void GoToPage(int32_t page);
    // A drag that ended with this total x: beyond 15 one page back or on.
    void OnPageDrag(float totalX);
    void OnPageDragFinished();
    void OnCloseClick(engine::GameObject*);
    void Close() override;

    // The shown name of an entry (text 100452 for a marked name).
    static std::string ShownName(const std::string& name);
    // The player data of the featured look, or none.
    static std::shared_ptr<framework::PlayerData> BuildAppearance();
    std::shared_ptr<framework::PlayerData> BuildAppearanceAndTexts();

protected:
    void OnBuilt() override;

private:
    void Build();
    void ClearPages();
    void BuildPages();
    void BuildPageDots();
    void UpdatePageDots();
};

}  // namespace features
