// Module85's collection window: the models as pages of six cells, the
// selected model's name, status and 3D preview, the collection level with
// its progress bar, and the button that activates the selected model or
// switches the active one off; the popup that presents a newly obtained
// model through its own camera, and the level stats window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "features/module85/Module85Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class Camera;
}
namespace net {
class Msg0838;
class Msg0854;
class Msg1133;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ScalableView;
class ScrollGrid;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

class Module85ModelWindow;

// The status line of a cell: not owned, used up, the time left, or empty.
std::string Module85CellStatus(const net::Msg1133& entry);
// The status part of the detail text.
std::string Module85DetailStatus(const net::Msg1133& entry);
// The image of a model in the module's image bundle: its id, greyed when
// the model is not owned.
std::string Module85ModelImage(int32_t id, bool owned);
// The sprite path of an image of the module's image bundle.
std::string Module85ImagePath(const std::string& image);
// The bundle of the module's images.
std::string Module85ImageBundlePath();

// One page of the collection grid: up to six entries.
using Module85PageData = std::vector<std::shared_ptr<net::Msg1133>>;

class Module85ModelCell : public engine::MonoBehaviour {
public:
    // The one selection frame of all cells; a handle, so that it reads as
    // gone once the window that held it has closed.
    static inline engine::Handle<uikit::UIAtlasSprite> SelectionFrame;

    std::string statusText;
    engine::Handle<uikit::UILabel> nameLabel, statusLabel;
    engine::Handle<uikit::UIAtlasSprite> frame, frameTop;
    engine::Handle<ui::GameSprite> modelImage, activeMarker;
    std::shared_ptr<net::Msg1133> data;
    bool firstRefresh = true;

    // The layout, once the cell starts (its data is set by then).
    void Build();
    void SetData(const std::shared_ptr<net::Msg1133>& entry);
    void OnClick(engine::GameObject*);
    bool MarkerShown() const;

protected:
    void Start() override { Build(); }
    void OnDestroy() override;
};

class Module85ModelPage : public ui::ListCell {
public:
    std::vector<engine::Handle<Module85ModelCell>> cells;
    bool built = false;

    void BuildCells();
    void HookB(const engine::Value& data) override;
    void SetData(const Module85PageData& entries);
};

class Module85ModelMediator : public WindowMediator<Module85ModelWindow> {
public:
    static constexpr const char* NAME = names::kModule85ModelMediatorName;
    explicit Module85ModelMediator(Module85ModelWindow* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module85ModelWindow : public ui::WindowBase {
public:
    static constexpr int32_t kActiveCaption = 110765, kActivateCaption = 110751;
    static inline int32_t SelectedId = 0;
    static inline int32_t ActiveId = 0;

    engine::Handle<uikit::UILabel> nameLabel, detailLabel, levelLabel;
    engine::Handle<ui::SpriteButton> actionButton, prevButton, nextButton;
    engine::Handle<ui::ScalableView> previewModel;
    std::vector<engine::Handle<engine::GameObject>> previewModels;
    std::unique_ptr<ui::ScrollGrid> pageGrid;
    std::shared_ptr<net::Msg0838> listData;
    engine::Handle<ui::ValueBar> progressBar;
    std::vector<std::string> loadedPaths;
    int32_t pageWidth = 451;
    int32_t pageCount = 10;
    int32_t currentPage = 0;
    std::shared_ptr<Module85ModelMediator> mediator;

    Module85ModelWindow();
    ~Module85ModelWindow() override;
    void Build();
    void ShowList(const std::shared_ptr<net::Msg0838>& list);
    void Select(int32_t id);
    void ShowDetail(int32_t id);
    void OnActiveChanged(int32_t id);
    void UpdateEntry(const net::Msg0854& m);
    void RebuildPages();
    void GoToPage(int32_t page);
    // The grid's drag came to rest: back onto the current page.
    void OnPageSettled(int32_t value);
    void OnGridPageChanged(int32_t value, bool) { OnPageSettled(value); }
    void UpdatePageButtons();
    void OnButton(engine::GameObject* clicked);
    void OnModelLoaded();
    // Trims the earlier models, then attaches the effects of the list
    // (pairs of anchor and effect), one a frame.
    engine::IEnumerator StartAttachEffects(const framework::JsonValue* list);
    void TrimModels();
    void ReleaseLoadedPaths();
    void Close() override;
    // The progress maximum of a collection level (0 outside the table).
    static int64_t ProgressMax(int32_t level);
    static bool IsSpecial(int32_t id);
    // The model a fresh list selects.
    static int32_t InitialSelection(const net::Msg0838& list);

protected:
    void OnBuilt() override;

private:
    void ShowLevel(int32_t level, int32_t value);
};

// Presents a newly obtained model through its own camera, away from the
// windows: a tap anywhere closes it.
class Module85NewModelPopup : public ui::RegisteredView {
public:
    static constexpr int32_t kCaptionText = 110768, kCloseText = 105702;
    // The popup stands over the middle of the screen, where the window
    // manager's panel draws it; its own camera adds what lies on the
    // default layer there.
    static constexpr float kX = 0, kY = 0, kParentZ = -500;
    static Module85NewModelPopup* Instance();
    // The popup when one exists (none is made).
    static Module85NewModelPopup* Current() { return instance_.get(); }
    void OpenFor(int32_t id);
    void Open(int32_t id) override { OpenFor(id); }
    void Show() override;
    void Build();
    void Fill();
    void OnModelLoaded();
    void OnCloseClick(engine::GameObject*);
    void Close() override;

    int32_t modelId = 0;
    engine::Handle<engine::GameObject> content;
    engine::Handle<ui::GameSprite> background, nameImage;
    engine::Handle<uikit::UILabel> caption;
    engine::Handle<ui::SpriteButton> closeButtonB;
    engine::Handle<engine::Camera> previewCamera;
    engine::Handle<ui::ScalableView> model;
    std::vector<std::string> loadedPaths;

private:
    static inline engine::Handle<Module85NewModelPopup> instance_;
};

class Module85LevelStatsWindow : public ui::WindowBase {
public:
    static constexpr int32_t kRows = 7, kFirstName = 110714, kHeaderA = 110712, kHeaderB = 110713, kTitle = 110762;
    static constexpr int32_t kWidth = 422, kHeight = 378, kPanelDepth = 3410;
    static constexpr float kParentZ = -600;
    static Module85LevelStatsWindow* Instance();
    void OpenFor(int32_t level);
    void Open(int32_t value) override { OpenFor(value); }
    void Show() override;
    // Rows, names and column heads afresh under the content.
    void BuildRows();
    void Fill();
    void Close() override;

    int32_t level = 0;
    engine::Handle<engine::GameObject> rows;
    std::vector<engine::Handle<uikit::UILabel>> nameLabels, valueLabels;
    std::vector<engine::Handle<ui::GameSprite>> rowImages;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    static inline engine::Handle<Module85LevelStatsWindow> instance_;
};

}  // namespace features
