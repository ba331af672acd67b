// Module26's category page: the settings table's category icons, five a
// page, and the chosen category's entries.
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module26/Module26Names.h"
#include "features/module26/Module26Panel.h"
#include "features/settings/GameSettings.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/IconCell.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

namespace {

namespace n = names;
using ui::UIFactory;

}  // namespace

// Defined here, where ui::ScrollGrid is a complete type, which the unique_ptr in entryGrid needs
// to delete it.
Module26CategoryPage::Module26CategoryPage() = default;
Module26CategoryPage::~Module26CategoryPage() = default;

// Counts the members of the table's top object; a null table or one of another kind counts as 0.
// ShowPage numbers categories from 1 up to this count, so the table's keys have to run without
// gaps.
int32_t Module26CategoryPage::CategoryCount() const {
    return table && table->IsObject() ? int32_t(table->AsObject().size()) : 0;
}

void Module26CategoryPage::OnInit() {
    table = GameSettings::GetSettingsTable();
    // Rounds up so a part-filled page counts: 11 categories give 2.2 and so 3 pages. It is set
    // before Build because ShowPage reads it for the arrows.
    pageCount = int32_t(std::ceil(double(CategoryCount()) / 5.0));
    icons.clear();
    frames.clear();
    Build();
    transform()->SetLocalPosition(engine::Vector3(0, 15, 0));
}

void Module26CategoryPage::Build() {
    engine::GameObject* go = gameObject();
    // The grid must exist before ShowPage runs below, since ShowEntries drops the rows when there
    // is none.
    if (!entryGrid) {
        entryGrid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule26EntryGridName, 372, -186,
                                                     772, 374);
        entryGrid->SetupCells<Module26EntryCell>(92, 566, 1, 1, -40, 283);
        entryGrid->SetLayout(202, -152, 0);
        entryGrid->SetDepth(depth);
        entryGrid->SetScrollBarVisible(false);
    }
    backdrop = UIFactory::CreateButton(go, n::kModule26BackdropSprite, 577, -336);
    backdrop->SetDimensions(782, 388);
    backdrop->SetDepth(0);
    backdrop->gameObject()->SetName(n::kModule26CategoryBackdropName);
    auto arrow = [&](engine::Handle<ui::IconCell>& a, const char* name, const char* sprite, int x,
                     void (Module26CategoryPage::*click)(engine::GameObject*)) {
        if (a) return;
        a = UIFactory::CreateIconCell(go, name, sprite, sprite, "", x, -123,
                                      uikit::UIObjectEventHandler::Callback(this, click), "", false);
        a->SetDepth(1);
        // Arrows start hidden; ShowPage shows those that the page needs.
        a->gameObject()->SetActive(false);
    };
    arrow(previousArrow, n::kModule26PreviousArrowName, n::kModule26LeftArrowSprite, 240,
          &Module26CategoryPage::PreviousPage);
    arrow(nextArrow, n::kModule26NextArrowName, n::kModule26RightArrowSprite, 750, &Module26CategoryPage::NextPage);
    ShowPage(currentPage, true);
    // ShowPage lists the first category's entries but marks no frame, so the mark is set here.
    if (!frames.empty()) SetFrameSelected(frames[0].get(), true);
    // PresetIndex counts from 0 among the icons on the shown page, so 2 on page 1 picks the icon
    // named "3". Going through OnIconClick replaces both the first category's entries and its
    // mark. A negative or too large index keeps the first category.
    if (PresetIndex >= 0 && PresetIndex < int32_t(icons.size()) && icons[size_t(PresetIndex)])
        OnIconClick(icons[size_t(PresetIndex)]->gameObject());
}

void Module26CategoryPage::ClearIcons() {
    for (auto& icon : icons) {
        if (!icon) continue;
        // The sprite is released while its object still exists.
        icon->ReleaseSprite();
        engine::Object::Destroy(icon->gameObject());
    }
    icons.clear();
    for (auto& frame : frames)
        if (frame) engine::Object::Destroy(frame->gameObject());
    frames.clear();
}

