/*
 * Draws one detail record as a page in one of three layouts and handles its action button. OnInit
 * creates the widgets the variant needs, SetData stores the record, BuildItemRows makes the item
 * icons from the record's first task, and Refresh writes the texts, the bar and the button state.
 * SetData may run before or after OnInit: the record is kept, and whichever comes second does the
 * drawing. A click goes to OnAction, which reads the same task state as Refresh and either sends a
 * claim, shows a notice or opens another window.
 */
#include "features/module24/Module24DetailPage.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/LinkPreparation.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24TaskCell.h"
#include "features/module24/Module24WindowKit.h"
#include "features/module24/Module24Windows.h"
#include "features/module42/Module42Window.h"
#include "features/module65/Module65Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1120.h"
#include "net/messages/Msg1125.h"
#include "net/messages/Msg1153.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// Texts on the light panels.
const engine::Color kDarkText{74 / 255.0f, 52 / 255.0f, 36 / 255.0f, 1};

// The caller's w and h take effect through SetSize; the numbers in the factory call are fixed.
engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, const std::string& caption, int x, int y, int w,
                                        int h, int depth) {
    auto b = UIFactory::CreateWidget(parent, caption, x, y, 125, 60, 24);
    b->spriteName = n::kModule24ButtonStyle;
    b->SetSize(w, h);
    b->SetDepth(depth);
    return b;
}

}  // namespace

// ---------------------------------------------------------------- detail pages

const net::Msg1109* Module24DetailPage::Task() const {
    // Only the first task of a record is used on these pages. The pointer is owned by the record,
    // so it must not be kept past a SetData that replaces the record.
    return record && !record->tasks.empty() ? record->tasks[0].get() : nullptr;
}

int32_t Module24DetailPage::State() const {
    const net::Msg1109* e = Task();
    // Without a task the state reads as 0, the same value as a claimable task, so code that acts
    // on the state has to check Task() as well, as OnAction does.
    return e ? e->state : 0;
}

// A step of 0 is handled apart because the modulo would divide by zero; the result is then the
// plain progress. With step 5, total 3, done 1 and progress 7 the result is 5 * 2 + 7 % 5 = 12;
// with step 0 and progress 7 it is 7.
int64_t Module24DetailPage::BarValue(int64_t step, int64_t total, int64_t done, int64_t progress) {
    return step * (total - done) + (step == 0 ? progress : progress % step);
}

