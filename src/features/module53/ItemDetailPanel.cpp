/*
 * Builds and fills two detail panels for a full item record. BuildWidgets creates the widgets once
 * with provisional texts and positions; Fill then decodes the record, builds the configured item,
 * overlays the record's own values and writes the header, five sections and tail. The methods
 * share the field cursor, a y position that starts at 0 and falls as content is added, so each
 * text has to be set and measured before whatever follows it is placed. The subclasses supply
 * caption positions, the offset where the sections begin, the header texts and the stats text,
 * while the shared base does the layout and scrolling.
 */
#include "features/module53/ItemDetailPanel.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemValues.h"
#include "features/items/StatKeys.h"
#include "features/module21/Module21Data.h"
#include "features/module53/ItemRecordTexts.h"
#include "features/module53/Module53Names.h"
#include "features/text/IndexedFormat.h"
#include "framework/connection/MessageHub.h"
#include "framework/data/DataManager.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0236.h"
#include "net/messages/Msg1029.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;

// Pivot numbers for SetPivot. The layout below counts on the top-left pivot: a label placed at the
// cursor then extends downward, so subtracting its height gives its lower edge.
constexpr int32_t kItemDetailPanelTopLeft = 0, kItemDetailPanelCentre = 4;
// The slot whose items show the record's field 5 under the score.
constexpr int32_t kDefaultSlot = 11;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// Height of the laid-out text, with the fraction cut off. A missing label counts as 0 and so
// leaves the cursor where it is.
int32_t Printed(const engine::Handle<uikit::UILabel>& label) { return label ? int32_t(label->GetPrintedSize().y) : 0; }

// Does nothing for a null component; z is reset to 0 on each call.
void Place(engine::Component* c, float x, float y) {
    if (c) c->transform()->SetLocalPosition(Vector3(x, y, 0));
}

// Reads the whole text back and sets it again. The label is not checked, so it must exist.
void Append(const engine::Handle<uikit::UILabel>& label, const std::string& text) {
    label->SetText(label->GetText() + text);
}

// An entry of a name table; a number outside it gives the empty text.
std::string TableEntry(const std::vector<std::string>& table, int32_t index) {
    // The sign is tested before the cast, because a negative index converted to size_t would
    // become a huge one.
    return index >= 0 && index < int32_t(table.size()) ? table[std::size_t(index)] : std::string();
}

// The name and stat pairs of a set list's item: the item's configured list
// of [stat key, value] pairs.
std::string SetItemText(int32_t itemId) {
    std::shared_ptr<framework::ItemData> other;
    try {
        // A lookup that throws is treated like one that returns nothing, so one bad set id costs
        // only its own entry and not the whole panel.
        other = ui::ItemUtil::GetItemDataFor(std::to_string(itemId));
    } catch (const std::exception&) {
        other = nullptr;
    }
    if (!other) return "";  // an item without configuration is left out
    std::string text = other->itemName + n::kDetailSetNameSuffix;
    if (other->arrayNode && other->arrayNode->IsArray())
        for (const framework::JsonValue& pair : other->arrayNode->AsArray()) {
            // Both elements are read below, so a pair that is no array or has fewer than two
            // elements is skipped and the rest still count.
            if (!pair.IsArray() || pair.AsArray().size() < 2) continue;
            text += StatKeys::NameOf(ui::ConfigPath::TextOf(pair.AsArray()[0])) + n::kDetailNameValueSeparator +
                    ui::ConfigPath::TextOf(pair.AsArray()[1]);
        }
    return text;
}

}  // namespace

// ---------------------------------------------------------------- shared

engine::Handle<uikit::UILabel> DetailSectionsPanel::Label(engine::GameObject* parent, const std::string& text, float x,
                                                          float y) {
    // Created at the origin and then moved, since the final position is given in floats.
    auto label = ui::UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    return label;
}

