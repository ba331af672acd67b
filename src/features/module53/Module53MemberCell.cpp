// The cell of Module53's member list: a member row that a tap selects, or a
// placeholder for a locked or an empty place.
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "features/windows/WindowWidgets.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1030.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// Writes the local position again after creation, so that x, y and z count from the parent.
engine::Handle<ui::GameSprite> Sprite(engine::GameObject* parent, const std::string& name, float x, float y, float z,
                                      int w, int h, int depth) {
    auto s = UIFactory::CreateSprite(parent, name, x, y, z, w, h);
    s->transform()->SetLocalPosition(Vector3(x, y, z));
    s->SetDepth(depth);
    return s;
}

// Depth 2 puts the text above the row's background at 0 and its frame at 1.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const char* name, float x, float y, float z) {
    auto l = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    l->SetDepth(2);
    l->gameObject()->SetName(name);
    l->transform()->SetLocalPosition(Vector3(x, y, z));
    return l;
}

// A sprite name that makes the setter throw costs a warning in the log; the rest of the row is
// still filled in.
void SetSprite(const engine::Handle<ui::GameSprite>& sprite, const std::string& name) {
    if (!sprite) return;
    try {
        sprite->SetSpriteName(name);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module53: member cell: ") + e.what());
    }
}

}  // namespace

// The icon handle doubles as the sign that the parts exist; Build and Apply test it as well.
void Module53MemberCell::OnBuild() {
    if (!icon) Build();
}

// Creates the row's parts once and then shows a row that arrived too early. The sprites stack by
// depth: background 0, frame 1, badge 2, icon 3, markers 4.
void Module53MemberCell::Build() {
    unlockTable = ui::ConfigPath::GetNode(ConfigCache::Table5(), n::kModule53SlotTablePath);
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module53MemberCell::OnClick);
    ListCell::Build();
    if (!icon) {
        engine::GameObject* go = gameObject();
        frame = SizedSprite(go, n::kModule53MemberFrameSprite, 93, -10, 240, 104, 1);
        frame->gameObject()->SetActive(false);
        icon = Sprite(go, "", 24, -9, -1, 70, 70, 3);
        markerA = SizedSprite(go, n::kModule53MemberMarkerA, 175, 15, 50, 54, 4);
        markerB = SizedSprite(go, n::kModule53MemberMarkerB, 175, 15, 50, 54, 4);
        ShowPart(markerA, false);
        ShowPart(markerB, false);
        nameLabel = Label(go, n::kModule53MemberNameLabel, 70, -12, 0);
        levelLabel = Label(go, n::kModule53MemberLevelLabel, 70, -35, -1);
        hintLabel = Label(go, n::kModule53MemberHintLabel, 70, -20, -1);
        hintLabel->SetText(TextTable::GetText(n::kModule53TextMemberHint));
        background = SizedSprite(go, n::kModule53TabSprite, 93, -10, 230, 95, 0);
        background->gameObject()->SetName(n::kModule53MemberBackground);
        badge = SizedSprite(go, n::kModule53MemberBadge, 25, -10, 76, 76, 2);
        badge->gameObject()->SetName(n::kModule53MemberBadge);
        // The tap area has the size of the background sprite, 230 by 95, and lies slightly in
        // front of it.
        if (collider) {
            collider->SetSize(Vector3(230, 95, 0));
            collider->SetCenter(Vector3(90, -10, -1.3f));
        }
    }
    // Apply left this flag when data came before the parts did. It is cleared first, and by now
    // the icon exists, so Apply goes through.
    if (pending) {
        pending = false;
        Apply();
    }
}

// Data of another type, or an empty row, leaves the cell showing what it had.
void Module53MemberCell::HookB(const engine::Value& data) {
    const auto* r = data.TryAs<Module53Row>();
    if (!r || !*r) return;
    row = *r;
    Apply();
}

// Fills the parts from the row, or puts the work off until Build has made them.
void Module53MemberCell::Apply() {
    if (!icon) {
        pending = true;
        return;
    }
    // An earlier empty place may have hidden the icon, so it is switched on before the kind of row
    // is looked at.
    icon->gameObject()->SetActive(true);
    // The icon takes no taps: a collider on it goes.
    if (auto collider = icon->gameObject()->GetComponent<engine::Collider>()) {
        collider->SetTrigger(false);
        engine::Object::Destroy(collider.get());
    }
    // Template ids 1 and 2 mark a locked and an empty place, for which rowId carries the place's
    // number; other ids are members.
    if (row->templateId == 1 || row->templateId == 2)
        ShowPlaceholder(row->templateId, row->rowId);
    else
        ShowMember();
}

