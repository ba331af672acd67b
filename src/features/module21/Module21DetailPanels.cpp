/*
 * Builds and fills a column of item details inside a shared item window. Build creates the
 * widgets, and Fill then walks down the column with cursorY, a y value that grows more negative:
 * it sets a block's text, reads the printed height and moves the cursor by it, so the order of the
 * blocks is the layout. SetData may come before Build, in which case the item waits in storedItem
 * until the widgets exist. The two panel classes differ through IsMainScreen, the badge and their
 * handling of arrow clicks.
 */
#include "features/module21/Module21DetailPanels.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/DetailPanels.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemDetailBodies.h"
#include "features/items/StatKeys.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21Names.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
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
using framework::TextTable;
using ui::ItemUtil;

// The fixed pieces of the column's texts.
constexpr const char* kLineBreak = "\n";
constexpr const char* kScoreLead = "[ffd700]";
constexpr const char* kScoreSeparator = " [ffffff]";
constexpr const char* kColourEnd = "[-]";
// Square brackets hold colour markup for the labels. A stat line is built as lead, name,
// separator, number, end, and the separator closes the colour, so the name and its colon are
// tinted and the number is not.
constexpr const char* kStatLead = "[ffe27a]";
constexpr const char* kStatSeparator = "：[-]";
constexpr const char* kStatEnd = "\n";
constexpr const char* kNamePiece = "：";
constexpr const char* kNameColour = "ffe27a";
constexpr const char* kRangeOpen = " (";
constexpr const char* kRangeMiddle = "-";
constexpr const char* kRangeClose = ")";
constexpr const char* kLinkedPiece = "  ";
constexpr const char* kPairPiece = "+";
constexpr const char* kPricePiece = " ";
constexpr const char* kLevelKey = "item.level";
// The slot whose items carry the special score line.
constexpr int32_t kSpecialPart = 11;
// The ten grade texts have consecutive ids: an id ending in 0 reads 110908, and one ending in 3
// has slot 2 and reads 110909 + 2 = 110911.
constexpr int32_t kGradeTextBase = 110909;
constexpr int32_t kGradeZeroText = 110908;

engine::Handle<uikit::UILabel> MakeLabel(engine::GameObject* parent, const char* name, float x, float y,
                                         int32_t depth) {
    auto label = ui::UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    label->gameObject()->SetName(name);
    label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    label->SetDepth(depth);
    return label;
}