// Pages count from 1: page 2 covers i = 5 to 9, the categories 6 to 10. With 7 categories it stops
// after i = 6. The icons of the page before are destroyed first.
void Module26CategoryPage::ShowPage(int32_t p, bool selectFirst) {
    ClearIcons();
    for (int32_t i = 5 * p - 5; i < 5 * p && i < CategoryCount(); ++i) {
        const std::string number = std::to_string(i + 1);
        const std::string iconName = ui::ConfigPath::GetString(table, number + n::kModule26IconKeySuffix).value_or("");
        const std::string path =
            framework::AssetPaths::BundlePathMapped(n::kModule26IconBundle, iconName, n::kModule26IconBundleFolder);
        auto icon = UIFactory::CreatePictureButtonView(gameObject(), path, (i % 5) * 100 + 340, -100, 70, 70);
        // The name is the category number counted from 1; OnIconClick parses it back, so it must
        // stay a plain number.
        icon->gameObject()->SetName(number);
        icon->SetDepth(2);
        icon->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module26CategoryPage::OnIconClick);
        lastIcon = icon;
        icons.push_back(icon);
        auto frame = UIFactory::CreateButton(icon->gameObject(), n::kModule26FrameSprite, 0, 0);
        frame->SetDimensions(80, 80);
        frame->SetDepth(1);
        // OnIconClick finds the frame under its icon by this name.
        frame->gameObject()->SetName(n::kModule26IconFrameName);
        frame->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        lastFrame = frame;
        frames.push_back(frame);
    }
    if (previousArrow && nextArrow) {
        if (pageCount <= 1) {
            previousArrow->gameObject()->SetActive(false);
            nextArrow->gameObject()->SetActive(false);
        } else {
            previousArrow->gameObject()->SetActive(p != 1);
            // There are at least two pages here, so page 1 has a next one; the arrow is hidden
            // only on the last page.
            nextArrow->gameObject()->SetActive(p == 1 || p != pageCount);
        }
    }
    // The first category on page p is 5 * p - 4, so page 2 starts with 6.
    if (selectFirst) ShowEntries(5 * p - 4);
}

// Lists the clicked icon's category and moves the mark to its frame. An exception, from the name
// or from building the list, returns before the frames are touched, so the old mark stays.
void Module26CategoryPage::OnIconClick(engine::GameObject* o) {
    if (!o) return;
    try {
        ShowEntries(std::stoi(o->name()));
    } catch (const std::exception&) {
        return;
    }
    engine::GameObject* chosen = nullptr;
    if (engine::Transform* child = o->transform()->Find(n::kModule26IconFrameName)) chosen = child->gameObject();
    // Goes through all frames so that the earlier mark is cleared in the same pass.
    for (auto& frame : frames)
        if (frame) SetFrameSelected(frame.get(), chosen && frame->gameObject() == chosen);
}

void Module26CategoryPage::PreviousPage(engine::GameObject*) {
    // The arrow is hidden on page 1; a stray call stays on the first page.
    if (currentPage <= 1) return;
    --currentPage;
    // Passing false swaps the icons only; the listed entries stay until an icon is clicked.
    ShowPage(currentPage, false);
}

void Module26CategoryPage::NextPage(engine::GameObject*) {
    // Stops at the last page, and also when the table is empty and pageCount is 0.
    if (currentPage >= pageCount) return;
    ++currentPage;
    ShowPage(currentPage, false);
}

// Without a local player the level counts as 0, so just the entries open at level 0 or below are
// listed.
void Module26CategoryPage::ShowEntries(int32_t category) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    listed = Module26Entry::ListOf(table, category, own ? own->Level : 0);
    std::vector<engine::Value> rows;
    for (const auto& e : listed) rows.emplace_back(e);
    if (entryGrid) entryGrid->Reload(std::move(rows));
}

void Module26CategoryPage::SetFrameSelected(uikit::UIAtlasSprite* frame, bool selected) {
    if (!frame) return;
    frame->SetSpriteName(selected ? n::kModule26SelectedFrameSprite : n::kModule26FrameSprite);
    // The unselected size repeats the one ShowPage gives a new frame; change both together.
    frame->SetDimensions(selected ? 90 : 80, selected ? 90 : 80);
}

// Clears PresetIndex so that a preset serves one opening, and takes down what Build made.
void Module26CategoryPage::OnClose() {
    PresetIndex = -1;
    // The handles are emptied as well because Build makes an arrow only when its handle is empty.
    for (auto* a : {&previousArrow, &nextArrow}) {
        if (*a) (*a)->DestroyCell();
        *a = {};
    }
    lastIcon = {};
    lastFrame = {};
    if (entryGrid) {
        entryGrid->Destroy();
        entryGrid.reset();
    }
    ClearIcons();
    backdrop = {};
}

}  // namespace features