// Creates the title bar, frame, title, icon and three captions. The caption heights are parameters
// because the panels order them differently: the equipment panel passes -70, -114, -92, which puts
// caption3 between the other two.
void DetailSectionsPanel::BuildHead(float caption1Y, float caption2Y, float caption3Y) {
    engine::GameObject* go = gameObject();
    titleBar = ui::UIFactory::CreateButton(go, n::kPanelTitleBarSprite, 175, -25);
    titleBar->SetDimensions(300, 30);
    titleBar->SetDepth(0);
    titleBar->gameObject()->SetName(n::kPanelTitleBarName);
    frame = ui::UIFactory::CreateButton(go, n::kPanelFrameSprite, 15, -42);
    frame->SetPivot(kItemDetailPanelTopLeft);
    // Placed again after the pivot change, so that (15, -42) is the frame's top-left corner. The
    // title below is placed twice for the same reason, there with the centre pivot.
    Place(frame.get(), 15, -42);
    frame->SetDepth(0);
    frame->gameObject()->SetName(n::kPanelFrameName);
    titleLabel = Label(go, "", 175, -25);
    titleLabel->gameObject()->SetName(n::kDetailTitleName);
    titleLabel->SetDepth(1);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(kItemDetailPanelCentre);
    Place(titleLabel.get(), 175, -25);
    iconObject = ui::UIFactory::AddChildAt(go, 0, 0, 0);
    iconObject->SetName(n::kPanelIconName);
    iconCell = iconObject->AddComponent<ui::ItemIconCell>();
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetPosition(65, -90, 0);
    iconCell->SetShowMode(2);
    iconCell->ShowCountLabel(false);
    iconCell->SetTouchable(false);
    // A starting text only; both FillHeader overrides replace it once a record has been read.
    caption1 = Label(go, Text(110290), 115, caption1Y);
    caption1->SetDepth(2);
    caption1->gameObject()->SetName(n::kDetailCaptionNames[0]);
    caption2 = Label(go, "", 115, caption2Y);
    caption2->SetDepth(2);
    caption2->gameObject()->SetName(n::kDetailCaptionNames[1]);
    caption3 = Label(go, "", 115, caption3Y);
    caption3->SetDepth(2);
    caption3->gameObject()->SetName(n::kDetailCaptionNames[2]);
}

// Puts the sections and their separators under an object of their own, so that clipping and
// dragging move them together while header and tail stay put. Section i and separator i belong
// together throughout.
void DetailSectionsPanel::BuildDetailArea() {
    auto clip = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    clip->SetName(n::kDetailClipName);
    clipPanel = clip->AddComponent<uikit::UIRenderPanel>();
    // Above the window's own panel, or the window's backdrop hides the area.
    int32_t depth = ui::WindowManager::NextDepth();
    // Takes the higher of the two depths. With a next depth of 12 and an owner at 15 the area gets
    // 16; with an owner at 8 it stays at 12.
    if (PanelSetManager* owner = manager.get()) depth = std::max(depth, owner->GetPanelDepth() + 1);
    clipPanel->SetDepth(depth);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // 300 wide; the height follows the text.
        auto label = ui::UIFactory::CreateLabel(clip.get(), "", 0, 0, 300, 20, 20);
        label->SetPivot(kItemDetailPanelTopLeft);
        label->SetOverflowMethod(3);
        label->SetWidth(300);
        label->SetSpacingY(4);
        label->SetDepth(1);
        label->gameObject()->SetName(n::kDetailSectionNames[i]);
        sections[i] = label;
        auto line = ui::UIFactory::CreateButton(clip.get(), n::kPanelSeparatorSprite, 0, 0);
        line->SetDimensions(300, 3);
        line->SetDepth(0);
        line->gameObject()->SetName(n::kDetailSectionLineNames[i]);
        separators[i] = line;
        // The extra stats, record entries and sets show only when they have
        // something.
        if (i >= 2) {
            label->gameObject()->SetActive(false);
            line->gameObject()->SetActive(false);
        }
    }
}

