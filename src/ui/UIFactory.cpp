#include "ui/UIFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "ui/UIAssets.h"
#include "ui/grid/ItemListView.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SideTabBar.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SwitchView.h"
#include "ui/widgets/TabBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"

namespace ui {

void UIFactory::SetLabelFont(uikit::UILabel* label) {
    if (uikit::UIFont* font = UIAssets::GetFontAlt())
        label->SetBitmapFont(font);
    else
        label->SetTrueTypeFont(engine::Font::GetDefault().get());
}

bool UIFactory::spriteMissing = false;

void UIFactory::SetSharedFont(uikit::UIFont* font) { UIAssets::SetFont(font); }
uikit::UIFont* UIFactory::sharedFont() { return UIAssets::GetFontAlt(); }

engine::Handle<engine::GameObject> UIFactory::AddChildAt(engine::GameObject* parent, float x, float y, float z) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(kPrefabName);
    engine::Transform* t = go->transform();
    if (parent != nullptr) {
        go->SetLayer(parent->layer());
        t->SetParent(parent->transform());
    }
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalPosition(engine::Vector3(x, y, z));
    return go;
}

engine::Handle<uikit::UILabel> UIFactory::CreateLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                                      int width, int height, int fontSize) {
    engine::Handle<engine::GameObject> go = AddChildAt(parent, float(x), float(y), 0);
    engine::Handle<uikit::UILabel> label = go->AddComponent<uikit::UILabel>();
    SetLabelFont(label.get());
    label->SetText(text);
    label->SetColor(engine::Color::white);
    label->SetDepth(1);
    label->SetRawPivot(uikit::UIElementPivot::Left);
    label->crispness = 0;
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    label->SetOverflowMethod(uikit::UILabel::Overflow::ResizeFreely);
    label->SetEffectStyle(uikit::UILabel::Effect::Shadow);
    label->SetEffectColor(engine::Color(0, 0, 0, 1));
    label->SetDimensions(width, height);
    label->SetFontSize(fontSize);
    go->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
    return label;
}

engine::Handle<uikit::UILabel> UIFactory::CreateLabelB(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height, int fontSize) {
    engine::Handle<engine::GameObject> go = AddChildAt(parent, float(x), float(y), 0);
    engine::Handle<uikit::UILabel> label = go->AddComponent<uikit::UILabel>();
    SetLabelFont(label.get());
    label->SetText(text);
    label->SetColor(engine::Color::white);
    label->SetDepth(1);
    label->SetRawPivot(uikit::UIElementPivot::TopLeft);
    label->crispness = 0;
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    label->SetOverflowMethod(uikit::UILabel::Overflow::ShrinkContent);
    label->SetDimensions(width, height);
    label->SetFontSize(fontSize);
    go->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
    return label;
}

uikit::UISpriteAtlas* UIFactory::SharedAtlasOf(const std::string& spriteName) {
    for (uikit::UISpriteAtlas* a : {UIAssets::GetAtlasA(), UIAssets::GetAtlasB(), UIAssets::GetAtlasC()})
        if (a != nullptr && a->GetSprite(spriteName)) return a;
    return nullptr;
}

engine::Handle<uikit::UIAtlasSprite> UIFactory::CreateButton(engine::GameObject* parent, const std::string& spriteName,
                                                             float x, float y,
                                                             uikit::UIObjectEventHandler::Callback onClick,
                                                             uikit::UISpriteAtlas* atlas) {
    spriteMissing = false;
    std::string name = spriteName;
    if (atlas == nullptr) atlas = SharedAtlasOf(spriteName);
    // A given atlas without the sprite takes the missing-sprite path too
    // rather than failing on the absent record.
    uikit::SpriteRecordRef record = atlas != nullptr ? atlas->GetSprite(spriteName) : nullptr;
    if (record == nullptr) {
        engine::Debug::Log(std::string(kMissingSpriteMessage) + spriteName);
        name = kMissingSpriteName;
        atlas = UIAssets::GetAtlasA();
        spriteMissing = true;
        record = atlas != nullptr ? atlas->GetSprite(name) : nullptr;
    }
    engine::Handle<engine::GameObject> go = AddChildAt(parent, x, y, 0);
    engine::Handle<uikit::UIAtlasSprite> sprite = go->AddComponent<uikit::UIAtlasSprite>();
    if (record != nullptr && record->HasBorder()) sprite->SetSpriteType(uikit::UISpriteType::Sliced);
    sprite->SetDepth(0);
    go->SetName(name);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
    if (spriteMissing) sprite->SetAlpha(0.2f);
    if (onClick) {
        uikit::UIEventRelay::Get(go.get())->onClick = std::move(onClick);
        engine::Handle<engine::BoxCollider> box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(engine::Vector3(float(sprite->GetWidth()), float(sprite->GetHeight()), 0));
        sprite->autoResizeBoxCollider = true;
    }
    return sprite;
}

