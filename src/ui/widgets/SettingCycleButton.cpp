#include "ui/widgets/SettingCycleButton.h"

#include <string>

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/AppFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace ui {

void SettingCycleButton::Start() {
    spriteNames.clear();
    // The stored level (1-3) is the state the button starts in: a button
    // that always started at the first state would show a level the
    // settings do not hold, and its first click would store the level after
    // that state rather than the one after the stored level.
    const IGameSettingsLevel* settings = engine::Service<IGameSettingsLevel>::Get();
    const int32_t level = settings != nullptr ? settings->GetModeLevel() : kDefaultLevel;
    state = level >= 1 && level <= 3 ? level - 1 : kDefaultLevel - 1;
    Build();
}

void SettingCycleButton::Build() {
    atlas = UIAssets::GetAtlasA();
    for (const char* name : kStateSprites) spriteNames.emplace_back(name);
    sprite = UIFactory::CreateButton(gameObject(), spriteNames[std::size_t(state)], 0, 0);
    sprite->SetPivot(uikit::UIElementPivot::Center);
    sprite->SetDimensions(60, 60);
    sprite->gameObject()->SetName(kSpriteObjectName);
    sprite->transform()->SetLocalPosition(engine::Vector3(1, 1, 1));
    sprite->SetAtlas(atlas);
    ShowState(state);
    sprite->SetDepth(1);
    engine::Handle<engine::BoxCollider> box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetCenter(engine::Vector3(0, 0, 0));
    box->SetSize(engine::Vector3(60, 60, 0));
    transform()->SetLocalPosition(engine::Vector3(1, 1, 1));
    uikit::UIEventRelay::Get(gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &SettingCycleButton::OnClick);
    engine::Handle<uikit::UIPressScale> press = gameObject()->AddComponent<uikit::UIPressScale>();
    press->hoverScale = engine::Vector3(1.1f, 1.1f, 1.1f);
    press->pressedScale = engine::Vector3(1, 1, 1);
    engine::Handle<uikit::UIScaleTween> tween = gameObject()->AddComponent<uikit::UIScaleTween>();
    tween->from = engine::Vector3(1.1f, 1.1f, 1.1f);
    tween->to = engine::Vector3(1, 1, 1);
}

void SettingCycleButton::OnClick(engine::GameObject*) {
    state = (state + 1) % 3;
    // The icon follows the state it stores: an icon left at the state it
    // was built with would contradict the setting after the first click.
    ShowState(state);
    IGameSettingsLevel* settings = engine::Service<IGameSettingsLevel>::Get();
    engine::Value body;
    if (settings != nullptr) {
        settings->SetModeLevel(state + 1);
        settings->ApplySoundSettings();
        body = settings->SettingsBody();
    }
    framework::AppFacade::Instance().SendNotification(kChangedNotification, body);
}

void SettingCycleButton::ShowState(int32_t index) {
    if (sprite && index >= 0 && index < int32_t(spriteNames.size()))
        sprite->SetSpriteName(spriteNames[std::size_t(index)]);
}

void SettingCycleButton::SetPosition(float x, float y, float z) {
    transform()->SetLocalPosition(engine::Vector3(x, y, z));
}

void CounterLabel::Start() {
    if (engine::Handle<engine::GameObject> go = engine::GameObject::Find(kLabelObjectName))
        label = go->GetComponent<uikit::UILabel>();
}

void CounterLabel::Step() {
    if (label) label->SetText(std::to_string(count));
    ++count;
}

}  // namespace ui