engine::Handle<uikit::UIAtlasSprite> MakeSprite(engine::GameObject* parent, const char* name, const char* sprite,
                                                float x, float y, int32_t w, int32_t h, int32_t depth) {
    auto s = ui::UIFactory::CreateButton(parent, sprite, x, y);
    s->gameObject()->SetName(name);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// Height of the text as laid out, cut to whole units; a missing label takes no room in the column.
// It depends on the current text, so call it after SetText.
int32_t Printed(const engine::Handle<uikit::UILabel>& label) { return label ? int32_t(label->GetPrintedSize().y) : 0; }

void Show(const engine::Handle<uikit::UILabel>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
void Show(const engine::Handle<uikit::UIAtlasSprite>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

template <class W>
void PlaceAt(const W& widget, float x, int32_t y, float z = 0) {
    if (widget) widget->transform()->SetLocalPosition(engine::Vector3(x, float(y), z));
}

std::string Replace(const std::string& text, std::initializer_list<std::string> args) {
    return framework::FormatIndexedSafe(text, args);
}

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// The grade text of an id: its last digit picks one of ten texts.
std::string GradeText(const std::string& idText) {
    int32_t slot = 0;
    try {
        // SlotOfId throws for text that is not wholly a number, and stoi for one beyond the int
        // range. Both are caught here, so a bad id affects only the grade text and the rest of the
        // column is still filled.
        slot = Module21Data::SlotOfId(idText);
    } catch (const std::exception&) {
        slot = -1;  // an id that is no number reads as one ending in 0
    }
    if (slot < 0 || slot > 8) return Text(kGradeZeroText);
    return Text(kGradeTextBase + slot);
}

// A linked item's name and its base stats of at least 1.
std::string LinkedText(int32_t configId) {
    const std::string id = std::to_string(configId);
    std::string text;
    if (auto linked = ItemUtil::GetItemDataFor(id)) text += linked->itemName;
    text += kLinkedPiece;
    // The values and BaseKeys are read with the same index k, so both must keep the same order,
    // and BaseKeys must be at least as long. A stat of 12 adds its name, "+12" and two spaces;
    // stats below 1 are left out.
    const auto values = StatKeys::BaseStatsOf(id);
    for (size_t k = 0; k < values.size(); ++k)
        if (values[k] >= 1)
            text += StatKeys::NameOf(StatKeys::BaseKeys()[k]) + kPairPiece + std::to_string(values[k]) + kLinkedPiece;
    return text;
}

}  // namespace

// ---------------------------------------------------------------- build

void Module21DetailPanelBase::Build() {
    engine::GameObject* root = gameObject();
    titleBar = MakeSprite(root, n::kModule21DetailTitleBar, n::kModule21DetailTitleSprite, 175, -25, 300, 30, 0);
    frame = MakeSprite(root, n::kModule21DetailFrame, n::kModule21DetailFrameSprite, 15, -42, 1, 1, 0);
    frame->SetPivot(uikit::UIElementPivot::TopLeft);
    // The position is set again after the pivot, so (15, -42) is where the top left corner sits.
    // The 1 by 1 size is only a start value; Fill sets the real one when the column's height is
    // known.
    frame->transform()->SetLocalPosition(engine::Vector3(15, -42, 0));
    titleLabel = MakeLabel(root, n::kModule21DetailTitle, 175, -25, 1);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(175, -25, 0));
    iconHolder = ui::UIFactory::AddChildAt(root, 0, 0, 0);
    iconHolder->SetName(n::kModule21DetailIcon);
    iconCell = iconHolder->AddComponent<ui::ItemIconCell>();
    iconCell->SetPosition(65, -90, 0);
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetShowMode(2);
    // The count is kept off the icon because the title line already receives it through
    // ColoredNameWithCount.
    iconCell->ShowCountLabel(false);
    iconCell->SetTouchable(false);
    line1 = MakeLabel(root, n::kModule21DetailLine1, 115, -70, 2);
    line2 = MakeLabel(root, n::kModule21DetailLine2, 115, -92, 2);
    line3 = MakeLabel(root, n::kModule21DetailLine3, 115, -114, 2);
    // Only the item tip variant has a badge. The cast finds the real class because Build runs from
    // OnInit; in the base constructor the object would not yet be a Module21ItemDetailPanel.
    if (auto* self = dynamic_cast<Module21ItemDetailPanel*>(this))
        self->badge = MakeSprite(root, n::kModule21DetailBadge, n::kModule21DetailBadgeSprite, 275, -90, 108, 79, 5);
    // The column's panel draws above the owner's panel (a window given a
    // fixed depth may stand above the running depth).
    int32_t depth = ui::WindowManager::NextDepth();
    if (auto ownerPanel = uikit::UITools::FindInParents<uikit::UIRenderPanel>(root); ownerPanel)
        depth = std::max(depth, ownerPanel->GetDepth() + 1);
    auto content = ui::UIFactory::AddChildAt(root, 0, 0, 0);
    content->SetName(n::kModule21DetailContent);
    contentPanel = content->AddComponent<uikit::UIRenderPanel>();
    contentPanel->SetDepth(depth);
    auto section = [&](const char* name) {
        auto label = ui::UIFactory::CreateLabel(content.get(), "", 0, 0, 300, 0, 20);
        label->gameObject()->SetName(name);
        // With the pivot at the top left, a section's y is its upper edge and its text grows
        // downwards. Fill relies on this when it subtracts the printed height from cursorY to find
        // the next block's place.
        label->SetPivot(uikit::UIElementPivot::TopLeft);
        label->SetOverflowMethod(3);
        label->SetSpacingY(4);
        label->SetDimensions(300, 0);
        return label;
    };
    auto separator = [&](const char* name) {
        return MakeSprite(content.get(), name, n::kModule21DetailSeparatorSprite, 0, 0, 300, 3, 0);
    };
    section1 = section(n::kModule21DetailSection1);
    separator1 = separator(n::kModule21DetailSeparator1);
    section2 = section(n::kModule21DetailSection2);
    separator2 = separator(n::kModule21DetailSeparator2);
    section3 = section(n::kModule21DetailSection3);
    separator3 = separator(n::kModule21DetailSeparator3);
    section4 = section(n::kModule21DetailSection4);
    separator4 = separator(n::kModule21DetailSeparator4);
    section5 = section(n::kModule21DetailSection5);
    separator5 = separator(n::kModule21DetailSeparator5);
    // These blocks start hidden because Fill only ever switches them on, and sections 3 to 5 only
    // when the item has data for them. Section 1, section 2 and the first separator are always
    // used and stay visible.
    for (const auto& s : {separator2, separator3, separator4, separator5}) Show(s, false);
    for (const auto& s : {section3, section4, section5}) Show(s, false);
    auto arrow = [&](const char* name, const char* sprite) {
        // Both arrows share one callback, and OnArrowClick tells them apart by object name, so the
        // two names must differ. The method is virtual, so a click reaches the override of the
        // panel's own class.
        auto cell = ui::UIFactory::CreateIconCell(
            root, name, sprite, sprite, sprite, 945, -90,
            uikit::UIObjectEventHandler::Callback(this, &Module21DetailPanelBase::OnArrowClick), "", true);
        cell->SetPosition(945, -90, -10);
        cell->SetSize(30, 20);
        cell->SetDepth(2);
        cell->gameObject()->SetActive(false);
        return cell;
    };
    arrowEnd = arrow(n::kModule21DetailArrowEnd, n::kModule21DetailArrowSprite);
    arrowTop = arrow(n::kModule21DetailArrowTop, n::kModule21DetailArrowSprite);
    footerLabel = MakeLabel(root, n::kModule21DetailFooter, 0, 0, 2);
    footerLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    footerIcon = MakeSprite(root, n::kModule21DetailFooterIcon, n::kModule21DetailFooterSprite, 0, 0, 30, 23, 1);
    footerIcon->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.01f));
    footerIcon->gameObject()->SetActive(false);

    // Must be set before the waiting data is handed on. With built still false, SetData would only
    // mark the data as pending again and the column would stay empty.
    built = true;
    if (pending) {
        pending = false;
        SetData(storedItem, storedOwner.get());
    }
}

