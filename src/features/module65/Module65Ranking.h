// Module65's ranking windows and its choice window: the paged ranking with
// its countdown (or the configured opening times), the three-option choice
// of an event with its status line, and the choice's own ranking.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "features/module65/Module65Records.h"
#include "features/module65/Module65Shop.h"
#include "features/windows/WindowMediator.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class IconCell;
class ScrollBox;
class ScrollGrid;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

class Module65RankWindow;
class Module65ChoiceWindow;
class Module65ChoiceRankWindow;

// The ranking's page position, kept by Module66's data; none installed:
// the list is not pulled past its first page.
class IModule65RankPages {
public:
    static constexpr const char* kServiceName = "features::IModule65RankPages";
    virtual ~IModule65RankPages() = default;
    virtual int32_t Page() const = 0;
    virtual int32_t PageCount() const = 0;
    // Moves the page by the step and gives the new page.
    virtual int32_t StepPage(int32_t step) = 0;
};

// A name from the server as a label shows it: its brackets as typed.
std::string Module65ShownName(const std::string& name);
// Whether the name is the own character's Module65 name (or, for the choice
// ranking, its record's text).
bool Module65IsOwnStateName(const std::string& name);
bool Module65IsOwnName(const std::string& name);

class Module65RankMediator : public WindowMediator<Module65RankWindow> {
public:
    static constexpr const char* NAME = "Module65RankMediator";
    explicit Module65RankMediator(Module65RankWindow* w) : WindowMediator(NAME, w) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module65RankCell : public ui::ListCell {
public:
    static constexpr const char* kRefreshMethod = "Refresh";
    engine::Handle<uikit::UIAtlasSprite> separator;
    engine::Handle<uikit::UILabel> numberLabel, nameLabel, scoreLabel;
    std::shared_ptr<Module65RankRecord> record;
    engine::Value pending;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void Refresh();
};

class Module65RankWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UIAtlasSprite> innerFrame, frame, separator;
    // The picture at the top, from its own file.
    engine::Handle<ui::TextureView> backdrop;
    engine::Handle<uikit::UILabel> infoLabel, titleLabel;
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<ui::SpriteButton> actionButton, helpButton;
    int32_t seconds = 0;
    std::shared_ptr<Module65RankMediator> mediator;

    Module65RankWindow();
    ~Module65RankWindow() override;
    void BuildContent();
    void Apply(const Module65KeyTable* body);
    // One second less; at 0 the countdown stops.
    void OnTick();
    void OnNextPage();
    void OnAction(engine::GameObject*);
    void OnHelp(engine::GameObject*);
    void Close() override;
    // The opening times' lines of the configured schedule.
    static std::string ScheduleText();

protected:
    void OnBuilt() override;
};

class Module65ChoiceMediator : public WindowMediator<Module65ChoiceWindow> {
public:
    static constexpr const char* NAME = "Module65ChoiceMediator";
    explicit Module65ChoiceMediator(Module65ChoiceWindow* w) : WindowMediator(NAME, w) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module65ChoiceWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UILabel> rulesLabel, statusLabel;
    engine::Handle<ui::IconCell> option1, option2, option3, rankIcon;
    engine::Handle<ui::SpriteButton> confirmButton, leaveButton;
    engine::Handle<uikit::UIAtlasSprite> rightFrame, background, lowerFrame, divider, titleBar;
    // The picture at the upper left, from its own file.
    engine::Handle<ui::TextureView> picture;
    // The clipped, dragged panel that holds the rules text.
    engine::Handle<ui::ScrollBox> rulesPanel;
    int32_t selection = 1;
    bool confirmEnabled = false, leaveEnabled = false;

    // Builds the parts (at once, when it starts) and waits one frame.
    engine::IEnumerator BuildRoutine();
    void BuildParts();
    // The rules text under the rules panel's clip object, once it is built.
    void FillRules(engine::GameObject*);
    void Select(engine::GameObject* clicked);
    void Apply(const Module65KeyTable& body);
    void OnButton(engine::GameObject* clicked);
    void OnRankIcon(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void SetButtons(bool confirm, bool leave);
};

class Module65ChoiceRankMediator : public WindowMediator<Module65ChoiceRankWindow> {
public:
    static constexpr const char* NAME = "Module65ChoiceRankMediator";
    explicit Module65ChoiceRankMediator(Module65ChoiceRankWindow* w) : WindowMediator(NAME, w) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module65ChoiceRankCell : public ui::ListCell {
public:
    static constexpr const char* kRefreshMethod = "Refresh";
    engine::Handle<uikit::UILabel> numberLabel, nameLabel, valueLabel;
    engine::Handle<uikit::UIAtlasSprite> backdrop;
    engine::Value row;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void Refresh();
};

class Module65ChoiceRankWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UIAtlasSprite> background, titleBar, headerBar;
    engine::Handle<uikit::UILabel> titleLabel, numberHead, nameHead, valueHead;
    std::unique_ptr<ui::ScrollGrid> grid;

    ~Module65ChoiceRankWindow() override;
    void Build();
    void SetRows(std::vector<engine::Value> rows);
    void NextPage();
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterModule65Ranking();

}  // namespace features
