// Module43's windows: Module43Window (three group tabs, up to four entry
// slots per tab with a model in each, the selected entry's name, countdown,
// owner and rewards, the group request) with its slot groups, and
// Module43SecondWindow (the two player lists on two tabs, six players a
// page) with its pages and player views.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/module43/Module43.h"
#include "features/module43/Module43Data.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ButtonView;
class GameSprite;
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

class Module43SlotGroup {
public:
    static constexpr int32_t kSlotWidth = 134, kSlotHeight = 72;
    static constexpr int32_t kSelectedWidth = 201, kSelectedHeight = 186;

    engine::Handle<engine::GameObject> root;
    std::vector<engine::Handle<ui::ButtonView>> slots;
    std::vector<std::shared_ptr<framework::EntityData>> models;
    std::vector<engine::Handle<engine::GameObject>> modelObjects;
    int32_t selected = 0;
    int32_t group = 0;
    bool built = false;

    Module43SlotGroup(engine::GameObject* parent, int32_t group);
    ~Module43SlotGroup();
    void Build();
    // The slot positions for a group of that many entries (none for 0 or less).
    static std::optional<std::vector<engine::Vector2>> SlotPositions(int32_t count);
    void LoadModel(int32_t slot, int32_t key);
    void OnModelLoaded(framework::LoadParam& loaded);
    void OnSlotClick(engine::GameObject* slot);
    void Select(int32_t slot);
    int32_t GetSelectedKey() const;
    void SetVisible(bool flag);
    void Dispose(bool releaseModels);

private:
    std::string ModelPath(const framework::EntityData& data) const;
};

class Module43Window : public ui::WindowBase {
public:
    // The guide reads it too.
    static inline bool& isOpen = Module43Shared::windowOpen;
    static inline std::shared_ptr<const framework::JsonValue> entryTable;

    int32_t currentTab = 0;
    engine::Handle<ui::TextureView> banner, tabPicture;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 3> tabSprites;
    std::array<std::unique_ptr<Module43SlotGroup>, 3> slotGroups;
    std::array<engine::Handle<ui::ItemIconCell>, 6> rewardCells;
    engine::Handle<uikit::UILabel> descriptionLabel, nameLabel, countdownLabel, ownerLabel, infoLabel;
    engine::Handle<ui::SpriteButton> requestButton;
    std::shared_ptr<const framework::JsonValue> windowTable;
    int64_t ownerId = 0;
    bool releaseOnClose = true;
    int32_t secondsLeft = 0;
    std::shared_ptr<Module43Mediator> mediator;

    Module43Window();
    ~Module43Window() override;

    void RefreshDetail();
    void SelectTab(int32_t tab);
    void StartCountdown(int32_t seconds);
    void CountdownTick();
    void ShowRewards(int32_t key);
    static std::string PicturePath(const std::string& sprite);
    void OnTabClick(engine::GameObject* tab);
    void OnOwnerClick(engine::GameObject* label);
    void OnRequestClick(engine::GameObject* button);
    static void RestorePosition();
    void Close() override;

    // The required level of a tab number (1-3) from the window's table.
    int32_t RequiredLevel(int32_t tabNumber) const;

protected:
    void OnBuilt() override;

private:
    void Build();
    void StopCountdown();
};

class Module43PlayerView : public engine::MonoBehaviour {
public:
    engine::Handle<ui::GameSprite> background;
    engine::Handle<uikit::UIAtlasSprite> portrait;
    engine::Handle<ui::SpriteButton> goButton;
    engine::Handle<uikit::UILabel> numbersLabel, nameLabel, textLabel;
    Module43Player record;
    int32_t tab = 0;

    void Build();
    void Refresh();
    void OnPortraitClick(engine::GameObject*);
    void OnGoClick(engine::GameObject*);

protected:
    void Start() override { Build(); }
    void OnDestroy() override;
};

class Module43PlayerPage : public ui::ListCell {
public:
    std::array<engine::Handle<Module43PlayerView>, 6> views;

    void OnBuild() override { Build(); }
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    // The place of player i (0-5) on a page.
    static engine::Vector2 PositionOf(int32_t i);
};

class Module43SecondWindow : public ui::WindowBase {
public:
    static inline int32_t currentTab = 1;

    engine::Handle<ui::TextureView> banner;
    std::array<engine::Handle<ui::ButtonView>, 2> tabButtons;
    std::array<std::unique_ptr<ui::ScrollGrid>, 2> grids;
    std::array<std::optional<std::vector<Module43Player>>, 2> lists;
    std::shared_ptr<Module43SecondMediator> mediator;

    Module43SecondWindow();
    ~Module43SecondWindow() override;

    void SetData(const Module43PlayerLists& body);
    void ShowTab(int32_t tab);
    void OnTabClick(engine::GameObject* tab);
    void Close() override;
    // Pages of a list of that many players (six a page).
    static int32_t PagesOf(size_t count) { return int32_t((count + 5) / 6); }

protected:
    void OnBuilt() override;

private:
    void Build();
};

}  // namespace features
