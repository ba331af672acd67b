// Module09's records window (the tabbed window of Module08's feature, as its
// classes are named), which Module09 opens and fills:
// two tab pages, a paged list of records sortable by its two number columns
// (a reward item each, with a button that chooses the record) and a log of
// what happened how long ago. A singleton window made on first use (not in
// the component registry); its pages ask for their data through Module09's
// notifications when shown, and Module09's proxy hands the replies to
// ShowFirstPage and ShowSecondPage.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace framework {
class ItemData;
}
namespace net {
class Msg0756;
class Msg0757;
class Msg1015;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollBox;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

// One record of the list reply.
struct Module08RecordRow {
    std::string name;
    int32_t numberA = 0;
    int32_t numberB = 0;
    int32_t rewardItemId = 0;
    int32_t rewardCount = 0;
    int64_t recordId = 0;
    // The reward's detail record, when the reply has one.
    std::shared_ptr<const net::Msg1015> details;
    bool operator==(const Module08RecordRow& o) const { return recordId == o.recordId && name == o.name; }
};

// One line of the log reply.
struct Module08LogLine {
    int64_t time = 0;
    std::string firstName;
    int32_t itemId = 0;
    int32_t count = 0;
    std::string secondName;
    int32_t kind = 0;
};

class Module08RecordCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> nameLabel, numberALabel, numberBLabel, itemLabel;
    engine::Handle<ui::SpriteButton> selectButton;
    std::optional<Module08RecordRow> record;
    std::shared_ptr<framework::ItemData> item;

    // v with |v| of 1000 and more as text 110215 of v / 1000 and v % 1000.
    static std::string ShortNumber(int32_t v);

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override;
    void SetRecord(const Module08RecordRow& row);
    void OnItemClick(engine::GameObject*);
    void OnSelectClick(engine::GameObject*);
};

class Module08RecordPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    int32_t page = 1;
    int32_t pageCount = 0;
    bool built = false;
    std::unique_ptr<ui::ScrollGrid> list;
    engine::Handle<uikit::UIAtlasSprite> header;
    std::array<engine::Handle<uikit::UILabel>, 5> titles;
    std::array<int32_t, 2> directions{1, 1};

    ~Module08RecordPage() override;
    void OnShow() override { Show(); }
    void OnHide() override {}
    bool IsAvailable() const override { return built; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void Show();
    void Build();
    void SetData(const net::Msg0756& m);
    void OnListEnd();
    void OnTitleClick(engine::GameObject* clicked);
    // The rows the list shows now.
    std::vector<Module08RecordRow> Rows() const;
};

class Module08LogPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    engine::Handle<ui::ScrollBox> scrollArea;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> logLabel;
    std::string logText;
    bool built = false;

    // Text of an age of s seconds: "just now", "half an hour", hours, days.
    static std::string AgeText(int64_t seconds);
    // The log of the lines (last first) at the time now (epoch seconds).
    static std::string LogText(const std::vector<Module08LogLine>& lines, int64_t now);

    void OnShow() override { Show(); }
    void OnHide() override {}
    bool IsAvailable() const override { return built; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void Show();
    void Build();
    void BuildContent(engine::GameObject*);
    void SetData(const net::Msg0757& m);
};

class Module08TabbedWindow : public ui::WindowBase {
public:
    static Module08TabbedWindow* Instance();
    static Module08TabbedWindow* Existing();

    engine::Handle<ui::TabBar> pages;

    void ShowFirstPage(const net::Msg0756& m);
    void ShowSecondPage(const net::Msg0757& m);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
    void OnDestroy() override;
};

void RegisterModule08Records();

}  // namespace features