// Creates the two arrows and the grade line. Their positions here are provisional, as FillEntry
// moves them below the sections once the height is known.
void DetailSectionsPanel::BuildTail() {
    auto arrow = [&](const char* name, const char* sprite) {
        // Both arrows share one callback, which tells them apart by the object name given here.
        // They start hidden, and only content taller than the view shows them.
        auto cell = ui::UIFactory::CreateIconCell(
            gameObject(), name, sprite, sprite, "", 945, -90,
            uikit::UIObjectEventHandler::Callback(this, &DetailSectionsPanel::OnArrowClick), "", true);
        cell->SetSize(30, 20);
        cell->SetDepth(2);
        cell->gameObject()->SetActive(false);
        return cell;
    };
    arrow1 = arrow(n::kDetailArrowDownName, n::kDetailArrowDownSprite);
    arrow2 = arrow(n::kDetailArrowUpName, n::kDetailArrowUpSprite);
    gradeLabel = Label(gameObject(), "", 0, 0);
    gradeLabel->SetPivot(kItemDetailPanelTopLeft);
    gradeLabel->SetDepth(1);
    gradeLabel->gameObject()->SetName(n::kDetailGradeName);
    gradeSprite = ui::UIFactory::CreateAtlasSprite(gameObject(), 0, 0, -0.01f, 1, 0);
    // Hidden until FillEntry knows whether the item has a price.
    gradeSprite->gameObject()->SetActive(false);
}

// The comparison uses the full doubles, but the printed difference is taken from the truncated
// scores so that it agrees with the whole numbers on screen. A score of 1200.9 against a worn
// 1150.2 prints 1200 and an upward difference of 1200 - 1150 = 50.
std::string DetailSectionsPanel::ScoreText(double score, const framework::ItemData* worn, double wornScore) {
    const int64_t s = int64_t(score), e = int64_t(wornScore);
    std::string text = std::string(n::kDetailScoreOpen) + Text(105452) + n::kDetailScoreMiddle + std::to_string(s);
    if (worn && score > wornScore) return text + n::kDetailUpOpen + std::to_string(s - e) + n::kDetailUpClose;
    if (worn && score < wornScore) return text + n::kDetailDownOpen + std::to_string(e - s) + n::kDetailDownClose;
    return text + n::kDetailScoreClose;
}

// An even count means the last index is odd, and FillSections puts a line break after odd indexes,
// so 17 is given back for that ending. Four entries printed 100 high move the cursor by 83; three
// entries printed 80 high move it by the full 80.
int32_t DetailSectionsPanel::RecordsDrop(int32_t count, int32_t printed) {
    return count % 2 == 0 ? printed - 17 : printed;
}

// The manager is the one of this show only.
void DetailSectionsPanel::Fill(const PanelSetEntry& shown) {
    // FillEntry has several early returns. Wrapping it lets the manager be dropped in one place
    // after each of them.
    FillEntry(shown);
    manager = nullptr;
}