// ---------------------------------------------------------------- fill

void Module21DetailPanelBase::SetData(const std::shared_ptr<framework::ItemData>& value, DetailPanelHost* owner) {
    // Both values are stored before the check, so a call that comes too early loses nothing. If
    // several come before Build, the last one wins.
    storedItem = value;
    storedOwner = owner;
    if (!built) {
        pending = true;
        return;
    }
    Fill();
}

// Lays out the whole column from storedItem. An item that is null or not a GeneralItemData leaves
// item null; the header, score, stats and price line are then still filled from defaults, and the
// optional sections stay hidden.
void Module21DetailPanelBase::Fill() {
    const bool mainScreen = IsMainScreen();
    DetailPanelHost* owner = storedOwner.get();
    const int32_t W = owner ? owner->GetWidth() : 350;
    // A new panel has cursorY at 0, so the first section starts at y -138, below the header, whose
    // widgets have fixed places.
    cursorY -= topMargin;
    item = std::dynamic_pointer_cast<framework::GeneralItemData>(storedItem);
    iconCell->SetOrClearData(item);
    const std::string idText = storedItem ? storedItem->IdText : std::string();

    // Header.
    line1->SetText(Text(110921));
    line3->SetText(Text(100557) + GradeText(idText));
    titleLabel->SetText(item ? ItemUtil::ColoredNameWithCount(ui::CatalogItem{
                                   item->IdText, item->itemName, item->quality, item->count, item->listedCount})
                             : std::string());
    const int32_t level = item ? item->level : 0;
    // On the main screen a level above 1000 holds two numbers: 2015 is shown through text 107538
    // with 2 and 15. A level of exactly 1000, or any level in the item tip, is printed as it
    // stands.
    if (mainScreen && level >= 1001)
        line2->SetText(TextTable::GetText(kLevelKey) +
                       Replace(Text(107538), {std::to_string(level / 1000), std::to_string(level % 1000)}));
    else
        line2->SetText(TextTable::GetText(kLevelKey) + std::to_string(level));

    // Section 1: the score (and the special line of the special slot).
    PlaceAt(section1, 30, cursorY);
    score = ScoreItem(item.get());
    // The score is cut, not rounded: 12.9 prints as 12.
    std::string text =
        std::string(kScoreLead) + Text(105452) + kScoreSeparator + std::to_string(int32_t(score)) + kColourEnd;
    if (item && ItemUtil::ItemConfig(idText) == kSpecialPart)
        text += kLineBreak + Text(107034) + std::to_string(item->general4);
    section1->SetText(text);
    // From y -138 a printed height of 24 puts the separator at -165, and the 5 below it starts the
    // next section at -170.
    cursorY = cursorY - 3 - Printed(section1);
    PlaceAt(separator1, 175, cursorY);
    cursorY -= 5;

    // Section 2: the base stats.
    section2->SetText(StatsText(item.get()));
    PlaceAt(section2, 30, cursorY);
    Show(separator2, true);
    // StatsText ends every line with a break, the last one too, and 20 of the printed height is
    // given back here. From y -170 a height of 60 puts the separator at -210.
    cursorY = cursorY + 20 - Printed(section2);
    PlaceAt(separator2, 175, cursorY);
    cursorY -= 5;

    // Section 3: the attribute lines.
    if (item && !item->attributeList.empty() && item->attributeList.front().Value5 != 0) {
        Show(section3, true);
        Show(separator3, true);
        std::string lines = Text(107030) + kLineBreak;
        for (size_t i = 0; i < item->attributeList.size(); ++i) {
            const auto& e = item->attributeList[i];
            lines += ui::GameObjectUtil::BuildTextList(StatKeys::NameOfIndex(e.StatIndex) + kNamePiece, kNameColour);
            // Value7 is printed as the left end of the range and Value6 as the right one: values
            // 12, 20 and 5 in Value5, Value6 and Value7 read "12 (5-20)".
            lines += std::to_string(e.Value5) + kRangeOpen + std::to_string(e.Value7) + kRangeMiddle +
                     std::to_string(e.Value6) + kRangeClose;
            if (i + 1 < item->attributeList.size()) lines += kLineBreak;
        }
        section3->SetText(lines);
        PlaceAt(section3, 30, cursorY);
        cursorY = cursorY - 5 - Printed(section3);
        PlaceAt(separator3, 175, cursorY);
        cursorY -= 5;
    }

    // Section 4: the bonus lines, two entries to a line.
    const auto& bonus = item ? item->attributeLists.first : std::vector<framework::Module64Entry>{};
    if (!bonus.empty() && bonus.front().Value5 != 0) {
        Show(section4, true);
        PlaceAt(section4, 30, cursorY);
        std::string lines = Text(107031) + kLineBreak;
        const auto& colours = ItemUtil::QualityColorCodes();
        for (size_t i = 0; i < bonus.size(); ++i) {
            const auto& e = bonus[i];
            const std::string value = std::to_string(e.Value5);
            // The main screen hides entries that are not above 0, but such an entry still adds its
            // pad or line break below, so the pairing of the later entries does not shift.
            if (!mainScreen || e.Value5 > 0) {
                // A colour index outside the table falls back to the first colour, so the table
                // must hold at least one.
                const std::string code =
                    e.Value4 >= 0 && size_t(e.Value4) < colours.size() ? colours[size_t(e.Value4)] : colours[0];
                lines += ItemUtil::Colored(StatKeys::NameOfIndex(e.StatIndex) + kNamePiece + value, code);
            }
            lines += i % 2 == 0 ? ColumnPad(value) : std::string(kLineBreak);
        }
        section4->SetText(lines);
        int32_t d = Printed(section4);
        // An even number of entries ends on a line break: with 4 entries, the one at index 3 adds
        // a break that no text follows. 17 of the height is taken off for it; an odd count ends
        // with padding and needs no correction.
        if (bonus.size() % 2 == 0) d -= 17;
        cursorY -= d;
        Show(separator4, true);
        PlaceAt(separator4, 175, cursorY);
    }

    // Section 5: the linked items.
    const auto& linkedA = item ? item->extraListA : std::vector<std::pair<int32_t, int32_t>>{};
    const auto& linkedB = item ? item->extraListB : std::vector<std::pair<int32_t, int32_t>>{};
    // Section 5 serves both lists. If linkedA has entries, it writes the heading and its lines,
    // and linkedB's lines are appended below them. The second branch writes the heading alone, for
    // when only linkedB has entries.
    if (!linkedA.empty()) {
        cursorY -= 5;
        Show(section5, true);
        PlaceAt(section5, 30, cursorY);
        std::string lines = Text(107032) + kLineBreak;
        for (size_t i = 0; i < linkedA.size(); ++i) {
            lines += LinkedText(linkedA[i].first);
            if (i + 1 < linkedA.size()) lines += kLineBreak;
        }
        section5->SetText(lines);
        cursorY -= Printed(section5);
        Show(separator5, true);
        PlaceAt(separator5, 175, cursorY);
    } else if (!linkedB.empty()) {
        cursorY -= 5;
        Show(section5, true);
        PlaceAt(section5, 30, cursorY);
        section5->SetText(Text(107032));
        cursorY -= 24;
    }
    for (const auto& [configId, unused] : linkedB) {
        (void)unused;
        // An id of 0 marks an empty place and takes no line: ids 5001, 0 and 5002 add two lines
        // and move the cursor by 48. The separator moves down with each line, so it ends under the
        // last one.
        if (configId == 0) continue;
        section5->SetText(section5->GetText() + kLineBreak + LinkedText(configId));
        cursorY -= 24;
        Show(separator5, true);
        PlaceAt(separator5, 175, cursorY);
    }

    // The clip window for a tall column.
    contentHeight = std::abs(cursorY) + 3;
    if (std::abs(cursorY) > maxHeight) {
        const int32_t h = std::abs(cursorY);
        arrowEnd->gameObject()->SetActive(true);
        arrowTop->gameObject()->SetActive(true);
        contentPanel->SetClipping(3);
        dragCollider = uikit::UITools::AddBoxCollider(contentPanel->gameObject());
        const int32_t colliderWidth = mainScreen ? W - 20 : W;
        // The drag area covers the full text, not just the visible part. With a bottom at y -600,
        // the centre is at -(138 + 600) / 2 = -369 and the height 462, which spans -138 to -600.
        dragCollider->SetCenter(engine::Vector3(float(W / 2), float(-((topMargin + h) / 2)), 0));
        dragCollider->SetSize(engine::Vector3(float(colliderWidth), float(h - topMargin), 0));
        // From here on the cursor stands at the lower edge of the clip window, so the price line
        // and the arrows sit right below it however long the text is.
        cursorY = -maxHeight;
        // The region is given as centre and size: centre y -(138 + 490) / 2 = -314 and height 352
        // reach from -138 to -490.
        contentPanel->SetBaseClipRegion(engine::Vector4(float(W / 2), float(-((topMargin + maxHeight) / 2)), float(W),
                                                        float(maxHeight - topMargin)));
        auto drag = contentPanel->gameObject()->AddComponent<uikit::UILegacyDragPanel>();
        // Limits dragging to the vertical axis.
        drag->axisScale = engine::Vector3(0, 1, 0);
        contentPanel->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    }

    // The price line.
    cursorY -= 10;
    PlaceAt(footerLabel, 30, cursorY);
    arrowEnd->SetPosition(270, float(cursorY - 10), -10);
    arrowTop->SetPosition(305, float(cursorY - 10), -10);
    const int32_t price = item ? item->price : 0;
    // The price is 0 without an item, so inside this branch item is set and its currency can be
    // read for the icon's name.
    if (price >= 1) {
        footerLabel->SetText(Text(105501) + kPricePiece + std::to_string(price));
        footerIcon->SetSpriteName(std::string(n::kModule21DetailFooterPrefix) + std::to_string(item->currency));
        PlaceAt(footerIcon, 97, cursorY - 10);
        footerIcon->gameObject()->SetActive(true);
    } else {
        footerLabel->SetText(Text(105502));
        footerIcon->gameObject()->SetActive(false);
    }

    cursorY -= 35;
    // The owner gets a positive height. A clipped column ends at -490 - 10 - 35 = -535 and reports
    // 535; the frame is then 485 high and, starting at y -42, ends at -527, just inside that
    // height.
    if (owner) owner->SetContentHeight(std::abs(cursorY));
    frame->SetDimensions(W - 30, std::abs(cursorY) - 50);
    // The stored values only carry the data from SetData to here. Dropping them means the panel
    // keeps no link to its owner; the item itself lives on in the item field.
    storedOwner = nullptr;
    storedItem = nullptr;
}