// An empty place, kind 2, blanks the texts and hides icon, frame and markers. A locked one shows
// the lock and the level that opens it.
void Module53MemberCell::ShowPlaceholder(int32_t kind, int64_t value) {
    levelLabel->SetText("");
    nameLabel->SetText("");
    if (kind == 2) {
        ShowPart(markerA, false);
        ShowPart(markerB, false);
        ShowPart(icon, false);
        ShowPart(frame, false);
        hintLabel->SetText("");
        return;
    }
    // The place unlocks with the step whose slot count is its number; one
    // between two steps with the next one up.
    const framework::JsonValue* steps = ui::ConfigPath::GetNode(ConfigCache::Table5(), n::kModule53SlotStepsPath);
    const int32_t count = steps && steps->IsArray()    ? int32_t(steps->AsArray().size())
                          : steps && steps->IsObject() ? int32_t(steps->AsObject().size())
                                                       : 0;
    auto unlockLevel = [&](int32_t i) {
        return ui::ConfigPath::GetInt(unlockTable, n::kModule53SlotLevelKey + std::to_string(i));
    };
    // Goes from the last step down to the first count not above the place's number, which relies
    // on counts rising with the index. With counts 2, 4 and 6, place 4 matches step 1 itself,
    // while place 5 stops at step 1 and takes step 2.
    for (int32_t i = count - 1; i >= 0; --i) {
        const int64_t t = ui::ConfigPath::GetInt(unlockTable, n::kModule53SlotCountKey + std::to_string(i));
        if (t > value) continue;
        const int32_t step = t == value ? i : i + 1;
        if (step >= count) break;  // past the last step: no level unlocks it
        hintLabel->SetText(std::string(n::kModule53LockPrefix) + std::to_string(unlockLevel(step)) +
                           TextTable::GetText(n::kModule53TextUnlockHint));
        break;
    }
    // The lock is a sprite of the shared atlas.
    icon->uikit::UIAtlasSprite::SetSpriteName(n::kModule53LockSprite);
    iconPath = n::kModule53LockSprite;
    // ShowMember sets 64 by 64, so a cell that changes between the two kinds needs its size
    // written each time.
    icon->SetDimensions(50, 51);
}

// Writes both the shown and the hidden state of markers and frame, because the cell may have held
// another row before.
void Module53MemberCell::ShowMember() {
    hintLabel->SetText("");
    iconPath = Module53MemberIcon(row->templateId);
    SetSprite(icon, iconPath);
    icon->SetDimensions(64, 64);
    levelLabel->SetText(TextTable::GetText(n::kModule53TextUpgradeLevel) + std::to_string(row->score));
    ShowPart(markerA, row->preferred == 1);
    ShowPart(markerB, row->value8 == 1);
    // A one-time request: the first member row shown clears the flag and then sends the refresh,
    // so that rows filled during or after the send do not repeat it.
    if (Module53Data::currentChosen) {
        Module53Data::currentChosen = false;
        framework::Send(framework::AppFacade::Instance(), Module53Notes::ViewRefreshA);
    }
    if (row->rowId == Module53Data::currentId) {
        // Remembers the frame of the selected row, so that OnClick can hide it when another row is
        // tapped.
        Module53Data::selectionFrame = frame ? engine::Handle<engine::GameObject>(frame->gameObject()) : nullptr;
        ShowPart(frame, true);
    } else {
        ShowPart(frame, false);
    }
    // The list's names come from the server and may carry their own colour
    // codes, which the label renders inside the tier's colour.
    const std::string& name = row->name;
    const int32_t tier = Module53GradeOf(row->value7);
    // A negative tier has no colour, so the name is shown without prefix and closing code.
    nameLabel->SetText(tier >= 0 ? Module53GradePrefix(tier) + name + n::kModule53ColourEnd : name);
}

// Placeholders have template ids below 10 and ignore the tap.
void Module53MemberCell::OnClick(engine::GameObject*) {
    if (!row || row->templateId < 10) return;
    // The old frame is hidden before the new one is shown. In the other order, tapping the
    // selected row again would hide its own frame.
    if (auto* previous = Module53Data::selectionFrame.get()) previous->SetActive(false);
    Module53PairPage::listMode = true;
    Module53Data::currentId = row->rowId;
    Module53Data::selectedKind =
        ui::ConfigPath::GetInt(ConfigCache::Table5(), std::to_string(row->templateId) + n::kModule53KindValueSuffix);
    Module53Data::selectionFrame = frame ? engine::Handle<engine::GameObject>(frame->gameObject()) : nullptr;
    ShowPart(frame, true);
    // Sent last, so that its receivers find the new id, kind and frame already in Module53Data.
    framework::Send(framework::AppFacade::Instance(), Module53Notes::ViewRefreshA);
}

// Gives up the shared selection frame if it belongs to this cell; the frame of another selected
// row stays. With the icon handle emptied, a later Apply would just mark the row as pending.
void Module53MemberCell::OnDestroy() {
    if (Module53Data::selectionFrame && frame && Module53Data::selectionFrame.get() == frame->gameObject())
        Module53Data::selectionFrame = {};
    if (icon) icon->DestroySprite();
    icon = {};
    for (auto* s : {&frame, &markerA, &badge, &markerB})
        if (*s) (*s)->SetSpriteName("");
    badge = {};
}

}  // namespace features
