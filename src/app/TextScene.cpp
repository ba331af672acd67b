/*
 * Builds one window by hand: a backdrop and a title, then a box that carries the input and, as its
 * child, the label the input is tied to. With no font to draw with, an error is logged and none of
 * this is made. Once the scene is built, the code left to run here is the submit callback, which
 * logs the entered text.
 */
#include "TextScene.h"

#include <memory>

#include "SceneAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace app {
namespace {

using engine::Color;
using engine::Handle;
using engine::Vector3;

// The position is local to the parent, so a label made under the box moves with it. The handle is
// returned for the caller to add an effect, a pivot or a colour.
Handle<uikit::UILabel> TextSceneLabel(engine::GameObject* parent, engine::Font* font, const std::string& text, int size,
                                      int w, int h, float x, float y) {
    Handle<uikit::UILabel> l = uikit::UITools::CreateWidget<uikit::UILabel>(parent);
    l->SetTrueTypeFont(font);
    l->SetFontSize(size);
    l->SetDimensions(w, h);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    l->SetText(text);
    return l;
}

}  // namespace

void BuildTextInputScene() {
    Handle<engine::Font> font = engine::Font::GetDefault();
    if (!font) {
        engine::Debug::LogError("text scene: no font to draw with");
        return;
    }
    Handle<uikit::UISpriteAtlas> atlas = PlainSceneAtlas("Text Atlas");
    Handle<uikit::UIRenderPanel> root = uikit::UITools::CreateUI(false);
    Handle<engine::GameObject> window = uikit::UITools::AddChild(root->gameObject());
    window->SetName("Text Window");
    window->AddComponent<uikit::UIRenderPanel>()->SetDepth(1);

    Handle<uikit::UIAtlasSprite> back = uikit::UITools::AddSprite(window.get(), atlas.get(), "plain");
    back->SetDimensions(600, 260);
    back->SetColor(Color(0.13f, 0.16f, 0.24f, 1));
    Handle<uikit::UILabel> title =
        TextSceneLabel(window.get(), font.get(), "[ffd060]请输入你的名字[-] (your name)", 30, 560, 40, 0, 70);
    title->SetEffectStyle(uikit::UILabel::Effect::Shadow);

    Handle<uikit::UIAtlasSprite> box = uikit::UITools::AddSprite(window.get(), atlas.get(), "plain");
    box->SetDimensions(460, 50);
    box->SetColor(Color(0.26f, 0.29f, 0.38f, 1));
    box->transform()->SetLocalPosition(Vector3(0, -20, 0));
    // Offsets here count from the box's middle. The box is 460 wide, so its left edge is at -230;
    // with the left pivot set below, a label that starts at -220 and is 440 wide keeps 10 units
    // free on either side.
    Handle<uikit::UILabel> field = TextSceneLabel(box->gameObject(), font.get(), "点这里输入", 26, 440, 40, -220, 0);
    field->SetRawPivot(uikit::UIElementPivot::Left);
    field->SetColor(Color(0.6f, 0.6f, 0.65f, 1));
    Handle<uikit::UIInput> input = box->gameObject()->AddComponent<uikit::UIInput>();
    input->label = field;
    input->characterLimit = 24;
    // What was entered, for whoever drives the scene (a person, a script).
    engine::Handle<uikit::UIInput> entered = input;
    // The callback outlives this function, so it holds its own copy of the handle and tests it
    // before reading the value.
    uikit::EventDelegate::Add(&input->onSubmit, engine::Callback<void()>([entered] {
        if (entered) engine::Debug::Log("name field: submitted '" + entered->value + "'");
    }));
    field->gameObject()->SetName("Name Label");
    box->gameObject()->SetName("Name Field");
    uikit::UITools::AddBoxCollider(box->gameObject());
}

}  // namespace app
