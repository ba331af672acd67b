/*
 * Wraps services, text tables and the UI factory for the login screens, so that a missing service,
 * a bad network text or an unloaded table ends in a log line, a null value or a fallback instead
 * of an error. The functions keep no state of their own and don't call one another.
 */
#include "boot/login/LoginWidgets.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "uikit/UITools.h"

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
    // The size test comes before the parser sees the text; the limit is 4 << 20 = 4194304 bytes,
    // and a text of just that length is still parsed.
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
    // The pattern takes index 0, so the first argument lands at index 1 and matches "{1}":
    // "{1}/{2}" with "3" and "5" gives "3/5".
    std::vector<std::optional<std::string>> parts{std::string(pattern)};
    parts.insert(parts.end(), args.begin(), args.end());
    return framework::TextTable::Format(parts);
}

std::string TextById(int32_t id, std::string_view fallback) {
    std::string text = framework::TextTable::Loaded() ? framework::TextTable::GetTextById(id) : std::string();
    // A text equal to the id's own digits counts as not found: id 42 answered with "42" gives the
    // fallback, as an empty text does.
    if (text.empty() || text == std::to_string(id)) return std::string(fallback);
    return text;
}

engine::Handle<ui::ScalableView> CreateEffect(engine::GameObject* parent, const std::string& name,
                                              const std::string& folder, float x, float y, float z) {
    auto view = ui::UIFactory::CreateScaledChild(parent, framework::AssetPaths::BundlePath(name, folder), x, y, z);
    auto onLayer = [](ui::ScalableView* v) {
        if (v && v->modelInstance) uikit::UITools::SetLayer(v->modelInstance.get(), v->gameObject()->layer());
    };
    onLayer(view.get());  // a bundle already loaded is in place at once
    engine::Handle<ui::ScalableView> self = view;
    // A bundle that loads later has no model instance during the call above, so the layer is set
    // again once loading ends.
    view->onLoaded = engine::Callback<void()>([self, onLayer] { onLayer(self.get()); });
    return view;
}

engine::Handle<ui::TextureView> CreateTextureView(engine::GameObject* parent, const std::string& textureName, int x,
                                                  int y, float z, int width, int height) {
    auto view = ui::UIFactory::AddChildComponent<ui::TextureView>(parent, 0, 0, 0);
    view->gameObject()->SetName(ui::UIFactory::kDefaultChildName);
    view->SetSize(width, height);
    view->SetTextureName(textureName);
    view->SetPosition(float(x), float(y), z);
    return view;
}

}  // namespace boot
