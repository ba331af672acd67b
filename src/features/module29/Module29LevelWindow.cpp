/*
 * Builds a window with a fixed set of rows and fills it from a level-keyed JSON table. Open stores
 * the level and shows the window; OnBuilt then creates the sprites and labels and writes the
 * table's texts into them. Build and Fill share the caption and value label lists, matched by row
 * index, so Build has to run first. The bundle sprites are also kept in a list, which Fill
 * searches by name and Close destroys.
 */
#include "features/module29/Module29LevelWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "features/module29/Module29Names.h"
#include "features/module29/Module29State.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using ui::UIFactory;

std::string Id(int32_t id) { return framework::TextTable::GetTextById(id); }

// The row background's size (the skin's row sprite is stretched to it).

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int w,
                                            int h, int depth) {
    // The size is applied only when both w and h are positive; otherwise the sprite keeps the size
    // the factory gave it.
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    if (w > 0 && h > 0) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

engine::Handle<uikit::UILabel> LevelWindowLabel(engine::GameObject* parent, const std::string& text, int x, int y,
                                                const std::string& name) {
    auto l = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    l->gameObject()->SetName(name);
    l->SetEffectStyle(0);
    // Above the row backgrounds of the same depth 2: the kit orders equal
    // depths by batch, not by creation.
    l->SetDepth(3);
    return l;
}

// The list's value i as text; "" when there is none.
std::string ValueText(const framework::JsonValue* list, size_t i) {
    // A null list, a non-array node and an index past the end all count as no value, so callers
    // can pass a failed lookup straight in.
    if (!list || !list->IsArray() || i >= list->AsArray().size()) return "";
    const framework::JsonValue& v = list->AsArray()[i];
    if (v.IsString()) return v.AsString();
    if (v.IsInt()) return std::to_string(v.AsInt());
    // The cast drops the fraction, so 12.9 shows as "12".
    if (v.IsDouble()) return std::to_string(int64_t(v.AsDouble()));
    return "";
}

}  // namespace

Module29LevelWindow* Module29LevelWindow::Instance() {
    if (!TheInstance) {
        auto go = engine::GameObject::Create(n::kModule29LevelWindowName);
        TheInstance = go->AddComponent<Module29LevelWindow>();
    }
    return TheInstance.get();
}

void Module29LevelWindow::Open(int32_t l) {
    // Must be stored before Show, because Fill reads it when OnBuilt runs.
    level = l;
    Show();
}

void Module29LevelWindow::OnBuilt() {
    Build();
    Fill(Module29State::GetTableA());
}

void Module29LevelWindow::Build() {
    Init(422, 457);
    SetBackgroundSprite(n::kModule29LevelPanelSprite);
    engine::GameObject* go = gameObject();
    Sprite(go, n::kModule29LevelPanelSprite, 210, -190, 395, 406, 0);
    objects.push_back(Module29BundleSprite(go, n::kModule29LevelDecorSprite, 212, 30, 1));
    Sprite(go, n::kModule29LevelInnerSprite, 210, -207, 374, 354, 1);
    for (int32_t i = 0; i < kRows; ++i) {
        // Rows are 45 apart going down: row 0 sits at -49 and row 7 at -364.
        const int y = -49 - 45 * i;
        auto row = Module29BundleSprite(go, n::kModule29LevelRowSprite, 226, float(y), 2);
        row->gameObject()->SetName(n::kModule29LevelRowName);
        objects.push_back(row);
        captions.push_back(LevelWindowLabel(go, Id(110714 + i), i == 7 ? 35 : 67, y,
                                            n::kModule29LevelCaptionPrefix + std::to_string(i)));
        auto value = LevelWindowLabel(go, "", 284, y, n::kModule29LevelValuePrefix + std::to_string(i));
        value->SetColor(0, 0, 0, 1);
        values.push_back(value);
        // Separators lie between neighbouring rows, so the last row has none; the one for i = 6 is
        // at about -341.6, between rows at -319 and -364.
        if (i < 7) Sprite(go, n::kModule29LevelLineSprite, 209, -68 - 45.6f * float(i), 350, 3, 2);
    }
    Sprite(go, n::kModule29LevelBandSprite, 210, -10, 392, 33, 1);
    LevelWindowLabel(go, Id(110712), 96, -11, n::kModule29LevelHeaderName);
    nextHeader = LevelWindowLabel(go, Id(110713), 284, -11, n::kModule29LevelNextHeaderName);
}

void Module29LevelWindow::Fill(const framework::JsonValue* table) {
    // Level 0 means no level was chosen: the captions keep their plain text and the value column
    // stays empty.
    if (level == 0) return;
    // The table is keyed by the level as text: level 5 reads "5" for the captions and "6" for the
    // value column.
    const framework::JsonValue* current = ui::ConfigPath::GetNode(table, std::to_string(level));
    const framework::JsonValue* next = nullptr;
    if (level < kTopLevel) {
        next = ui::ConfigPath::GetNode(table, std::to_string(level + 1));
    } else {
        // Rows are picked out by object name because the list also holds the decoration sprite,
        // which stays visible.
        for (auto& o : objects)
            if (o && o->gameObject()->name() == n::kModule29LevelRowName) o->gameObject()->SetActive(false);
        if (nextHeader) nextHeader->gameObject()->SetActive(false);
    }
    for (size_t i = 0; i < captions.size(); ++i) {
        const std::string unit = i == 7 ? n::kModule29LevelUnitSuffix : "";
        // A missing list or value leaves the row's value empty.
        captions[i]->SetText(Id(110714 + int32_t(i)) + ValueText(current, i) + unit);
        // At the top level next is null, so these labels keep the empty text Build gave them.
        if (next && i < values.size()) values[i]->SetText(ValueText(next, i) + unit);
    }
}

void Module29LevelWindow::Close() {
    for (auto& o : objects)
        if (o) o->DestroySprite();
    objects.clear();
    WindowBase::Close();
}

void RegisterModule29LevelWindow() {
    engine::Class<Module29LevelWindow>(n::kModule29LevelWindowName).Base<ui::WindowBase>();
}

}  // namespace features