// Which widgets exist depends on the variant: second is missing on the text page, backdrop exists
// only on the requirement page, and the bar widgets only on the progress page. Refresh tests the
// variant before it uses them, so a widget moved to another variant needs a change there too.
void Module24DetailPage::OnInit() {
    engine::GameObject* go = gameObject();
    const bool text = variant_ == Variant::Text;
    if (text) {
        Sprite(go, n::kModule24FrameSprite, 580, -278, 758, 462, 2);
    } else {
        Sprite(go, n::kModule24PaneSprite, 580, -344, 761, 325, 1);
        Sprite(go, n::kModule24StripSprite, 580, -110, 758, 127, 2);
    }
    // The text page has no icon rows, so its description may fill 428 units of height; on the
    // other pages it has to fit the 95 units of the header strip.
    description = Label(go, "", 223, -71, 714, text ? 428 : 95, 20, 3);
    description->SetPivot(0);
    description->SetOverflowMethod(0);
    description->SetEffectStyle(0);
    description->SetDimensions(714, text ? 428 : 95);
    description->SetSpacingY(10);
    description->transform()->SetLocalPosition(Vector3(223, -71, 0));
    if (variant_ == Variant::Requirement) {
        second = Label(go, "", 679, -475, 100, 30, 20, 3);
        backdrop = Sprite(go, n::kModule24CellSprite, 567, -244, 12, 96, 2);
        auto arrow = Sprite(go, n::kModule24ArrowSprite, 575, -318, 45, 50, 2);
        arrow->transform()->SetLocalEulerAngles(Vector3(0, 180, -90));
        arrow->transform()->SetLocalScale(Vector3(0.8f, 1, 1));
    } else if (variant_ == Variant::Progress) {
        second = Label(go, "", 679, -466, 100, 30, 20, 3);
        bar = Sprite(go, n::kModule24StripSprite, 580, -332, 446, 30, 2);
        valueBar = UIFactory::AddChildComponent<ui::ValueBar>(go, 305, -383, 0);
        valueBar->gameObject()->SetName(n::kModule24ProgressBarName);
        valueBar->SetSize(556, 27);
        valueBar->SetDepth(3);
        barLabel = Label(go, "", 580, -332, 100, 30, 20, 3);
        barLabel->gameObject()->SetName(n::kModule24ProgressTitleName);
        barLabel->SetPivot(4);
        barLabel->transform()->SetLocalPosition(engine::Vector3(580, -332, 0));
    }
    // Null on the text page, which creates no second label.
    if (second) {
        second->SetEffectStyle(0);
        second->SetColor(kDarkText);
    }
    if (text) {
        hint = Label(go, "", 232, -485, 100, 30, 20, 3);
    } else {
        // Drawn over the header strip, which has the same depth.
        hint = Label(go, "", 935, -157, 100, 30, 18, 3);
        hint->SetPivot(5);
        hint->transform()->SetLocalPosition(engine::Vector3(935, -157, 0));
    }
    hint->SetEffectStyle(0);
    const int ax = variant_ == Variant::Requirement ? 570 : variant_ == Variant::Progress ? 585 : 851;
    const int ay = variant_ == Variant::Requirement ? -457 : variant_ == Variant::Progress ? -445 : -456;
    // On the text page the button sits one above the frame sprite, which has depth 2; on the other
    // pages the pane behind it has depth 1, so 2 is enough.
    action = Button(go, "", ax, ay, 155, 58, text ? 3 : 2);
    action->onClick = uikit::UIObjectEventHandler::Callback(this, &Module24DetailPage::OnAction);
    // Must be set before Refresh, which returns at once while it is false. The rows are built here
    // only for a record that arrived before the widgets existed; later records get theirs in
    // SetData.
    built = true;
    if (record) BuildItemRows();
    Refresh();
}

// A value of another type gives a null record. The old icons are then still removed, while Refresh
// returns before it touches the texts.
void Module24DetailPage::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1108>>();
    record = p ? *p : nullptr;
    // The shared current record is set before the two lookups below, which take no arguments; keep
    // this order.
    Module24Detail::CurrentRecord = record;
    typeId = Module24Detail::GetTypeId();
    config = Module24Config::GetTypeEntry();
    if (built) BuildItemRows();
    Refresh();
}

// Creates one icon and enters it in icons, which is how the next BuildItemRows finds it to destroy
// it. An icon made without this method would outlive its record.
engine::Handle<ui::ItemIconCell> Module24DetailPage::AddIcon(const std::shared_ptr<framework::ItemData>& item, float x,
                                                             float y, const std::string& name) {
    auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), x, y, 0);
    cell->gameObject()->SetName(name);
    cell->SetContextKind(12);
    cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    cell->SetDepth(3);
    cell->SetOrClearData(item);
    icons.push_back(cell);
    return cell;
}

