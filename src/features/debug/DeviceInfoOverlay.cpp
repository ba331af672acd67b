#include "features/debug/DeviceInfoOverlay.h"

#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "framework/connection/DeviceInfo.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
std::string OrUnknown(const std::optional<std::string>& value) { return value ? *value : "-"; }
}  // namespace

void DeviceInfoOverlay::RegisterType() {
    engine::Class<DeviceInfoOverlay>("DeviceInfoOverlay").Base<engine::MonoBehaviour>();
}

DeviceInfoOverlay* DeviceInfoOverlay::Instance() {
    if (instance) return instance.get();
    engine::GameObject* parent = ui::GameObjectUtil::FindCached1();
    if (!parent) return nullptr;
    engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(parent, -345, 322, 0);
    go->SetName(kObjectName);
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    instance = go->AddComponent<DeviceInfoOverlay>();
    instance->panel = go->AddComponent<uikit::UIRenderPanel>();
    instance->label = ui::UIFactory::CreateLabelB(go.get(), "", 0, 0, 360, 120, kFontSize);
    return instance.get();
}

std::string DeviceInfoOverlay::Text() {
    using framework::DeviceInfo;
    return "model: " + OrUnknown(DeviceInfo::DeviceModel()) + "\nsystem: " + OrUnknown(DeviceInfo::SystemVersion()) +
           "\nmemory: " + std::to_string(DeviceInfo::FreeMemoryMB()) + " / " +
           std::to_string(DeviceInfo::SystemMemoryMB()) + " MB\nnetwork: " + OrUnknown(DeviceInfo::NetworkState());
}

void DeviceInfoOverlay::Show() {
    gameObject()->SetActive(true);
    if (panel) panel->SetDepth(kDepth);
    if (label) label->SetText(Text());
    shown = true;
}

}  // namespace features
