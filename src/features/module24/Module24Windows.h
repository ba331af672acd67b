// Module24's entry windows: the list window of kinds 1-5 (entries on the
// left, the selected entry's detail page on the right), its entry cell,
// the four detail pages with the task and reward cells, the kind-6 window
// with its mediator, and the category window. The windows send Module25's
// notifications; Module25's replies reach them through Module24KindWindows
// (features/module24/Module24Data.h) and Module25Note::SpecialDetail.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module24/Module24Data.h"
#include "features/module24/Module24Names.h"
#include "features/module26/Module26EntryCell.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0749;
class Msg1108;
class Msg1109;
class Msg1120;
class Msg1153;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UILegacySlicedSprite;
}  // namespace uikit
namespace ui {
class IconCell;
class ItemIconCell;
class ScalableView;
class ScrollGrid;
class SpriteButton;
class TextureView;
class ValueBar;
}  // namespace ui

namespace features {

// What a share posts to the chat (channel 1, the text); the chat installs it.
// Absent: the share is logged.
class IModule24ChatShare {
public:
    static constexpr const char* kServiceName = "features::IModule24ChatShare";
    virtual ~IModule24ChatShare() = default;
    virtual void Share(int32_t channel, int32_t second, const std::string& text) = 0;
};

// The category rows' source: the settings table and the row's go action;
// the game settings install it. Absent: the configuration table of the
// settings name, and the go button opens the row's target window.
class IModule24CategorySource {
public:
    static constexpr const char* kServiceName = "features::IModule24CategorySource";
    virtual ~IModule24CategorySource() = default;
    virtual std::shared_ptr<const framework::JsonValue> SettingsTable() = 0;
};

// ---------------------------------------------------------------- reward cells

class Module24RewardCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<engine::GameObject> effect;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override;
    void HookC() override;
    // Culling's show-or-hide step: the special effect follows it.
    void SetCellVisible(bool visible) override {
        Select(visible);
        ListCell::SetCellVisible(visible);
    }
    void Select(bool show);
};

class Module24TaskRewardCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<uikit::UILegacySlicedSprite> marker;
    engine::Handle<engine::GameObject> effect;
    bool Listed = false;
    bool EffectAllowed = true;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override;
    void SetCellVisible(bool visible) override {
        Select(visible);
        ListCell::SetCellVisible(visible);
    }
    void Select(bool show);
};

// ---------------------------------------------------------------- task cell

class Module24TaskCell : public ui::ListCell {
public:
    static constexpr std::array<int32_t, 5> kJumpIds{100000007, 100000034, 100000004, 100000002, 100000030};
    static inline float Cooldown = 0;
    // The engine time the random pick reads (seconds); tests set it.
    static float (*Clock)();

    std::shared_ptr<net::Msg1109> record;
    int32_t typeId = 0;
    engine::Handle<uikit::UIAtlasSprite> background, strip;
    engine::Handle<uikit::UILabel> titleLabel, progressLabel, limitLeft, limitRight;
    engine::Handle<ui::SpriteButton> actionButton;
    std::unique_ptr<ui::ScrollGrid> rewardList;
    std::string savedCaption;
    float remaining = 0;

    Module24TaskCell();
    ~Module24TaskCell() override;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void Refresh();
    void CooldownTick();
    void OnAction(engine::GameObject* clicked);
    void OnTitleLinkClicked(engine::GameObject* clicked);
    // Run 0.1 s after a claim: the button drawn again from the record.
    static constexpr const char* kAfterClaimMethod = "RedrawButton";
    void RedrawButton();
    // The reward row springs back to its start; DelayedReset does it 0.1 s
    // later.
    static constexpr const char* kResetMethod = "ResetRewardScroll";
    void ResetRewardScroll();
    void DelayedReset();
    void Select(bool shown);
    void SetCellVisible(bool visible) override {
        Select(visible);
        ListCell::SetCellVisible(visible);
    }
    void HookC() override;

private:
    void ShowButton();
    void ShowTitle();
    void ShowRewards();
    void ShowProgress();
};

// The window of a random pick (by the parity of the clock's milliseconds)
// and the target's gates; "" when nothing may open.
std::string Module24PickTarget(const std::string& value, float seconds);

// ---------------------------------------------------------------- detail pages

// The three detail pages of one family (requirement, progress, text).
class Module24DetailPage : public SubView {
public:
    enum class Variant { Requirement, Progress, Text };

    std::shared_ptr<net::Msg1108> record;
    int32_t typeId = 0;
    const framework::JsonValue* config = nullptr;
    engine::Handle<uikit::UILabel> description, second, hint, barLabel;
    engine::Handle<ui::SpriteButton> action;
    engine::Handle<uikit::UIAtlasSprite> backdrop, bar;
    engine::Handle<ui::ValueBar> valueBar;
    std::vector<engine::Handle<ui::ItemIconCell>> icons;
    std::vector<engine::Handle<uikit::UILabel>> labels;

    // Run after a claim (0.2 s on the requirement page, 0.1 s on the
    // progress page): the page drawn again from its record.
    static constexpr const char* kAfterClaimMethod = "Refresh";

    explicit Module24DetailPage(Variant v) : variant_(v) {}
    void OnInit() override;
    void SetData(const engine::Value& data) override;
    void Refresh();
    void OnAction(engine::GameObject* clicked);
    void BuildItemRows();
    void OnClose() override;
    Variant variant() const { return variant_; }
    // The bar's value: step * (total - done) + (progress mod step).
    static int64_t BarValue(int64_t step, int64_t total, int64_t done, int64_t progress);

private:
    const net::Msg1109* Task() const;
    int32_t State() const;
    engine::Handle<ui::ItemIconCell> AddIcon(const std::shared_ptr<framework::ItemData>& item, float x, float y,
                                             const std::string& name);
    Variant variant_;
};