// Rebuilds the icons from nothing, so it can be called again for a new record. The clearing comes
// before the early return, so a record without a task ends with empty rows and not with the icons
// of the record before it.
void Module24DetailPage::BuildItemRows() {
    for (auto& icon : icons)
        if (icon) engine::Object::Destroy(icon->gameObject());
    icons.clear();
    // The labels are children of the icons destroyed above, so dropping the handles is enough.
    labels.clear();
    const net::Msg1109* e = Task();
    if (!e || variant_ == Variant::Text) return;
    const int64_t c = int64_t(e->rewards.size());
    if (variant_ == Variant::Requirement) {
        const auto& triples = e->values;
        const int64_t count = int64_t(triples.size());
        // Whole triples only: a trailing pair or single value has no count.
        for (int64_t i = 0; i + 2 < count; i += 3) {
            const std::string id = D(triples[size_t(i)]);
            // The shown item carries the icon count as its state; what the
            // player owns is the bag's count of the id.
            auto item = Module24RewardItem(int32_t(triples[size_t(i)]), -1, 0, int32_t(triples[size_t(i + 1)]));
            // Shifts the row left by 47 per triple and sets the icons 100 apart. With two triples
            // count is 6, the row starts at 612 - 94 = 518, and the second icon (i = 3) stands at
            // 618.
            const float x = float(612 - int64_t(47 * count / 3) + int64_t(100 * i / 3));
            auto cell = AddIcon(item, x, -244, n::kModule24IconPrefix + D(i));
            // The icon's own count is hidden because the label below shows the required and the
            // owned number in its place.
            cell->ShowCountLabel(false);
            if (Module24Detail::IsListedId(&id)) SpecialEffect(cell->gameObject());
            const ItemPtr held = ItemCatalog::Instance().CreateItem(id);
            // An id for which no item comes back counts as none owned.
            const int64_t owned = held ? held->count : 0;
            const int64_t required = triples[size_t(i + 2)];
            auto l = Label(cell->gameObject(), "", 32, -25, 100, 30, 20, 7);
            l->SetPivot(5);
            l->transform()->SetLocalPosition(engine::Vector3(32, -25, 0));
            l->SetEffectStyle(2);
            // The required number comes first, then the owned one in colour. With 5 required and 3
            // owned the 3 gets the short colour; owning exactly 5 already gets the other one.
            l->SetText(D(required) + n::kModule24CountSeparator +
                       (owned < required ? n::kModule24ShortColour : n::kModule24EnoughColour) + D(owned) +
                       n::kModule24ColourEnd);
            labels.push_back(l);
        }
    }
    // The requirement page already has its required items at -244, so its rewards go in a second
    // row lower down.
    const float rewardY = variant_ == Variant::Requirement ? -384 : -244;
    const int64_t base = variant_ == Variant::Requirement ? 617 : 612;
    for (int64_t k = 0; k < c; ++k) {
        const auto& r = e->rewards[size_t(k)];
        // A null reward is skipped but k still advances, so its place in the row stays empty.
        if (!r) continue;
        auto item = ItemOf(*r);
        // Same spacing as above: two rewards on the progress page stand at 612 - 94 = 518 and at
        // 618, and a single one on the requirement page at 617 - 47 = 570.
        auto cell = AddIcon(
            item, float(base - 47 * c + 100 * k), rewardY,
            variant_ == Variant::Requirement ? std::string(n::kModule24RewardIconName) : n::kModule24IconPrefix + D(k));
        const std::string id = D(r->itemId);
        if (variant_ == Variant::Progress && Module24Detail::IsListedId(&id)) SpecialEffect(cell->gameObject());
    }
    // A first reward that isn't null has added an icon after the required items, so icons.back()
    // is a reward icon here and not one of the requirement row.
    if (variant_ == Variant::Requirement && c > 0 && !icons.empty() && e->rewards[0]) {
        auto l = Label(icons.back()->gameObject(), D(e->rewards[0]->limit) + n::kModule24LimitSuffix, 40, -25, 100, 30,
                       20, 7);
        l->SetPivot(3);
        l->SetEffectStyle(2);
        labels.push_back(l);
    }
}