void DetailSectionsPanel::FillEntry(const PanelSetEntry& shown) {
    // Moves the start below the header: from 0 to -168 for the item panel and to -138 for the
    // equipment panel. More negative means further down.
    cursor -= topOffset;
    auto record = framework::MessageHub::Deserialize<net::Msg0236>(shown.payload);
    // Without a record the panel stays as BuildWidgets left it, and no content height is reported.
    if (!record) return;
    std::shared_ptr<framework::GeneralItemData> item;
    try {
        item = ui::ItemUtil::BuildItemData(std::to_string(record->itemId));
    } catch (const std::exception&) {
        item = nullptr;
    }
    if (!item) return;  // an id the item configuration cannot build shows nothing
    // The configuration gives the item its fixed data, and the record gives what belongs to this
    // one piece. The enhancement level goes into general3, which the title and the star row read
    // later.
    item->State = record->rowValue4;
    item->general3 = record->enhanceLevel;
    // Cleared first, so that the sets listed are those of the record alone. Null entries are
    // dropped, which can leave the list shorter than the record's.
    item->extraListA.clear();
    for (std::size_t i = 0; i < record->setListA.size(); ++i)
        if (const auto& p = record->setListA[i]) item->extraListA.emplace_back(p->first, p->second);
    item->extraListB.clear();
    for (std::size_t i = 0; i < record->setListB.size(); ++i)
        if (const auto& p = record->setListB[i]) item->extraListB.emplace_back(p->first, p->second);
    // Has to run before the header and the sections are filled, because they read the item's
    // lists.
    ItemRecordTexts::FillRecordLists(*item, *record);
    iconCell->SetOrClearData(item);
    FillHeader(*item, *record);
    // The item's name with the enhancement level when it has one, both in
    // the item's quality colour.
    ui::CatalogItem named;
    named.id = item->IdText;
    named.itemName = item->itemName;
    named.quality = item->quality;
    // Level 0 adds nothing to the name; level 7 adds the separator and "+7".
    if (item->general3 != 0)
        named.itemName += ui::ItemUtil::kNumberSeparatorB + std::string("+") + std::to_string(item->general3);
    titleLabel->SetText(ui::ItemUtil::ColoredNameWithCount(named));
    caption3->SetText(TextTable::GetText(n::kPanelLevelKey) + std::to_string(item->level));
    // Section 1 starts at the untouched cursor. It must be placed here, as FillSections moves the
    // cursor on without placing this label.
    Place(sections[0].get(), 30, float(cursor));
    // This number serves as the key of the local player's worn items and is compared with
    // kDefaultSlot.
    const int32_t part = ui::ItemUtil::ItemConfig(item->IdText);
    FillSections(*item, *record, part);
    // The scroll set-up.
    PanelSetManager* owner = manager.get();
    const int32_t w = owner ? owner->GetWidth() : names::kPanelSetWidth;
    // The distance from the panel's top to the end of the sections, header included. A depth of
    // exactly viewHeight still fits and does not scroll.
    const int32_t depth = std::abs(cursor);
    if (depth > viewHeight) {
        arrow1->gameObject()->SetActive(true);
        arrow2->gameObject()->SetActive(true);
        clipPanel->SetClipping(3);
        scrollCollider = uikit::UITools::AddBoxCollider(clipPanel->gameObject());
        // The collider covers the full content, hidden part included. With topOffset 168 and depth
        // 620 the centre is -(788 / 2) = -394 and the height 452, so it reaches from -168 down to
        // -620.
        scrollCollider->SetCenter(Vector3(float(w / 2), float(-((topOffset + depth) / 2)), 0));
        scrollCollider->SetSize(Vector3(float(w), float(depth - topOffset), 0));
        // From here on the cursor means the bottom of the visible window, not the end of the text,
        // so the tail lands directly beneath the clipped area.
        cursor = -viewHeight;
        // The clip region covers only the visible part. With 168 and 490 the centre is -329 and
        // the height 322, which spans -168 to -490.
        clipPanel->SetBaseClipRegion(engine::Vector4(float(w / 2), float(-((topOffset + viewHeight) / 2)), float(w),
                                                     float(viewHeight - topOffset)));
        dragPanel = clipPanel->gameObject()->AddComponent<uikit::UILegacyDragPanel>();
        // The zeros in x and z keep the drag vertical.
        dragPanel->axisScale = Vector3(0, 1, 0);
        clipPanel->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    }
    cursor -= 10;
    Place(gradeLabel.get(), 30, float(cursor));
    // Positioned even while hidden; only the branch above makes the arrows visible.
    arrow1->SetPosition(270, float(cursor - 10), -10);
    arrow2->SetPosition(305, float(cursor - 10), -10);
    // The grade line: the item's price, its sprite the currency's.
    if (item->price >= 1) {
        gradeLabel->SetText(Text(105501) + n::kDetailGradeSeparator + std::to_string(item->price));
        gradeSprite->SetSpriteName(std::string(panel_names::kCurrencyPrefix) + std::to_string(item->currency));
        gradeSprite->transform()->SetLocalPosition(Vector3(97, float(cursor - 10), 0));
        gradeSprite->gameObject()->SetActive(true);
    } else {
        gradeLabel->SetText(Text(105502));
        gradeSprite->gameObject()->SetActive(false);
    }
    cursor -= 35;
    // After the last step the cursor's absolute value is the panel's height. For scrolled content
    // that is 490 + 10 + 35 = 535.
    if (owner) owner->SetContentHeight(std::abs(cursor));
    // The frame starts at y -42, so a height of 535 gives it 485 and it ends at -527, 8 above the
    // panel's bottom. The 30 taken from the width leaves 15 on each side.
    frame->SetDimensions(w - 30, std::abs(cursor) - 50);
    AfterResize(*item);
}