class Module24RequirementPage : public Module24DetailPage {
public:
    Module24RequirementPage() : Module24DetailPage(Variant::Requirement) {}
};
class Module24ProgressPage : public Module24DetailPage {
public:
    Module24ProgressPage() : Module24DetailPage(Variant::Progress) {}
};
class Module24TextPage : public Module24DetailPage {
public:
    Module24TextPage() : Module24DetailPage(Variant::Text) {}
};

class Module24ListPageCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background, strip;
    engine::Handle<uikit::UILabel> nameLabel, bodyLabel, rangesLabel;
    engine::Handle<ui::SpriteButton> action;
    std::shared_ptr<net::Msg1153> record;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject* clicked);
};

class Module24ListPage : public SubView {
public:
    std::shared_ptr<net::Msg1108> record;
    std::string descriptionText, hintText;
    engine::Handle<uikit::UIAtlasSprite> strip;
    engine::Handle<uikit::UILabel> description, hint;
    std::unique_ptr<ui::ScrollGrid> list;
    size_t shown = 0;

    Module24ListPage();
    ~Module24ListPage() override;
    void OnInit() override;
    void SetData(const engine::Value& data) override;
    void RefreshTexts();
    void RefreshList();
    void OnClose() override;
};

// ---------------------------------------------------------------- entry window

class Module24EntryCell : public ui::ListCell {
public:
    static inline engine::Handle<uikit::UIAtlasSprite> MarkerA, MarkerB;

    std::shared_ptr<net::Msg1120> record;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIAtlasSprite> background, badge;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject* clicked);
    void ShowBadge(bool show);
};

class Module24EntryWindow : public ui::WindowBase, public IModule24KindWindow {
public:
    static constexpr int32_t kDragFrom = 8;

    int32_t kind = 0;
    std::array<engine::Handle<SubView>, 4> pages;
    engine::Handle<ui::TextureView> banner;
    engine::Handle<uikit::UIAtlasSprite> frame, title;
    engine::Handle<ui::IconCell> closeIcon;
    std::unique_ptr<ui::ScrollGrid> entryList;
    size_t shownEntries = 0;
    int32_t activePage = 3;

    Module24EntryWindow();
    ~Module24EntryWindow() override;
    void OpenKind();
    void BuildWindow();
    void Close() override;
    void OnCloseClicked(engine::GameObject* sender) override;
    // The page of a type code: 0 for 1043, 1017; 1 for 1014, 1015; 2 for 1032; else 3.
    static int32_t PageOf(int32_t typeCode);

    void ShowEntries(net::Msg0749& entries) override;
    void ShowDetail(const std::shared_ptr<net::Msg1108>& record) override;
    void MarkBadges(const std::vector<int32_t>& ids) override;
    void RefreshListPage() override;
    void SetBadge(int32_t id, bool show);
    std::vector<Module24EntryCell*> Cells() const;

protected:
    virtual void StartKind() = 0;
    void OnBuilt() override { StartKind(); }
};

// One class per kind (kind 3 is the one Module25 serves as its own window).
template <int32_t Kind>
class Module24EntryWindowOfKind : public Module24EntryWindow {
public:
    static inline engine::Handle<Module24EntryWindowOfKind> Instance;
    static const char* RegistryName();
    static bool Exists() { return bool(Instance); }
    static Module24EntryWindowOfKind* GetOrCreate();

protected:
    void StartKind() override {
        Instance = this;
        kind = Kind;
        Module24KindWindows::Set(Kind, this);
        OpenKind();
    }
};

using Module24EntryWindowKind1 = Module24EntryWindowOfKind<1>;
using Module24EntryWindowKind2 = Module24EntryWindowOfKind<2>;
using Module24EntryWindowKind3 = Module24EntryWindowOfKind<3>;
using Module24EntryWindowKind4 = Module24EntryWindowOfKind<4>;
using Module24EntryWindowKind5 = Module24EntryWindowOfKind<5>;

// ---------------------------------------------------------------- kind 6

class Module24Kind6Window;

class Module24Kind6Mediator : public WindowMediator<Module24Kind6Window> {
public:
    static constexpr const char* NAME = names::kModule24Kind6MediatorName;
    explicit Module24Kind6Mediator(Module24Kind6Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module24Kind6Window : public ui::WindowBase {
public:
    engine::Handle<ui::IconCell> closeIcon, actionButton;
    engine::Handle<ui::TextureView> picture;
    engine::Handle<uikit::UILabel> descriptionLabel, valueLabel, countdownLabel;
    std::unique_ptr<ui::ScrollGrid> rewardGrid;
    int32_t remaining = 0;
    std::shared_ptr<net::Msg1108> record;

    Module24Kind6Window();
    ~Module24Kind6Window() override;
    void BuildWindow();
    void Refresh();
    void Tick();
    void OnAction(engine::GameObject* clicked);
    void Close() override;

protected:
    void OnBuilt() override;
};

// ---------------------------------------------------------------- category window

class Module24CategoryWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module24CategoryWindow> Instance;
    int32_t category = 1;
    std::shared_ptr<const framework::JsonValue> table;
    std::unique_ptr<ui::ScrollGrid> entryGrid;
    std::vector<Module26Entry> listed;

    static Module24CategoryWindow* GetOrCreate();
    Module24CategoryWindow();
    ~Module24CategoryWindow() override;
    void Open(int32_t category) override;
    void FillList(int32_t n);
    // The category's entries up to the level, in table order.
    static std::vector<Module26Entry> EntriesOf(const framework::JsonValue* table, int32_t category, int32_t level) {
        return Module26Entry::ListOf(table, category, level);
    }
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterModule24Windows();

}  // namespace features