engine::Handle<GameSprite> UIFactory::CreateSprite(engine::GameObject* parent, const std::string& spriteName, float x,
                                                   float y, float z, int width, int height) {
    engine::Handle<GameSprite> sprite = AddChildComponent<GameSprite>(parent, x, y, z);
    sprite->gameObject()->SetName(kDefaultChildName);
    sprite->SetSize(width, height);
    sprite->SetSpriteNameAndLoad(spriteName);
    sprite->SetLocalPosition(x, y, 0);
    if (width == 1 && height == 1) sprite->MakePixelPerfect();
    return sprite;
}

engine::Handle<SpriteButton> UIFactory::CreateWidget(engine::GameObject* parent, const std::string& text, int x, int y,
                                                     int width, int height, int fontSize) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(kWidgetName);
    if (parent != nullptr) {
        go->SetLayer(parent->layer());
        go->transform()->SetParent(parent->transform(), false);
    }
    engine::Handle<SpriteButton> button = go->AddComponent<SpriteButton>();
    button->SetText(text);
    button->SetSize(width, height);
    button->SetPosition(x, y, -10);
    button->SetFontSize(fontSize);
    return button;
}

engine::Handle<FillBar> UIFactory::CreateFillBar(engine::GameObject* parent, const std::string& spriteName, int x,
                                                 int y, int width, int height, float z) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(kDefaultChildName);
    if (parent != nullptr) {
        go->SetLayer(parent->layer());
        go->transform()->SetParent(parent->transform(), false);
    }
    engine::Handle<FillBar> bar = go->AddComponent<FillBar>();
    bar->SetSize(width, height);
    bar->SetSpriteName(spriteName);
    bar->SetPosition(float(x), float(y), z);
    return bar;
}

engine::Handle<ScalableView> UIFactory::CreateScaledChild(engine::GameObject* parent, const std::string& assetPath,
                                                          float x, float y, float z,
                                                          engine::Callback<void()> onLoaded) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create();
    if (parent != nullptr) {
        go->SetLayer(parent->layer());
        go->transform()->SetParent(parent->transform(), false);
    }
    engine::Handle<ScalableView> view = go->AddComponent<ScalableView>();
    view->onLoaded = std::move(onLoaded);
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    view->SetAssetPath(assetPath);
    view->SetLocalPosition(x, y, z);
    return view;
}

engine::Handle<SwitchView> UIFactory::CreateSwitchView(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height) {
    engine::Handle<SwitchView> view = AddChildComponent<SwitchView>(parent, 0, 0, 0);
    view->SetText(text);
    view->SetSize(width, height);
    view->SetPosition(x, y, 0, -2);
    return view;
}

engine::Handle<TabBar> UIFactory::CreateTabBar(engine::GameObject* parent) {
    return AddChildComponent<TabBar>(parent, 0, 0, 0);
}

engine::Handle<ItemListView> UIFactory::CreateScrollList(engine::GameObject* parent, int x, int y) {
    engine::Handle<ItemListView> list = AddChildComponent<ItemListView>(parent, 0, 0, 0);
    list->gameObject()->SetName(kScrollListName);
    list->SetCellType<ListItemView>();
    list->SetPosition(x, y, 0);
    return list;
}

engine::Handle<ButtonView> UIFactory::CreateButtonView(engine::GameObject* parent, const std::string& text, int x,
                                                       int y, int width, int height) {
    engine::Handle<ButtonView> button = AddChildComponent<ButtonView>(parent, 0, 0, 0);
    button->SetSize(width, height);
    button->SetText(text);
    button->SetPosition(float(x), float(y), 0);
    return button;
}

engine::Handle<SideTabBar> UIFactory::CreateSideTabBar(engine::GameObject* parent) {
    return AddChildComponent<SideTabBar>(parent, 0, 0, 0);
}

}  // namespace ui