// Every section that shows follows one pattern: set the text, lower the cursor, place the
// separator there. Changing a text after its height was read would let the sections overlap.
void DetailSectionsPanel::FillSections(const framework::GeneralItemData& item, const net::Msg0236& record,
                                       int32_t part) {
    const auto& scoreLabel = sections[0];
    // Section 1: the score against the worn item of the part.
    const framework::ItemData* worn = nullptr;
    // With no local player, or nothing worn on this part, worn stays null and ScoreText leaves the
    // comparison out.
    if (const auto& own = framework::DataManager::Instance().LocalPlayer) {
        auto it = own->ItemsA.find(part);
        if (it != own->ItemsA.end()) worn = it->second.get();
    }
    const double wornScore = worn ? ItemValues::Score(*worn) : 0;
    score = ItemValues::Score(item);
    scoreLabel->SetText(ScoreText(score, worn, wornScore));
    // Appended before the height is read, so the extra line is part of section 1's measure.
    if (part == kDefaultSlot) Append(scoreLabel, n::kDetailLineBreak + Text(107034) + std::to_string(record.slotValue));
    // From -168 with a text 24 high the separator lands at -195 and section 2 starts at -200.
    cursor = cursor - 3 - Printed(scoreLabel);
    Place(separators[0].get(), 175, float(cursor));
    cursor -= 5;
    // Section 2: the stats.
    const auto& stats = sections[1];
    stats->SetText(Text(107029) + n::kDetailLineBreak + StatsText(item));
    Place(stats.get(), 30, float(cursor));
    separators[1]->gameObject()->SetActive(true);
    // The item panel's StatsText ends every line with a break, the last included, so 20 of the
    // height is given back. From -200 with 100 printed the separator sits at -280.
    cursor = cursor + 20 - Printed(stats);
    Place(separators[1].get(), 175, float(cursor));
    cursor -= 5;
    // Section 3: the extra stats with their ranges.
    const auto& extras = item.attributeList;
    // The first entry decides for the whole section: if its Value5 is 0 the section stays hidden.
    if (!extras.empty() && extras[0].Value5 != 0) {
        const auto& label = sections[2];
        label->gameObject()->SetActive(true);
        label->SetText(Text(107030) + n::kDetailLineBreak);
        separators[2]->gameObject()->SetActive(true);
        for (std::size_t i = 0; i < extras.size(); ++i) {
            const auto& e = extras[i];
            // The bracketed range runs from Value7 to Value6, in that order, after the entry's own
            // Value5.
            Append(label, ui::ItemUtil::Colored(StatKeys::NameOfIndex(e.StatIndex) + n::kDetailValueSeparator,
                                                n::kDetailStatNameColour) +
                              std::to_string(e.Value5) + n::kDetailRangeOpen + std::to_string(e.Value7) +
                              n::kDetailRangeSeparator + std::to_string(e.Value6) + n::kDetailRangeClose);
            // Breaks go between entries only, so this section needs no height given back.
            if (i + 1 < extras.size()) Append(label, n::kDetailLineBreak);
        }
        Place(label.get(), 30, float(cursor));
        cursor = cursor - 5 - Printed(label);
        Place(separators[2].get(), 175, float(cursor));
        cursor -= 5;
    }
    // Section 4: the record entries, two to a line.
    const auto& first = item.attributeLists.first;
    if (!first.empty() && first[0].Value5 != 0) {
        const auto& label = sections[3];
        label->gameObject()->SetActive(true);
        Place(label.get(), 30, float(cursor));
        label->SetText(Text(107031) + n::kDetailLineBreak);
        const auto& colours = ui::ItemUtil::QualityColorCodes();
        for (std::size_t i = 0; i < first.size(); ++i) {
            const auto& e = first[i];
            // A skipped entry keeps its index, and the index decides the column below.
            if (e.Value5 <= 0) continue;
            const std::string value = std::to_string(e.Value5);
            // A Value4 outside the colour table falls back to the default detail colour.
            const std::string colour = e.Value4 >= 0 && e.Value4 < int32_t(colours.size())
                                           ? colours[std::size_t(e.Value4)]
                                           : std::string(n::kPanelDetailColour);
            Append(label, ui::ItemUtil::Colored(StatKeys::NameOfIndex(e.StatIndex) + n::kDetailValueSeparator + value,
                                                colour));
            // An even index is the left column and gets a gap worked out from its value; an odd
            // index ends the line.
            Append(label, i % 2 == 1 ? std::string(n::kDetailLineBreak) : ItemRecordTexts::ColumnGap(value));
        }
        // No 5 is taken after this separator as in the sections above. The set branches take it
        // themselves, so a panel without sets ends right here.
        cursor -= RecordsDrop(int32_t(first.size()), Printed(label));
        separators[3]->gameObject()->SetActive(true);
        Place(separators[3].get(), 175, float(cursor));
    }
    // Section 5: the sets.
    const auto& sets = sections[4];
    // The first list wins the caption and is measured as a whole. The second list gets its own
    // caption only when the first is empty.
    if (!item.extraListA.empty()) {
        cursor -= 5;
        sets->gameObject()->SetActive(true);
        Place(sets.get(), 30, float(cursor));
        sets->SetText(Text(107032) + n::kDetailLineBreak);
        for (std::size_t i = 0; i < item.extraListA.size(); ++i) {
            Append(sets, SetItemText(item.extraListA[i].first));
            if (i + 1 < item.extraListA.size()) Append(sets, n::kDetailLineBreak);
        }
        cursor -= Printed(sets);
        separators[4]->gameObject()->SetActive(true);
        Place(separators[4].get(), 175, float(cursor));
    } else if (!item.extraListB.empty()) {
        cursor -= 5;
        sets->gameObject()->SetActive(true);
        Place(sets.get(), 30, float(cursor));
        sets->SetText(Text(107032));
        cursor -= 24;
    }
    // Second-list entries are not measured but take a fixed 24 each, and the separator moves down
    // with every one. Two valid ids with an empty first list use 5 + 24 + 24 + 24 = 77.
    for (const auto& [id, value] : item.extraListB) {
        if (id == 0) continue;
        Append(sets, n::kDetailLineBreak + SetItemText(id));
        cursor -= 24;
        separators[4]->gameObject()->SetActive(true);
        Place(separators[4].get(), 175, float(cursor));
    }
}

