/*
 * Builds the stat popup in two stages. Show turns a record and the set-level table into texts and
 * a width without touching a label; Start then adds the panel and the tap collider and calls
 * Layout, which makes the labels and stacks them by their printed heights. The stages share the
 * text fields, width and cursorY, so Show has to run on a new popup before its Start does. Close
 * destroys the object and frees the instance slot for the next popup.
 */
#include "features/items/StatTipPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/StatKeys.h"
#include "features/names/FeatureNames.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

using framework::TextTable;

std::string Text(const char* key) { return TextTable::GetText(key); }

// Whether a configured stat value counts (non-zero), and its text.
bool Counts(const framework::JsonValue& v) {
    // Among strings just the empty text and the exact text "0" count as zero, so "0.0" would still
    // be printed. Null, lists and objects fall through to false.
    if (v.IsInt()) return v.AsInt() != 0;
    if (v.IsDouble()) return v.AsDouble() != 0;
    if (v.IsBool()) return v.AsBool();
    if (const std::string* s = v.TryString()) return !s->empty() && *s != "0";
    return false;
}

// The height is cut to whole units, 43.7 becoming 43, which keeps cursorY an integer. A missing
// label takes no room.
int32_t Printed(const engine::Handle<uikit::UILabel>& label) { return label ? int32_t(label->GetPrintedSize().y) : 0; }

}  // namespace

void StatTipPopup::RegisterType() { engine::Class<StatTipPopup>("StatTipPopup"); }

StatTipPopup* StatTipPopup::Instance() {
    // Close empties this handle, so the first call after it builds a fresh object. Without a
    // cached root the new object gets no parent and keeps its default layer.
    if (instance) return instance.get();
    engine::GameObject* root = ui::GameObjectUtil::FindCached5();
    auto go = engine::GameObject::Create(names::kStatTipObjectName);
    if (root) {
        go->SetLayer(root->layer());
        go->transform()->SetParent(root->transform(), false);
    }
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    instance = go->AddComponent<StatTipPopup>();
    return instance.get();
}

bool StatTipPopup::AppendStats(std::string& to, int32_t level) {
    // Levels are keyed by their decimal text: level 3 is looked up as "3". A missing step on the
    // way gives null and ends at the warning; a stats object that is present but empty still
    // returns true and adds nothing.
    const framework::JsonValue* entry = levelTable ? levelTable->Find(std::to_string(level)) : nullptr;
    const framework::JsonValue* stats = entry ? entry->Find(names::kStatTipStatsKey) : nullptr;
    const framework::JsonObject* object = stats ? stats->TryObject() : nullptr;
    if (!object) {
        engine::Debug::LogWarning("stat tip: level " + std::to_string(level) + " has no stats");
        return false;
    }
    for (const auto& [key, value] : *object) {
        if (!Counts(value)) continue;
        to += StatKeys::NameOf(key) + Text(names::kStatTipTextColon) + names::kStatTipValueOpen + value.ToText() +
              names::kStatTipValueClose;
    }
    return true;
}

void StatTipPopup::Show(const StatTipRecord& record) {
    // The appends below add to whatever these strings hold, so they start empty. width stays 0 on
    // each early return and becomes kWidth only once the texts are complete.
    bodyText.clear();
    nextText.clear();
    headerText.clear();
    footerText.clear();
    cursorY = kStartCursor;
    width = 0;
    if (record.blocked != 0) return;
    const framework::JsonValue* table = Module62Data::GetTable();
    const framework::JsonValue* levels = table ? ui::ConfigPath::GetNode(table, names::kSetLevelsKey) : nullptr;
    // This points into the table Module62Data keeps and owns nothing. Anything but an object
    // becomes null, which AppendStats reports as a missing level.
    levelTable = levels && levels->IsObject() ? levels : nullptr;
    auto* host = engine::Service<IStatTipHost>::Find();
    const bool shortForm = host && host->EquipStoreMode() == 1;
    footerText += names::kStatTipPrefixA;
    const char* separator = shortForm ? names::kStatTipPrefixB : names::kStatTipPrefixA;
    bodyText += separator;
    headerText += separator;
    titleText = Text(names::kStatTipTextTitle);
    // A level the table lacks ends the composition (what is composed stays).
    if (!AppendStats(bodyText, record.levelId)) return;
    const std::string level = Text(names::kStatTipTextLevel);
    const std::string maxText = TextTable::GetTextById(kMaxLevelTextId);
    if (shortForm)
        headerText += level + std::to_string(record.levelId) + names::kStatTipJoiner + maxText + names::kStatTipCloseC;
    else
        headerText += level + std::to_string(record.levelId) + names::kStatTipJoiner + std::to_string(record.amountA) +
                      names::kStatTipCloseD;
    bodyText += names::kStatTipLineEnd;
    // On the last level nextText stays empty, and Layout reads that emptiness to shorten the
    // frame.
    if (record.nextLevelId == 0) {
        footerText += Text(names::kStatTipTextMax) + names::kStatTipMaxJoiner + maxText + names::kStatTipCloseC;
        width = kWidth;
        return;
    }
    footerText += Text(names::kStatTipTextNext) + names::kStatTipJoiner + std::to_string(record.amountB) +
                  names::kStatTipNextJoiner + level + std::to_string(record.nextLevelId) + names::kStatTipLineEnd;
    nextText += names::kStatTipPrefixA;
    if (!AppendStats(nextText, record.nextLevelId)) return;
    nextText += names::kStatTipLineEnd;
    width = kWidth;
}