// Writes texts and button state only; the icons and their owned counts stay as BuildItemRows left
// them. The delayed call after a claim finds this method by the string in kAfterClaimMethod, so a
// rename has to change both.
void Module24DetailPage::Refresh() {
    if (!built || !record) return;
    const net::Msg1109* e = Task();
    Module24Detail::ShowPeriod(description.get(), Id(108200), *record, Id(108201) + record->description, "");
    if (variant_ == Variant::Requirement && e) {
        second->SetText(Fmt(108212, {D(record->progress), D(e->limit)}));
        // The backdrop grows by 107 per whole triple: 6 values give 2 * 107 + 12 = 226, and a
        // seventh value changes nothing.
        backdrop->SetDimensions(int(int64_t(e->values.size()) / 3 * 107 + 12), 96);
    } else if (variant_ == Variant::Progress && e) {
        second->SetText(Id(108202) + D(int64_t(e->total) - e->done));
        // Without values the step is 0, and BarValue then returns the record's progress as it is.
        const int64_t step = e->values.empty() ? 0 : e->values[0];
        const int64_t value = BarValue(step, e->total, e->done, record->progress);
        valueBar->SetValue(value);
        valueBar->SetText(D(value) + n::kModule24CountSeparator + D(step));
        valueBar->SetMax(step);
        barLabel->SetText(e->title);
    }
    const int32_t state = State();
    const bool jump = Module24Detail::IsJumpType();
    // On the text page the button is enabled in state 0 and disabled in state 1, with the text id
    // following the state (110060, 110061). State 2 takes its caption from the type's config
    // entry.
    if (variant_ == Variant::Text) {
        if (state == 2) {
            action->SetText(ConfigText(config, n::kModule24KeyCaption));
        } else {
            action->SetEnabled(state == 0);
            action->SetText(Id(110060 + state));
        }
    } else if (state == 2 || (state == 1 && jump)) {
        action->SetEnabled(true);
        action->SetText(ConfigText(config, n::kModule24KeyCaption));
    } else {
        action->SetEnabled(state != 1);
        action->SetText(Id(110060 + state));
    }
    const bool hasHint = config && config->Find(n::kModule24KeyHint);
    if (hasHint) {
        const std::string format = ConfigText(config, n::kModule24KeyHint);
        // The value goes in plain on the text page and is wrapped in colour codes on the other
        // two.
        hint->SetText(variant_ == Variant::Text
                          ? FormatIndexedSafe(format, {D(record->hintValue)})
                          : FormatIndexedSafe(format, {std::string(n::kModule24EnoughColour) + D(record->hintValue) +
                                                       n::kModule24ColourEnd}));
    } else if (variant_ != Variant::Text) {
        hint->SetText("");
    }
}

void Module24DetailPage::OnAction(engine::GameObject*) {
    const net::Msg1109* e = Task();
    if (!record || !e) return;
    // These checks run before the state is read, so they hold back claims and jumps alike. The
    // limit comes first: with progress 3 of limit 3 the notice is 108214, even if total is 0 too.
    if (variant_ == Variant::Requirement && record->typeCode == 1032) {
        if (record->progress >= e->limit) {
            Notice(108214);
            return;
        }
        if (e->total == 0) {
            Notice(108213);
            return;
        }
    }
    const int32_t state = State();
    if (state == 0) {
        framework::Send(AppFacade::Instance(), Module25Note::Claim, ClaimTable(*e));
        // The claim only sends a note; the page is drawn again a moment later from whatever its
        // record holds by then.
        if (variant_ != Variant::Text) Invoke(kAfterClaimMethod, variant_ == Variant::Requirement ? 0.2f : 0.1f);
        return;
    }
    if (variant_ == Variant::Text) {
        if (state != 2) return;
        // Closing has to come first, because the text page's OnClose closes the open windows and
        // would take the newly requested one with it.
        OnClose();
        OpenRequest(ConfigText(config, n::kModule24KeyJumpWindow), 0, 0);
        return;
    }
    if (state != 2 && !Module24Detail::IsJumpType()) return;
    // The configured text and the current clock decide the target together; an empty result means
    // there is nothing to open.
    const std::string target =
        Module24PickTarget(ConfigText(config, n::kModule24KeyJumpWindow), Module24TaskCell::Clock());
    if (!target.empty()) OpenRequest(target, 0, 0);
}

void Module24DetailPage::OnClose() {
    // Does nothing on the requirement and progress pages, which therefore stay open behind a
    // window they jump to.
    if (variant_ == Variant::Text) ui::WindowManager::Close();
}

}  // namespace features