// The targets are fixed positions, not steps, so clicking the same arrow again aims at the same
// place. A null object or one with another name counts as the second arrow.
void DetailSectionsPanel::OnArrowClick(engine::GameObject* clicked) {
    if (!clipPanel) return;
    // The first arrow pulls the area up by the view height, the second
    // springs it back to its top.
    const bool first = clicked && clicked->name() == n::kDetailArrowDownName;
    const Vector3 target = first ? Vector3(0, float(-viewHeight), 0) : Vector3(0, 0, 0);
    uikit::UIPanelSpring::Begin(clipPanel->gameObject(), target, 15);
}

// ---------------------------------------------------------------- item detail

int32_t ItemDetailPanel::StarTier(int32_t level, int32_t i) {
    // Every full ten levels raise all ten stars by one tier, and the remainder raises the first r
    // stars once more. Level 23 gives q = 2 and r = 3: stars 0 to 2 are tier 3, stars 3 to 9 tier
    // 2.
    const int32_t q = level / 10, r = level - 10 * q;
    return i < r ? q + 1 : q;
}

// The star row at -145 and the line at -162 end just above kTopOffset, where the sections begin;
// moving them means changing that constant too.
void ItemDetailPanel::BuildWidgets() {
    BuildHead(-58, -80, -102);
    caption4 = Label(gameObject(), "", 115, -124);
    caption4->SetDepth(2);
    caption4->gameObject()->SetName(n::kDetailCaptionNames[3]);
    for (int32_t i = 0; i < 10; ++i) {
        // Stars are 30 wide and 31 apart, from x 37 to 316. Their order in the vector is the index
        // AfterResize passes to StarTier.
        auto star = ui::UIFactory::CreateButton(gameObject(), n::kDetailStarSprite, float(37 + 31 * i), -145);
        star->SetDimensions(30, 30);
        star->SetDepth(0);
        star->gameObject()->SetName(n::kDetailStarName + std::to_string(i));
        stars.push_back(star);
    }
    headerSeparator = ui::UIFactory::CreateButton(gameObject(), n::kPanelSeparatorSprite, 175, -162);
    headerSeparator->SetDimensions(300, 3);
    headerSeparator->SetDepth(0);
    headerSeparator->gameObject()->SetName(n::kDetailHeaderLineName);
    BuildDetailArea();
    BuildTail();
}

