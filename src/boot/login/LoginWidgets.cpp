#include "boot/login/LoginWidgets.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/Download.h"
#include "engine/render/Texture.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "uikit/panel/UITextureQuad.h"

namespace boot {

void ShowScreenBlocker(engine::GameObject* owner) {
    if (auto* blocker = engine::Service<IScreenBlocker>::Get())
        blocker->Show(owner);
    else
        engine::Debug::Log("screen blocker: shown");
}

void HideScreenBlocker() {
    if (auto* blocker = engine::Service<IScreenBlocker>::Get())
        blocker->Hide();
    else
        engine::Debug::Log("screen blocker: hidden");
}

framework::JsonValue ParseNetworkJson(std::string_view text, std::string_view what) {
    if (text.size() > kMaxNetworkText) {
        engine::Debug::Log(std::string(what) + ": " + std::to_string(text.size()) + " bytes is too long a text");
        return {};
    }
    try {
        return framework::Json::Deserialize(text);
    } catch (const framework::JsonError& e) {
        engine::Debug::Log(std::string(what) + ": not a JSON text (" + e.what() + ")");
        return {};
    }
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string> args) {
    std::string out(pattern);
    int index = 1;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark, at + arg.size()))
            out.replace(at, mark.size(), arg);
    }
    return out;
}

std::string TextById(int32_t id, std::string_view fallback) {
    std::string text = framework::TextTable::Loaded() ? framework::TextTable::GetTextById(id) : std::string();
    if (text.empty() || text == std::to_string(id)) return std::string(fallback);
    return text;
}

// ---------------------------------------------------------------- TextureView

engine::Handle<TextureView> TextureView::Create(engine::GameObject* parent, const std::string& textureName, int x,
                                                int y, int width, int height, TextureViewCallback onLoaded) {
    auto go = engine::GameObject::Create("TextureView");
    if (parent) {
        go->transform()->SetParent(parent->transform(), false);
        go->SetLayer(parent->layer());
    }
    go->transform()->SetLocalPosition(engine::Vector3(float(x), float(y), 0));
    auto view = go->AddComponent<TextureView>();
    view->onLoaded = std::move(onLoaded);
    view->SetSize(width, height);
    view->SetTextureName(textureName);
    return view;
}

void TextureView::Awake() {
    element_ = gameObject()->AddComponent<uikit::UITextureQuad>();
    element_->SetDepth(depth_);
    element_->SetEnabled(false);  // nothing to draw until a picture arrives
}

void TextureView::SetTextureName(const std::optional<std::string>& name) {
    if (!name || *name == textureName_) return;
    textureName_ = *name;
    Load(textureName_);
}

void TextureView::SetDepth(int32_t depth) {
    depth_ = depth;
    if (element_) element_->SetDepth(depth);
}

void TextureView::SetSize(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    sizeChanged_ = true;
}

void TextureView::Update() {
    if (!sizeChanged_ || !element_) return;
    sizeChanged_ = false;
    element_->SetDimensions(width_, height_);
}

void TextureView::Load(const std::string& name) {
    ++loads_;
    framework::ResourceLoader::Instance().Load(framework::LoadKind::Texture, name,
                                               framework::LoadCallback(this, &TextureView::OnLoaded), {}, false,
                                               framework::LoadStatusCallback(this, &TextureView::OnFailed));
}

void TextureView::OnLoaded(framework::LoadParam& result) {
    if (result.path != textureName_) return;  // an older picture
    if (element_ && result.texture) {
        element_->SetMainTexture(result.texture.get());
        element_->SetEnabled(true);
        if (width_ == 0 && height_ == 0) element_->MakePixelPerfect();
    }
    Finish();
}

void TextureView::OnFailed(framework::LoadRequest&) {
    engine::Debug::Log("texture view: no picture " + engine::Download::RedactUrl(textureName_));
    Finish();
}

void TextureView::Finish() {
    if (sizeChanged_ && element_) {
        sizeChanged_ = false;
        element_->SetDimensions(width_, height_);
    }
    if (onLoaded) onLoaded();
}

// ---------------------------------------------------------------- ListItemView

void ListItemView::SetData(engine::Value data) {
    data_ = std::move(data);
    dirty_ = true;
}

void ListItemView::Update() {
    if (!dirty_) return;
    dirty_ = false;
    Refresh(data_);
}

}  // namespace boot