void StatTipPopup::Start() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(ui::WindowManager::NextDepth());
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = 3400;
    auto collider = gameObject()->AddComponent<engine::BoxCollider>();
    // Centred at x 200, the collider spans x from -800 to 1200 and y from -500 to 500, far beyond
    // the 310 wide frame, so a tap beside the frame also reaches Close.
    collider->SetSize(engine::Vector3(2000, 1000, 0));
    collider->SetCenter(engine::Vector3(200, 0, 0));
    uikit::UIEventRelay::Get(gameObject())->onClick = uikit::UIObjectEventHandler::Callback(this, &StatTipPopup::Close);
    Layout();
}

void StatTipPopup::Layout() {
    engine::GameObject* go = gameObject();
    // Each label is placed after its pivot is set: a pivot change keeps the
    // label's rectangle where it is, so the position names the new pivot's
    // point only when it comes last.
    auto make = [&](engine::Handle<uikit::UILabel>& label, const std::string& text) {
        if (!label) label = ui::UIFactory::CreateLabel(go, text, 0, 0, 100, 30, 20);
        label->SetText(text);
    };
    auto place = [](engine::Handle<uikit::UILabel>& label, float x, float y) {
        label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    };
    make(titleLabel, titleText);
    titleLabel->SetAlignment(uikit::UITextAlignment::Center);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    place(titleLabel, float(width / 2), -17);
    make(headerLabel, headerText);
    headerLabel->SetEffectStyle(0);
    place(headerLabel, 21, -60);
    auto stats = [&](engine::Handle<uikit::UILabel>& label, const std::string& text) {
        make(label, text);
        label->SetFontSize(fontSize);
        label->SetPivot(uikit::UIElementPivot::TopLeft);
        label->SetOverflowMethod(3);
        label->SetSpacingY(lineSpacing);
        label->SetEffectStyle(0);
        label->SetDimensions(250, 18);
        place(label, 25, float(cursorY));
    };
    stats(bodyLabel, bodyText);
    // Measured after font size, spacing and dimensions are set, since these change the printed
    // height. y falls downwards: from -90, a body 60 high moves the cursor to -150.
    cursorY -= Printed(bodyLabel);
    make(footerLabel, footerText);
    footerLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    footerLabel->SetEffectStyle(0);
    footerLabel->SetSpacingY(lineSpacing);
    // The footer sits 10 above the cursor, but the cursor then drops by its full height, which
    // leaves a gap of 10 before the next level's stats.
    place(footerLabel, 21, float(cursorY + 10));
    cursorY -= Printed(footerLabel);
    stats(nextLabel, nextText);
    if (nextText.empty()) cursorY += kNoNextShrink;
    if (!background) {
        background = ui::UIFactory::CreateButton(go, names::kStatTipFrameSprite, 0, 0);
        background->gameObject()->SetName(names::kStatTipFrameName);
    }
    background->SetPivot(uikit::UIElementPivot::TopLeft);
    background->SetDepth(0);
    background->transform()->SetLocalPosition(engine::Vector3(0, 0, 1));
    // The frame reaches 80 below the next level's first line; a longer next
    // level takes the frame down with it, to a margin under its last line.
    const int32_t nextBottom = std::abs(cursorY) + (nextText.empty() ? 0 : Printed(nextLabel) + kBottomMargin);
    // With the cursor at -175 and next stats 70 high, the heights compared are 255 and 175 + 70 +
    // 20 = 265, so 265 wins. Without next stats the cursor is first raised to -145 and the frame
    // is 225 high.
    background->SetDimensions(width, std::max(std::abs(cursorY) + 80, nextBottom));
    // The body label starts at -90, so the popup is raised by 90 and the body's top edge stays at
    // the parent's height however long the texts are.
    transform()->SetLocalPosition(engine::Vector3(-360, std::fabs(bodyLabel->transform()->localPosition().y), -450));
}

void StatTipPopup::Close(engine::GameObject*) {
    if (background) engine::Object::Destroy(background->gameObject());
    background = nullptr;
    for (auto* label : {&titleLabel, &bodyLabel}) {
        if (*label) (*label)->SetText("");
        *label = nullptr;
    }
    // Checked so that closing a popup which is no longer the current one leaves the current handle
    // alone.
    if (instance.get() == this) instance = nullptr;
    engine::Object::Destroy(gameObject());
}

}  // namespace features