void Module21DetailPanelBase::OnArrowClick(engine::GameObject* clicked) {
    if (!contentPanel) return;
    const bool toEnd = clicked && arrowEnd && clicked->name() == arrowEnd->gameObject()->name();
    // The content is moved up by the part that does not fit: a column ending at y -600 has
    // contentHeight 603, so the target is 603 - 490 = 113. The other arrow returns it to 0.
    const engine::Vector3 target =
        toEnd ? engine::Vector3(0, float(contentHeight - maxHeight), 0) : engine::Vector3(0, 0, 0);
    uikit::UIPanelSpring::Begin(contentPanel->gameObject(), target, 15);
}

// ---------------------------------------------------------------- texts

std::string Module21DetailPanelBase::StatsText(const framework::ItemData* value) {
    // The cast of a null pointer is null too, so IdText is read only from an existing general
    // item.
    if (dynamic_cast<const framework::GeneralItemData*>(value) == nullptr) return {};
    const auto values = StatKeys::BaseStatsOf(value->IdText);
    std::string text;
    for (size_t k = 0; k < values.size(); ++k)
        if (values[k] >= 1)
            text += std::string(kStatLead) + StatKeys::NameOf(StatKeys::BaseKeys()[k]) + kStatSeparator +
                    std::to_string(values[k]) + kStatEnd;
    return text;
}