void ItemDetailPanel::FillHeader(const framework::GeneralItemData& item, const net::Msg0236&) {
    // An index outside its name table leaves only the caption's fixed text.
    caption1->SetText(TextTable::Concat({Text(100585), TableEntry(ui::ItemUtil::TextListE(), item.partExtra)}));
    caption2->SetText(TextTable::Concat({Text(100557), TableEntry(ui::ItemUtil::TextListC(), item.part)}));
    // From quality 5 on, the line shows the level less general2, for example 60 - 10 = 50. Lower
    // qualities get an empty line.
    caption4->SetText(item.quality >= 5 ? FormatIndexedSafe(Text(100588), {std::to_string(item.level - item.general2)})
                                        : std::string());
}

std::string ItemDetailPanel::StatsText(const framework::GeneralItemData& item) {
    // The base values depend on the item's id alone; what this piece adds comes in through
    // BonusText.
    const ItemStatRow r = ItemValues::Stats(item.IdText);
    const auto& keys = StatKeys::BaseKeys();
    std::string text;
    auto line = [&](const char* key, const std::string& value) {
        text += ui::ItemUtil::Colored(StatKeys::NameOf(key) + n::kDetailNameValueSeparator, n::kDetailStatNameColour) +
                ItemRecordTexts::PadValue(value) + ItemRecordTexts::BonusText(item, key) + n::kDetailLineBreak;
    };
    // The first two stats are printed as ranges, and only their first number decides whether the
    // line appears. The third is a single value.
    if (r.statA1 >= 1) line(keys[0], std::to_string(r.statA1) + n::kDetailRangeSeparator + std::to_string(r.statA2));
    if (r.statB1 >= 1) line(keys[1], std::to_string(r.statB1) + n::kDetailRangeSeparator + std::to_string(r.statB2));
    if (r.statC >= 1) line(keys[2], std::to_string(r.statC));
    return text;
}

// Runs at the end of the fill, when general3 already holds the record's enhancement level, and
// picks each star's sprite by its tier.
void ItemDetailPanel::AfterResize(const framework::GeneralItemData& item) {
    for (int32_t i = 0; i < int32_t(stars.size()); ++i)
        stars[std::size_t(i)]->SetSpriteName(n::kDetailStarTierPrefix + std::to_string(StarTier(item.general3, i)));
}

// ---------------------------------------------------------------- equipment detail

void PanelSetEquipPanel::BuildWidgets() {
    BuildHead(-70, -114, -92);
    BuildDetailArea();
    BuildTail();
}

void PanelSetEquipPanel::FillHeader(const framework::GeneralItemData& item, const net::Msg0236&) {
    caption1->SetText(Text(110921));
    int32_t slot = -1;
    try {
        slot = Module21Data::SlotOfId(item.IdText);
    } catch (const std::exception&) {
        slot = -1;  // an id that is no number names no slot
    }
    // Slot texts are numbered from 110909 upward, so slot 3 reads 110912 and an id without a slot
    // reads 110908.
    caption2->SetText(TextTable::Concat({Text(100557), Text(110909 + slot)}));
}

std::string PanelSetEquipPanel::StatsText(const framework::GeneralItemData& item) {
    return ItemRecordTexts::StatLinesText(&item);
}

// Registers the two concrete panels under their class names. Their common base is abstract and is
// not registered here.
void RegisterDetailPanelSetTypes() {
    engine::Class<ItemDetailPanel>("ItemDetailPanel").Base<engine::MonoBehaviour>();
    engine::Class<PanelSetEquipPanel>("PanelSetEquipPanel").Base<engine::MonoBehaviour>();
}

}  // namespace features
