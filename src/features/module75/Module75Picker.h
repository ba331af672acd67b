// Module75's record picker: a small window that lets another feature pick
// one player of the own list 1. The feature opens it with an owner key
// (Module75View::Open), listens to Module75RecordPicked, compares
// GetOwner() with its own key, closes the picker (GetOpenInstance) and
// uses the record. At most one picker exists at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Names.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
}

namespace features {

// The portrait sprite of a record's icon index (the index counts from 1).
std::string Module75PortraitSprite(int32_t iconIndex);

struct Module75PickerNote {
    // The tapped record of the picker.
    static constexpr framework::NotificationDef<Module75Record> RecordPicked{names::kModule75RecordPickedNote};
};

class Module75PickerCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UILabel> levelLabel;
    engine::Handle<uikit::UIAtlasSprite> icon;
    engine::Handle<uikit::UIAtlasSprite> background;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { Refresh(item); }
    // Shows a record; anything else changes nothing.
    void Refresh(const engine::Value& item);
    void OnTap(engine::GameObject* target);
    // The id of the cell's record; 0 without one.
    int64_t GetRecordId() const;
    void HookC() override { ReleaseIcon(); }
    void ReleaseIcon() { icon = {}; }

private:
    Module75Record Record() const;
};

class Module75View : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 350, kHeight = 455;

    engine::Handle<uikit::UIAtlasSprite> panel;
    std::unique_ptr<ui::ScrollGrid> grid;

    Module75View();
    ~Module75View() override;

    // Makes the picker on first use, shows it for the owner and fills its
    // list with the own list 1.
    static void Open(const std::string& owner);
    static Module75View* GetOpenInstance();
    static const std::string& GetOwner() { return owner_; }

    void ShowAgain() { Show(); }
    // Puts the picker's panel (and its list's) above every other shown
    // window's panel.
    void RaiseAboveShown();
    void Close() override;

protected:
    void OnBuilt() override;

private:
    void Build();
    void Reload();

    static inline std::string owner_ = names::kModule75PickerDefaultOwner;
    static inline engine::Handle<Module75View> instance_;
};

}  // namespace features