std::string Module21DetailPanelBase::ColumnPad(const std::string& valueText) {
    // Text and padding add up to 11 characters for lengths 1 to 6: "120" gets 8 spaces, and a
    // six-digit value gets the default 5. A minus sign counts as a character. Longer values also
    // get 5, so their second column moves to the right.
    switch (valueText.size()) {
        case 1:
            return "          ";
        case 2:
            return "         ";
        case 3:
            return "        ";
        case 4:
            return "       ";
        case 5:
            return "      ";
        default:
            return "     ";
    }
}

// ---------------------------------------------------------------- the item windows' bodies

namespace {

// Module21Data::Store writes this container number into each item it keeps, which is what makes
// those items match.
bool InModule21List(const framework::ItemData& value) { return value.Container == Module21Data::kContainer; }

bool IsMarkedGeneral(const framework::ItemData& value) {
    return dynamic_cast<const framework::GeneralItemData*>(&value) != nullptr && ItemUtil::HasMarker(value.IdText);
}

// Makes a panel on the given object and hands it the data at once. This works whether or not
// OnInit has already run, because SetData holds early data back until Build is done.
template <class Panel>
engine::Handle<engine::MonoBehaviour> Create(engine::GameObject& object,
                                             const std::shared_ptr<framework::ItemData>& value,
                                             DetailPanelHost& owner) {
    auto panel = object.AddComponent<Panel>();
    panel->SetData(value, &owner);
    return engine::Handle<engine::MonoBehaviour>(panel.get());
}

}  // namespace

// Each entry joins a name, a test that picks the items and a function that makes the panel. The
// tip window's test looks at the container, the detail window's at the marker in the id, so the
// same item can match in both windows.
void RegisterModule21DetailBodies() {
    ItemDetailBodies::Add(ItemDetailBodies::Owner::Tip,
                          {n::kModule21ItemDetailPanelName, &InModule21List, &Create<Module21ItemDetailPanel>});
    ItemDetailBodies::Add(ItemDetailBodies::Owner::Detail, {n::kModule21MainScreenDetailPanelName, &IsMarkedGeneral,
                                                            &Create<Module21MainScreenDetailPanel>});
}

}  // namespace features
