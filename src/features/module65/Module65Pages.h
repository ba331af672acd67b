// The five pages of Module65's window on one base: the heads-up page (the
// own level line, progress, configured entries and an effect model), the
// hosts of the Module69 entry and record lists, the info page (a configured
// text in a frame and the Module68 panel button) and the request page (one
// server page of Module65Records with row and bulk actions, paging and the
// options window).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/module65/Module65Records.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/TabBar.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ScrollGrid;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

class Module65Page : public engine::MonoBehaviour, public ui::ITabPage {
public:
    virtual void Activate() { Show(); }
    // Scale 1; the pages build here or on OnShown.
    virtual void Show();
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual bool IsEnabled() const { return true; }
    virtual std::string Title() const { return {}; }
    virtual std::string IconName() const { return {}; }
    // Releases what the page built (the content view calls it on close).
    virtual void Close() {}

    // The tab bar's side: a page shown is shown and announced.
    void OnShow() override {
        Show();
        OnShown();
    }
    void OnHide() override { OnHidden(); }
    bool IsAvailable() const override { return IsEnabled(); }
    std::string GetTitle() const override { return Title(); }
    std::string GetName() const override { return IconName(); }
};

// ---------------------------------------------------------------- page 0

class Module65Hud : public Module65Page {
public:
    static constexpr int32_t kColumns = 4, kFirstX = 60, kFirstY = -140, kStepX = 150, kStepY = 135;

    // The instance that built itself last; empty once it is destroyed.
    static inline engine::Handle<Module65Hud> Current;
    static inline int32_t EffectState = -1;

    bool Built = false;
    engine::Handle<ui::GameSprite> Icon;
    engine::Handle<uikit::UILabel> LevelLabel;
    engine::Handle<ui::ValueBar> ProgressBar;
    std::vector<engine::Handle<engine::GameObject>> Items;
    engine::Handle<uikit::UILabel> HelpButton;
    int32_t PendingEffectState = -1;
    engine::Handle<uikit::UIAtlasSprite> Background;
    engine::Handle<uikit::UIAtlasSprite> TitleBar;
    bool CanLoadEffect = true;
    engine::Handle<engine::GameObject> EffectObject;
    // Bundle requests made (one at most).
    int32_t effectRequests = 0;

    void Show() override;
    void OnShown() override;
    std::string Title() const override;
    std::string IconName() const override;
    void Close() override;

    // The level line and the progress of the own state.
    void UpdateInfo();
    void SetEffectState(int32_t state);
    // Popups covering the window hide the effect model, through Current.
    void SetVisible(bool visible);
    static void SetCurrentVisible(bool visible);
    engine::GameObject* FindItem(const std::string& name) const;
    void OnEffectLoaded(framework::LoadParam& loaded);
    void OnHelpClicked(engine::GameObject*);

    // The place of configured entry i: four a row.
    static engine::Vector3 EntryPosition(int32_t i);

private:
    // Releases and destroys the entries and empties the list.
    void ReleaseItems();
};

// ---------------------------------------------------------------- pages 1 and 2

// Hosts of the Module69 panels; their data goes to the panel's owner.
class Module65EntryListHost : public Module65Page {
public:
    void OnShown() override;
    std::string Title() const override;
    std::string IconName() const override;
    void SetData(const Module65Body* body);
    void Close() override;
};

class Module65RecordListHost : public Module65Page {
public:
    void OnShown() override;
    std::string Title() const override;
    std::string IconName() const override;
    void SetData(const Module65Body* body);
    void Close() override;
};

// ---------------------------------------------------------------- page 3

class Module65InfoFrame {
public:
    Module65InfoFrame(engine::GameObject* parent, const std::string& titleName);
    void Release();

    engine::Handle<uikit::UIAtlasSprite> Frame;
    engine::Handle<ui::GameSprite> TitleSprite;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> TitleBars;
};

class Module65InfoPage : public Module65Page {
public:
    bool Built = false;
    engine::Handle<uikit::UILabel> TextLabel;
    engine::Handle<ui::SpriteButton> PanelButton;
    std::vector<std::unique_ptr<Module65InfoFrame>> Frames;

    void OnShown() override;
    std::string Title() const override;
    std::string IconName() const override;
    void Close() override;
    void Build();
    void OnPanelClicked(engine::GameObject*);
};

// ---------------------------------------------------------------- page 4

class Module65RequestCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> NameLabel, ScoreLabel, NumberLabel, StatusLabel;
    engine::Handle<ui::SpriteButton> RowButton;
    Module65Record Row;
    bool HasRow = false;
    engine::Handle<uikit::UIAtlasSprite> Background;
    engine::Handle<ui::GameSprite> BadgeIcon;
    bool Clicked = false;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void HookC() override { Close(); }
    // Anything but a Module65Record is ignored.
    void SetData(const engine::Value& row);
    void OnRowClicked(engine::GameObject*);
    void Close();

    // The score column: thousands and the rest past 999.
    static std::string ScoreText(int32_t score);
};

class Module65RequestPage : public Module65Page {
public:
    bool Built = false;
    std::unique_ptr<ui::ScrollGrid> Grid;
    engine::Handle<ui::SpriteButton> FirstButton, SecondButton, ThirdButton;
    engine::Handle<uikit::UILabel> CaptionLabel, OptionLabel;
    int32_t Page = 0;
    int32_t PageCount = 1;
    engine::Handle<uikit::UIAtlasSprite> Background, TitleBar;

    Module65RequestPage();
    ~Module65RequestPage() override;

    void OnShown() override;
    std::string Title() const override;
    std::string IconName() const override;
    void Close() override;
    void Build();
    void UpdateButtons();
    void ShowRows(const Module65Body* body);
    void OnRowsChanged(int32_t kind);
    void NextPage();
    void PreviousPage();
    void FirstAction(engine::GameObject*);
    void SecondAction(engine::GameObject*);
    void OpenOptions(engine::GameObject*);
    // The ids of the rows the list shows, in list order.
    std::vector<int64_t> RowIds() const;

private:
    void SendPage(int32_t page);
};

}  // namespace features
