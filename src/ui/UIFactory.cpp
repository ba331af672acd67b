#include "ui/UIFactory.h"

#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"

namespace ui {

namespace {

engine::Handle<uikit::UIFont>& SharedFont() {
    static engine::Handle<uikit::UIFont> font;
    return font;
}

}  // namespace

void UIFactory::SetSharedFont(uikit::UIFont* font) { SharedFont() = font; }
uikit::UIFont* UIFactory::sharedFont() { return SharedFont().get(); }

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
    if (uikit::UIFont* font = sharedFont())
        label->SetBitmapFont(font);
    else
        label->SetTrueTypeFont(engine::Font::GetDefault().get());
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

}  // namespace ui
