#include "features/debug/SceneTreeViewer.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "scene/dev/DeveloperTools.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

void SceneTreeViewer::RegisterType() {
    engine::Class<SceneTreeViewer>("SceneTreeViewer").Base<engine::MonoBehaviour>();
    engine::Class<SceneTreeNode>("SceneTreeNode").Base<engine::MonoBehaviour>();
}

bool SceneTreeViewer::HandleCommand(const std::string& text, engine::GameObject* uiRoot) {
    if (text != kCommand) return false;
    if (!scene::DeveloperSettings::Enabled) {
        engine::Debug::LogWarning(kRefusedLog);
        return true;
    }
    Add(uiRoot);
    return true;
}

void SceneTreeViewer::Add(engine::GameObject* uiRoot) {
    if (uiRoot == nullptr) return;
    auto go = ui::UIFactory::AddChildAt(uiRoot, 0, 0, 0);
    go->SetName(kExcludedName);
    go->AddComponent<SceneTreeViewer>();
}

void SceneTreeViewer::Start() {
    gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(200);
    allObjects = engine::FindObjectsOfType<engine::GameObject>(true);
    root = ui::UIFactory::AddChildAt(gameObject(), -30, -115, 0);
    ui::UIFactory::AddChildAt(root.get(), 0, 0, 0);
    SceneTreeNode::AddRows(root.get(), nullptr);
}

void SceneTreeViewer::Update() {
    if (!dirty || !root) return;
    dirty = false;
    SceneTreeNode::Relayout(root->transform());
}

void SceneTreeNode::AddRows(engine::GameObject* parent, const std::string* name) {
    int32_t k = 1;
    for (const auto& o : SceneTreeViewer::allObjects) {
        if (!o || o->name() == SceneTreeViewer::kExcludedName) continue;
        engine::Transform* p = o->transform()->parent();
        const bool qualifies = name == nullptr ? p == nullptr : (p != nullptr && p->gameObject()->name() == *name);
        if (!qualifies) continue;
        auto row = ui::UIFactory::AddChildAt(parent, 30, float(-20 * k), 0);
        row->AddComponent<SceneTreeNode>()->Init(o.get());
        ++k;
    }
}

void SceneTreeNode::Init(engine::GameObject* t) {
    target = t;
    gameObject()->SetName(t->name());
    icon = ui::UIFactory::CreateButton(gameObject(), kCollapsedSprite, 30, 0,
                                       uikit::UIObjectEventHandler::Callback(this, &SceneTreeNode::OnToggle));
    icon->SetDimensions(25, 15);
    icon->SetColor(0, 0, 0, 1);
    if (t->transform()->childCount() == 0) {
        icon->SetDimensions(1, 1);
        icon->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    label = ui::UIFactory::CreateLabel(icon->gameObject(), t->name(), 15, 0, 100, 30, 20);
    label->SetColor(0, 0, 0, 1);
    auto collider = uikit::UITools::AddBoxCollider(label->gameObject());
    collider->SetSize(engine::Vector3(100, 20, 0));
    collider->SetCenter(engine::Vector3(50, 0, 0));
    uikit::UIEventRelay::Get(label->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &SceneTreeNode::OnNameTap);
}

void SceneTreeNode::OnToggle(engine::GameObject*) {
    if (expanded) {
        expanded = false;
        if (icon) icon->SetSpriteName(kCollapsedSprite);
        ShowChildren(false);
    } else {
        expanded = true;
        if (icon) icon->SetSpriteName(kExpandedSprite);
        if (transform()->childCount() < 2) {
            const std::string name = label ? label->GetText() : gameObject()->name();
            AddRows(gameObject(), &name);
        } else {
            ShowChildren(true);
        }
    }
    SceneTreeViewer::dirty = true;
}

void SceneTreeNode::ShowChildren(bool show) {
    for (int i = 1; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(show);
}

int32_t SceneTreeNode::Height() const {
    if (!expanded) return 20;
    int32_t h = 20;
    for (int i = 1; i < transform()->childCount(); ++i)
        if (auto node = transform()->GetChild(i)->gameObject()->GetComponent<SceneTreeNode>()) h += node->Height();
    return h;
}

void SceneTreeNode::Relayout(engine::Transform* t) {
    int32_t y = 0;
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* c = t->GetChild(i);
        c->SetLocalPosition(engine::Vector3(30, float(-y), 0));
        auto node = c->gameObject()->GetComponent<SceneTreeNode>();
        if (c->childCount() >= 2 && node) {
            y += node->Height();
            Relayout(c);
        } else {
            y += 20;
        }
    }
}

void SceneTreeNode::OnNameTap(engine::GameObject*) {
    if (!target) return;
    auto panel = target->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = target->AddComponent<uikit::UIRenderPanel>();
    panel->SetEnabled(false);
}

}  // namespace features
