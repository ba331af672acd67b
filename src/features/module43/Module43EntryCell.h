// One owned scene object of Module43's tracker list: its picture, its name
// and a one-second countdown; a tap walks the own character to the object
// once the countdown is over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/channels/EventChannel.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace framework {
class EntityData;
}

namespace ui {
class CellGroupView;
class ItemIconCell;
}  // namespace ui

namespace features {

// One owned scene object as Module43's replies give it; the countdown
// changes the shared record.
struct Module43Entry {
    int64_t entityId = 0;
    int32_t secondsLeft = 0;
    int32_t configKey = 0;
};

// The walk to a scene entity, which the scene installs; false when no such
// entity is in the scene.
class IModule43EntryWalk {
public:
    static constexpr const char* kServiceName = "features::IModule43EntryWalk";
    virtual ~IModule43EntryWalk() = default;
    virtual bool WalkTo(int64_t entityId) = 0;
};

// The main screen's target widget (its portrait, name and gauge of an
// entity), which Module43's tracker panel shows for its target. Fallback:
// no widget.
class IModule43TargetWidget {
public:
    static constexpr const char* kServiceName = "features::IModule43TargetWidget";
    virtual ~IModule43TargetWidget() = default;
    // A widget on a new object under the parent at (x, y, z), hidden.
    virtual engine::Handle<engine::GameObject> Create(engine::GameObject* parent, int32_t x, int32_t y, int32_t z) = 0;
    virtual void Show(engine::GameObject* widget, bool shown) = 0;
    virtual void SetEntity(engine::GameObject* widget, const std::shared_ptr<framework::EntityData>& entity) = 0;
};

class Module43EntryCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<ui::CellGroupView> picture;
    std::string name;
    std::shared_ptr<Module43Entry> entry;
    bool listening = false;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void HookC() override { Release(); }
    void SetData(const engine::Value& data);
    void Tick();
    void OnClick(engine::GameObject*);
    void Release();

private:
    void ShowCountdown(int32_t seconds);
    void StopListening();
    framework::ChannelListener Listener();
};

}  // namespace features
