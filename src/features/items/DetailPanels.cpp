/*
 * Lays out the detail panels of an item window: a general panel with stats, an equipment panel
 * with a comparing twin, and a pack panel with a grid of contents. Show keeps the record and the
 * host; if the widgets do not exist yet, Start builds them first and then shows what was kept.
 * Fill then writes the texts from top to bottom and moves the shared cursor down, to more negative
 * y, by the printed height of each block. So a label needs its text before its height is read, and
 * a block can be placed once those above it are done. At the end the content height goes to the
 * host, which sizes the window's content by it.
 */
#include "features/items/DetailPanels.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/ItemPanelNames.h"
#include "features/items/ItemValues.h"
#include "features/items/LinkLabel.h"
#include "features/items/ModelItemDetailPanel.h"
#include "features/items/PreviewItemDetailPanel.h"
#include "features/items/StatKeys.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1090.h"
#include "scene/state/TextHelpers.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace pn = panel_names;
using framework::TextTable;

std::string Format(const std::string& text, std::initializer_list<std::string> args) {
    return framework::FormatIndexedSafe(text, args);
}

// Levels above 1000 are split into thousands and remainder for text 107538: 2035 passes "2" and
// "35". The test is strict, so 1000 itself still prints as the plain number after the caption.
std::string LevelText(int32_t level) {
    const std::string caption = TextTable::GetText(pn::kLevelKey);
    if (level > 1000)
        return caption +
               Format(TextTable::GetTextById(107538), {std::to_string(level / 1000), std::to_string(level % 1000)});
    return caption + std::to_string(level);
}

// Takes a null component and does nothing, so callers need no check for widgets that were not
// built. The z position is reset to 0 each time.
void Place(engine::Component* c, float x, float y) {
    if (c) c->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
}

void Activate(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// A price below 1, negative ones too, gives text 105502 in place of a number. The callers apply
// the same limit when they decide on the currency icon.
std::string PriceText(int32_t price) {
    if (price < 1) return TextTable::GetTextById(105502);
    return TextTable::GetTextById(105501) + pn::kPriceSeparator + std::to_string(price);
}

}  // namespace

// A state outside the list logs a warning and gives an empty name. The Fill methods of the stat
// and pack panels do not go through here: they check the range themselves and throw.
std::string StateName(int32_t state) {
    const std::vector<std::string>& names = ui::ItemUtil::TextListA();
    if (state < 0 || state >= int32_t(names.size())) {
        engine::Debug::LogWarning(pn::kStateNameLog + std::to_string(state));
        return std::string();
    }
    return names[std::size_t(state)];
}

// Adds the mean of range A, the mean of range B and one and a half times C. With A 10 to 20, B 6
// to 8 and C 4 that is 15 + 7 + 6 = 28. Dividing by 2.0 keeps the halves of odd sums. A null item,
// or one that is not general item data, scores 0.
double ScoreItem(const framework::ItemData* item) {
    const auto* g = dynamic_cast<const framework::GeneralItemData*>(item);
    if (g == nullptr) return 0;
    // Base attributes A and B are ranges (low, high), C a single value.
    const auto& v = g->generalValues;
    return (v[4] + v[5]) / 2.0 + (v[6] + v[7]) / 2.0 + v[2] * 1.5;
}

// ---------------------------------------------------------------- base

void DetailPanelBase::Show(const std::shared_ptr<framework::ItemData>& record, DetailPanelHost* host) {
    // A null record leaves the panel, and a record that still waits for Start, as they were.
    if (!record) return;
    savedRecord = record;
    savedHost = host;
    // Before Start has run there are no widgets to fill, so the call is only noted. Several calls
    // before Start leave the last record and host in place, and Start shows just those.
    if (!built) {
        showPending = true;
        return;
    }
    Fill(record);
}

void DetailPanelBase::Start() {
    Build();
    // Must be set before the pending Show below, or Show would take the panel for unbuilt, mark
    // itself pending again and fill nothing.
    built = true;
    if (showPending) {
        showPending = false;
        Show(savedRecord, savedHost.get());
    }
}

// The height has to be handed over before the host is dropped. Afterwards the panel holds neither
// host nor record, so a Fill that calls this must take what it still needs from them beforehand.
void DetailPanelBase::Report() {
    if (savedHost) savedHost->SetContentHeight(GetContentHeight());
    savedHost = nullptr;
    savedRecord = nullptr;
}

engine::Handle<uikit::UILabel> DetailPanelBase::Label(float x, float y, int32_t depth) {
    auto label = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    label->SetDepth(depth);
    return label;
}

engine::Handle<uikit::UIAtlasSprite> DetailPanelBase::Sprite(const char* sprite, float x, float y, int32_t w,
                                                             int32_t h) {
    auto s = ui::UIFactory::CreateButton(gameObject(), sprite, x, y);
    s->SetDimensions(w, h);
    return s;
}

engine::Handle<ui::ItemIconCell> DetailPanelBase::Icon(float x, float y) {
    auto go = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    auto cell = go->AddComponent<ui::ItemIconCell>();
    cell->SetPosition(x, y, 0);
    cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    cell->SetDepth(2);
    cell->ShowCountLabel(false);
    cell->SetTouchable(false);
    return cell;
}

// Builds the title bar, frame, title and icon into the caller's own fields. The frame starts at 1
// by 1 because its size is known only after Fill has measured the texts. Its pivot is the top left
// corner, so a later SetDimensions lets it grow right and down from 15, -42. Position follows
// pivot here, so that the coordinates hold for the new pivot point.
void DetailPanelBase::BuildFramedHead(engine::Handle<uikit::UIAtlasSprite>& titleBar,
                                      engine::Handle<uikit::UIAtlasSprite>& background,
                                      engine::Handle<uikit::UILabel>& titleLabel,
                                      engine::Handle<ui::ItemIconCell>& iconCell) {
    titleBar = Sprite(pn::kTitleBarSprite, 175, -25, 300, 30);
    titleBar->SetDepth(0);
    background = Sprite(pn::kFrameSprite, 15, -42, 1, 1);
    background->SetPivot(uikit::UIElementPivot::TopLeft);
    background->transform()->SetLocalPosition(engine::Vector3(15, -42, 0));
    background->SetDepth(0);
    titleLabel = Label(175, -25, 1);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(175, -25, 0));
    iconCell = Icon(65, -90);
}

// Height of the text as printed, cut to whole units so that it can be taken from the integer
// cursor. A label that does not exist counts as 0 and moves nothing.
int32_t DetailPanelBase::Printed(const engine::Handle<uikit::UILabel>& label) const {
    return label ? int32_t(label->GetPrintedSize().y) : 0;
}

// ---------------------------------------------------------------- stat panel

namespace {

namespace in = names;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// The record's own name in the colour of its grade.
std::string RecordName(const framework::ItemData& r) {
    const auto& codes = ui::ItemUtil::QualityColorCodes();
    // A grade outside the colour list gives an empty code instead of reading past the end of the
    // list.
    const std::string code = r.quality >= 0 && r.quality < int32_t(codes.size()) ? codes[std::size_t(r.quality)] : "";
    return ui::ItemUtil::Colored(r.itemName, code);
}

engine::Handle<uikit::UIAtlasSprite> Line(engine::GameObject* parent, float x, float y, int32_t w, int32_t h,
                                          const char* name) {
    auto line = ui::UIFactory::CreateButton(parent, pn::kLineSprite, x, y);
    line->SetDimensions(w, h);
    line->gameObject()->SetName(name);
    return line;
}

void Name(engine::Component* c, const char* name) { c->gameObject()->SetName(name); }

}  // namespace

// Turns a list of [stat key, value] pairs into a heading and one line per pair; elements after the
// second are ignored. Bad data throws, both for a list that is no array and for an entry with
// fewer than two elements, whereas LinkedItemText skips such entries. Each line, the last one
// included, closes with the line end.
std::string StatItemDetailPanel::StatsText(const framework::JsonValue& list) {
    std::string text = in::kStatItemStatsHeading;
    if (!list.IsArray()) throw std::invalid_argument("the stat list is no list");
    for (const framework::JsonValue& entry : list.AsArray()) {
        if (!entry.IsArray() || entry.AsArray().size() < 2)
            throw std::invalid_argument("a stat list entry is no pair: " + ui::ConfigPath::TextOf(entry));
        text += StatKeys::NameOf(ui::ConfigPath::TextOf(entry.AsArray()[0])) + in::kStatItemStatSeparator +
                ui::ConfigPath::TextOf(entry.AsArray()[1]) + in::kItemPanelLineEnd;
    }
    return text;
}

void StatItemDetailPanel::Build() {
    engine::GameObject* go = gameObject();
    titleBar = Sprite(pn::kTitleBarSprite, 175, -25, 300, 30);
    titleBar->SetDepth(0);
    Name(titleBar.get(), in::kItemPanelTitleBarName);
    background = ui::UIFactory::CreateButton(go, in::kItemPanelFrameSprite, 0, 0);
    background->SetPivot(uikit::UIElementPivot::TopLeft);
    background->transform()->SetLocalPosition(engine::Vector3(15, -42, 0));
    background->SetDepth(0);
    Name(background.get(), in::kItemPanelFrameName);
    titleLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(175, -25, 0));
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(175, -25, 0));
    titleLabel->SetDepth(1);
    Name(titleLabel.get(), in::kItemPanelTitleName);
    iconObject = ui::UIFactory::AddChildAt(go, 0, 0, 0);
    iconObject->SetName(in::kItemPanelIconName);
    iconCell = iconObject->AddComponent<ui::ItemIconCell>();
    iconCell->SetPosition(65, -90, 0);
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->SetDepth(2);
    iconCell->ShowCountLabel(false);
    iconCell->SetTouchable(false);
    separator1 = Line(go, 175, -135, 300, 3, in::kItemPanelSeparator1Name);
    levelLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    levelLabel->transform()->SetLocalPosition(engine::Vector3(115, -92, 0));
    levelLabel->SetDepth(2);
    Name(levelLabel.get(), in::kItemPanelLevelName);
    // Shared recipe for the text blocks 300 wide. No position is given here, because where a block
    // lands depends on the printed height of those above it; Fill places them.
    auto block = [&](const std::string& text, const char* name, int32_t spacing) {
        auto label = ui::UIFactory::CreateLabelB(go, text, 0, 0, 300, 20, 20);
        label->SetDimensions(300, 20);
        label->SetOverflowMethod(3);
        label->SetPivot(uikit::UIElementPivot::TopLeft);
        label->SetSpacingY(spacing);
        Name(label.get(), name);
        return label;
    };
    descriptionLabel = block("", in::kItemPanelDescriptionName, 4);
    statsLabel = block("", in::kItemPanelStatsName, 4);
    stateLabel = ui::UIFactory::CreateLabel(go, "", 22, -170, 100, 30, 20);
    Name(stateLabel.get(), in::kItemPanelStateName);
    separator2 = Line(go, 0, 0, 300, 3, in::kItemPanelSeparator2Name);
    separator3 = Line(go, 0, 0, 300, 3, in::kItemPanelSeparator3Name);
    // Stays hidden unless Fill meets an extended record, as do the three extra lines below.
    separator3->gameObject()->SetActive(false);
    sourceLabel = block(Text(105500), in::kItemPanelSourceName, 7);
    sourceLabel->SetColor(1, 1, 1, 1);
    priceLabel = ui::UIFactory::CreateLabel(go, Text(105501) + in::kItemPanelPriceSuffix, 0, 0, 100, 30, 20);
    priceLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    Name(priceLabel.get(), in::kItemPanelPriceName);
    currencyIcon = ui::UIFactory::CreateAtlasSprite(go, 0, 0, -0.01f, 1, 0);
    currencyIcon->SetDepth(0);
    Name(currencyIcon.get(), in::kItemPanelCurrencyName);
    currencyIcon->gameObject()->SetActive(false);
    // The given text serves both as the first content of the label and as the name of its object.
    // Fill replaces the content and turns the label on for extended records; for others it stays
    // hidden.
    auto extra = [&](const char* text, float y) {
        auto label = ui::UIFactory::CreateLabel(go, text, 24, int(y), 100, 30, 20);
        label->transform()->SetLocalPosition(engine::Vector3(24, y, 0));
        label->SetColor(4 / 255.0f, 77 / 255.0f, 131 / 255.0f, 1);
        label->SetOverflowMethod(2);
        label->SetPivot(uikit::UIElementPivot::TopLeft);
        label->SetAlignment(1);
        label->SetEffectStyle(0);
        Name(label.get(), text);
        label->gameObject()->SetActive(false);
        return label;
    };
    extraLabel1 = extra(in::kStatItemExtraLine1, -177);
    extraLabel2 = extra(in::kStatItemExtraLine2, -205);
    extraLabel3 = extra(in::kStatItemExtraLine3, -234);
}

void StatItemDetailPanel::Fill(const std::shared_ptr<framework::ItemData>& kept) {
    // The kept record is cleared as the layout starts (kept may be it).
    const std::shared_ptr<framework::ItemData> record = kept;
    iconCell->SetOrClearData(record);
    savedRecord = nullptr;
    const auto* extended = dynamic_cast<const framework::ExtendedItemData*>(record.get());
    titleLabel->SetText(RecordName(*record));
    levelLabel->SetText(LevelText(record->level));
    // Extended records show the fixed text 110459 in place of their own description and get no
    // LinkLabel here.
    if (extended) {
        descriptionLabel->SetText(Text(110459));
    } else {
        descriptionLabel->SetText(ui::GameObjectUtil::BuildTextList(record->description, ui::TextStyle::CodeA));
        // The component is looked up first, so that a second Fill of the same panel does not stack
        // another LinkLabel on the object.
        if (!descriptionLabel->gameObject()->GetComponent<LinkLabel>())
            descriptionLabel->gameObject()->AddComponent<LinkLabel>();
    }
    Place(descriptionLabel.get(), 30, float(cursor));
    // Steps below the description with a gap of 10. From -150 with a printed height of 40 the
    // cursor goes to -200. If stats follow, the gap is taken back first, so they start at -190,
    // and with 60 printed the state line comes at -190 + 15 - 60 = -235.
    cursor = cursor - 10 - Printed(descriptionLabel);
    if (record->arrayNode) {
        cursor += 10;
        statsLabel->SetText(StatsText(*record->arrayNode));
        Place(statsLabel.get(), 30, float(cursor));
        cursor = cursor + 15 - Printed(statsLabel);
    }
    const std::vector<std::string>& states = ui::ItemUtil::TextListA();
    // The index has to be checked here, since operator[] on a vector does not check it. A state
    // without a name ends the layout with an exception rather than an empty line.
    if (record->State < 0 || record->State >= int32_t(states.size()))
        throw std::out_of_range("item state " + std::to_string(record->State) + " has no name");
    stateLabel->SetText(states[std::size_t(record->State)]);
    Place(stateLabel.get(), 30, float(cursor));
    cursor = cursor + 2 - Printed(stateLabel);
    Place(separator2.get(), 175, float(cursor));
    cursor -= 5;
    if (extended) {
        Activate(separator3.get(), true);
        // Pairs each label field with its text so that one loop can lay out all three. The handles
        // are held by pointer, so the loop works on the panel's own fields and not on copies.
        const std::pair<engine::Handle<uikit::UILabel>*, std::string> lines[3] = {
            {&extraLabel1, Text(110460) + extended->text1},
            {&extraLabel2, Text(110461) + extended->text2x},
            {&extraLabel3, Text(110462) + extended->text3}};
        for (const auto& [label, text] : lines) {
            Activate(label->get(), true);
            (*label)->SetText(text);
            Place(label->get(), 30, float(cursor));
            cursor = cursor - 4 - Printed(*label);
        }
        Place(separator3.get(), 175, float(cursor));
        cursor -= 7;
    }
    sourceLabel->SetText(ui::GameObjectUtil::BuildTextList(Text(100584) + record->source, ui::TextStyle::CodeA));
    Place(sourceLabel.get(), 30, float(cursor));
    if (!sourceLabel->gameObject()->GetComponent<LinkLabel>()) sourceLabel->gameObject()->AddComponent<LinkLabel>();
    // A record without a source leaves just the caption, and the price moves up 30 compared with a
    // source text of the same height. From -300 with 24 printed, the price comes at -299 without a
    // source and at -329 with one.
    cursor = record->source.empty() ? cursor + 25 - Printed(sourceLabel) : cursor - 5 - Printed(sourceLabel);
    Place(priceLabel.get(), 30, float(cursor));
    if (record->price < 1) {
        priceLabel->SetText(Text(105502));
        // The icon is switched off explicitly, as an earlier Fill with a priced record may have
        // left it on.
        Activate(currencyIcon.get(), false);
    } else {
        priceLabel->SetText(Text(105501) + in::kStatItemPriceArgument + std::to_string(record->price));
        currencyIcon->SetSpriteName(pn::kCurrencyPrefix + std::to_string(record->currency));
        Place(currencyIcon.get(), 97, float(cursor - 10));
        Activate(currencyIcon.get(), true);
    }
    cursor -= 35;
    // The host is read into a local before the field is cleared, since it is needed for the calls
    // below. Without a host there is no width to go by, so the frame keeps its size and no height
    // is reported.
    DetailPanelHost* host = savedHost.get();
    savedHost = nullptr;
    if (!host) return;
    host->SetContentHeight(GetContentHeight());
    host->SetSubPanelDepth(ui::WindowManager::NextDepth());
    // The frame starts at x 15, so a width of 30 less than the host leaves 15 free on either side:
    // in a host 350 wide it runs from 15 to 335. The 50 comes off the height for the title above
    // the frame.
    background->SetDimensions(host->GetWidth() - 30, GetContentHeight() - 50);
}

// ---------------------------------------------------------------- equipment

namespace {

// An index outside the table gives an empty text, so a label shows its caption alone instead of
// failing.
std::string TableEntry(const std::vector<std::string>& table, int32_t index) {
    return index >= 0 && index < int32_t(table.size()) ? table[std::size_t(index)] : std::string();
}

// A missing root, a missing node and a value that cannot be read all end up as 0. StarBonus relies
// on this to walk its table without checking each path, a missing row included.
int32_t IntOr0(const framework::JsonValue* root, const std::string& path) {
    if (!root) return 0;
    try {
        return ui::ConfigPath::GetNode(root, path) ? ui::ConfigPath::GetInt(root, path) : 0;
    } catch (const std::exception&) {
        return 0;  // a value that does not read counts as 0
    }
}

// The name and stat pairs of a linked item: its configured list of
// [stat key, value] pairs; an id without configuration gives nothing.
std::string LinkedItemText(int32_t itemId) {
    std::shared_ptr<framework::ItemData> other;
    try {
        other = ui::ItemUtil::GetItemDataFor(std::to_string(itemId));
    } catch (const std::exception&) {
        other = nullptr;
    }
    // A lookup that threw and one that found nothing are treated alike, so one bad id does not
    // stop the rest of the panel from being filled.
    if (!other) return "";
    std::string text = other->itemName + pn::kLinkedNameSuffix;
    if (other->arrayNode && other->arrayNode->IsArray())
        for (const framework::JsonValue& pair : other->arrayNode->AsArray()) {
            // Incomplete pairs are passed over, where StatsText would throw.
            if (!pair.IsArray() || pair.AsArray().size() < 2) continue;
            text += StatKeys::NameOf(ui::ConfigPath::TextOf(pair.AsArray()[0])) + pn::kStatSeparator +
                    ui::ConfigPath::TextOf(pair.AsArray()[1]);
        }
    return text;
}

}  // namespace

// Spreads a star level over the row of ten stars: each star gets the tens, and the first ones, as
// many as the units, get one more. For level 23, stars 0 to 2 are of tier 3 and stars 3 to 9 of
// tier 2, and 3 * 3 + 7 * 2 is 23 again. Level 0 gives tier 0 throughout.
int32_t EquipDetailPanel::StarTier(int32_t starLevel, int32_t i) {
    return i < starLevel % 10 ? starLevel / 10 + 1 : starLevel / 10;
}

const std::string& EquipDetailPanel::Padding(int32_t length) {
    // Spaces that line the values up in the panel's font: a value of one
    // character gets the most.
    static const std::array<std::string, 11> kPadding = {
        "", "          ", "         ", "        ", "       ", "      ", "     ", "    ", "   ", "  ", " "};
    static const std::string kNone;
    // Lengths outside 1 to 10 give no padding. Both results are static, so the returned reference
    // stays valid after the call.
    return length >= 1 && length <= 10 ? kPadding[std::size_t(length)] : kNone;
}

// Length is counted in bytes, which equals characters for the digits and plain signs of a number.
// A text of 3 gets 8 spaces, so texts of 1 to 10 all come out 11 long; longer ones are returned
// unchanged.
std::string EquipDetailPanel::PadColumn(const std::string& text) {
    const int32_t length = int32_t(text.size());
    if (length < 1 || length > 10) return text;
    return text + Padding(length);
}

// The space between two gems on one line. Values of one to four characters have a table of their
// own, wider than Padding, with one space fewer for each further character. Other lengths borrow a
// fixed entry of Padding.
std::string EquipDetailPanel::GapAfter(const std::string& text) {
    static const std::array<std::string, 5> kGaps = {"", "            ", "           ", "          ", "         "};
    const int32_t length = int32_t(text.size());
    if (length >= 1 && length <= 4) return kGaps[std::size_t(length)];
    return Padding(length == 5 ? 8 : 6);
}

// The stat key that belongs to the item's configured slot. PartsText compares it with the keys of
// the other slots, and FillSet makes it the last part of the key for the set table. Without an
// item the id -1 is looked up.
std::string EquipDetailPanel::MainStatKey() const {
    return StatKeys::KeyForId(item ? ui::ItemUtil::ItemConfig(item->IdText) : -1);
}

std::string EquipDetailPanel::StarBonusText(const framework::GeneralItemData& record,
                                            const std::string& statKey) const {
    // The twin passes true and so gathers the bonuses of all rows for the part, while the tip is
    // content with the first row.
    return StarBonus(record, statKey, compare_);
}

// Looks up what the star level adds to one stat of the record's part. The result is empty, not an
// error, when the table or its rows are missing, the part is unknown, the stat does not belong to
// the part or the level is 0, so callers can append it unconditionally.
std::string EquipDetailPanel::StarBonus(const framework::GeneralItemData& record, const std::string& statKey,
                                        bool everyRow) {
    std::string result;
    const framework::JsonValue* table = Module62Data::GetTable();
    if (!table) return result;
    const auto& partKeys = StatKeys::PartKeyLists();
    const framework::JsonValue* root = ui::ConfigPath::GetNode(table, pn::kStarTableKey);
    const framework::JsonValue* rows = root ? ui::ConfigPath::GetNode(root, pn::kStarPartListKey) : nullptr;
    if (!rows || !rows->IsArray() || rows->AsArray().empty()) return result;
    const int32_t count = int32_t(rows->AsArray().size());
    // Parts count from 1 and the key lists from 0, hence the check on both ends before part - 1 is
    // used as an index.
    if (record.part < 1 || record.part > int32_t(partKeys.size())) return result;
    const std::vector<std::string>& keys = partKeys[std::size_t(record.part - 1)];
    if (keys.empty()) return result;
    const int32_t level = record.general3;
    for (int32_t r = 0; r < count; ++r) {
        const std::string rowPath = pn::kStarRowPrefix + std::to_string(r);
        if (IntOr0(root, rowPath + pn::kStarRowPartSuffix) != record.part) continue;
        const framework::JsonValue* row = ui::ConfigPath::GetNode(root, rowPath);
        for (const std::string& key : keys) {
            int32_t a = 0, b = 0;
            // Level entries are stored from 0, so level 7 reads entry 6. Level 0 has no entry;
            // both values stay 0 and no bonus comes out.
            if (level != 0) {
                const std::string path = key + pn::kKeySeparator + std::to_string(level - 1);
                a = IntOr0(row, path + pn::kKeySuffixLow);
                b = IntOr0(row, path + pn::kKeySuffixHigh);
            }
            if (key != statKey) continue;
            // The bonus is the distance between the two stored values, whichever is larger: 40 and
            // 55 show as 15. Equal values add nothing to the text.
            const int32_t d = std::abs(a - b);
            if (d != 0) result += ui::ItemUtil::Colored(pn::kBonusPrefix + std::to_string(d), pn::kBonusColour);
            break;
        }
        // The tip stops at the first row of the part.
        if (!everyRow) break;
    }
    return result;
}

// Lists the names of all slots whose stat key is the same as that of this item, and marks those
// that count as active with the given colour. Entry 0 of the name list is left out, since the
// slots start at 1.
std::string EquipDetailPanel::PartsText(int32_t colourIndex) const {
    if (!item) return "";
    const net::Msg1090* set = item->StatRecord.get();
    const std::string mainKey = MainStatKey();
    const int32_t slot = ui::ItemUtil::ItemConfig(item->IdText);
    const auto& names = ui::ItemUtil::TextListC();
    const auto& colours = ui::ItemUtil::QualityColorCodes();
    const std::string colour =
        colourIndex >= 0 && colourIndex < int32_t(colours.size()) ? colours[std::size_t(colourIndex)] : "";
    std::string text;
    for (int32_t p = 1; p < int32_t(names.size()); ++p) {
        if (StatKeys::KeyForId(p) != mainKey) continue;
        bool active = false;
        if (item->Container == 1) {
            // A complete set lights every listed slot, and in the twin so does a piece count of 6.
            // If neither holds, each slot is judged by the item found for it in EquipStore::Table.
            // Without a set record no slot is lit.
            active = set && (set->completeFlag == 1 || (compare_ && set->pieceCount == 6));
            if (!active && set) {
                auto it = EquipStore::Table.find(p);
                const framework::ItemData* worn = it == EquipStore::Table.end() ? nullptr : it->second.get();
                // The worn piece must have grade 4 and level 20 at least, and exactly the grade of
                // the set. For the level, atLeastFlag decides: with a set level of 40, a worn
                // piece of level 60 counts when the flag is set, and does not when it is 0.
                active = worn && worn->quality >= 4 && worn->level >= 20 && worn->quality == set->setGrade &&
                         (set->atLeastFlag == 0 ? worn->level == set->setLevel : worn->level >= set->setLevel);
            }
        } else {
            // Outside container 1 the worn equipment is not consulted, and just the item's own
            // slot is lit.
            active = slot == p;
        }
        const std::string& name = names[std::size_t(p)];
        text += active ? scene::TextHelpers::FormatFixedText(name, colour) + pn::kActivePartEnd
                       : pn::kInactiveColour + name + pn::kInactivePartEnd;
    }
    return text;
}

// Writes the lines for the first two bonus tiers of a set and colours them by progress. Null or
// non-array tiers give an empty text, which lets FillSet pass on a failed table lookup as it is.
std::string EquipDetailPanel::SetBonusText(const framework::JsonValue* tiers) const {
    if (!tiers || !tiers->IsArray() || !item || !item->StatRecord) return "";
    const int32_t c = item->StatRecord->pieceCount, f = item->StatRecord->completeFlag;
    const int32_t count = int32_t(tiers->AsArray().size());
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        // The colour of each tier, or none when the tier has no line.
        const char* colour = nullptr;
        // With completeFlag 0, 3 pieces light the first tier and leave the second dim, 2 pieces
        // leave both dim and 6 light both. With completeFlag 1 the upper tier replaces the lower
        // one, which is dimmed and gets a note after it. Tiers from the third on have no line.
        if (i <= 1) {
            if (f == 0 && c <= 5)
                colour = i == 0 ? (c > 2 ? pn::kActiveColour : pn::kInactiveColour) : pn::kInactiveColour;
            else if (f == 1)
                colour = i == 0 ? pn::kInactiveColour : pn::kActiveColour;
            else if (c == 6)
                colour = pn::kActiveColour;
        }
        if (colour) {
            const std::string index = std::to_string(i);
            const std::string label = i == 0 ? pn::kLowerTierLabel : pn::kUpperTierLabel;
            const std::string stat = ui::ConfigPath::GetString(tiers, index + pn::kKeySuffixLow).value_or("");
            float bonus = 0;
            try {
                bonus = ui::ConfigPath::GetFloat(tiers, index + pn::kKeySuffixHigh);
            } catch (const std::exception&) {
                bonus = 0;  // a bonus that does not read shows 0
            }
            // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
            std::ostringstream value;
            value << bonus;
            text += colour + FormatIndexedSafe(TextTable::GetTextById(100562), {label}) + Padding(10) +
                    StatKeys::NameOf(stat) + pn::kBonusPrefix + value.str() +
                    (i == 0 ? pn::kColourClose : pn::kUpperTierClose);
            if (i == 0 && f == 1) text += TextTable::GetText(pn::kInactiveNoteKey);
        }
        // The break stands between tiers, whether or not the tier before it produced a line, and
        // is left off after the last.
        if (i + 1 < count) text += pn::kLineBreak;
    }
    return text;
}

void EquipDetailPanel::Build() {
    BuildFramedHead(titleBar, background, titleLabel, iconCell);
    iconCell->gameObject()->SetName("EquipIcon");
    titleBar->gameObject()->SetName("EquipTitleBar");
    background->gameObject()->SetName("EquipBackground");
    titleLabel->gameObject()->SetName("EquipTitle");
    line1Label = Label(115, -58);
    line1Label->gameObject()->SetName("EquipLine1");
    line2Label = Label(115, -80);
    line2Label->gameObject()->SetName("EquipLine2");
    levelLabel = Label(115, -102);
    levelLabel->gameObject()->SetName("EquipLevel");
    line4Label = Label(115, -124);
    line4Label->gameObject()->SetName("EquipLine4");
    // The twin has no stamp, so the field stays empty there and must be checked before use.
    if (!compare_) {
        stamp = Sprite(pn::kStampSprite, 275, -73, 108, 79);
        stamp->SetDepth(5);
        stamp->gameObject()->SetName("EquipStamp");
    }
    // Fill sets the sprites of stars 0 to 9 by index without looking at the size of the list, so
    // the number built here and the number filled there have to agree.
    for (int i = 0; i < 10; ++i) {
        auto star = Sprite(pn::kStarSprite, float(37 + 31 * i), -145, 30, 30);
        star->gameObject()->SetName(pn::kStarObjectPrefix + std::to_string(i));
        stars.push_back(star);
    }
    headerSeparator = Sprite(pn::kLineSprite, 175, -162, 300, 3);
    headerSeparator->gameObject()->SetName("EquipHeaderSeparator");
    // The content blocks become children of this object, so they move and are clipped together
    // when the text is too long. Title, icon, stars, arrows and price hang on the panel itself and
    // stay in place.
    auto scrollObject = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    scrollObject->SetName("EquipScroll");
    scrollPanel = scrollObject->AddComponent<uikit::UIRenderPanel>();
    scrollPanel->SetDepth(ui::WindowManager::NextDepth());
    // Blocks that depend on the item's data are created inactive, and FillContent turns on those
    // that have something to show. Score and base attributes are active from the start. Positions
    // come later, from the running y.
    auto contentLabel = [&](const char* name, bool active, int32_t width = 300) {
        auto label = ui::UIFactory::CreateLabel(scrollObject.get(), "", 0, 0, width, 0, 20);
        label->gameObject()->SetName(name);
        label->SetPivot(uikit::UIElementPivot::TopLeft);
        label->SetOverflowMethod(3);
        label->SetSpacingY(4);
        label->SetDimensions(width, 0);
        label->gameObject()->SetActive(active);
        return label;
    };
    auto separator = [&](const char* name, bool active) {
        auto line = ui::UIFactory::CreateButton(scrollObject.get(), pn::kLineSprite, 175, 0);
        line->gameObject()->SetName(name);
        line->SetDimensions(300, 3);
        line->gameObject()->SetActive(active);
        return line;
    };
    scoreLabel = contentLabel("ScoreLabel", true);
    separatorScore = separator("ScoreSeparator", true);
    baseLabel = contentLabel("BaseLabel", true);
    separatorBase = separator("BaseSeparator", false);
    extraLabel = contentLabel("ExtraLabel", false);
    separatorExtra = separator("ExtraSeparator", false);
    gemLabel = contentLabel("GemLabel", false);
    separatorGems = separator("GemSeparator", false);
    linkedLabel = contentLabel("LinkedLabel", false);
    separatorLinked = separator("LinkedSeparator", false);
    setBackground = ui::UIFactory::CreateButton(scrollObject.get(), pn::kSetBandSprite, 0, 0);
    setBackground->gameObject()->SetName("SetBand");
    setBackground->SetDimensions(300, 3);
    setBackground->SetDepth(1);
    setBackground->SetPivot(uikit::UIElementPivot::TopLeft);
    setBackground->gameObject()->SetActive(false);
    setLabel = ui::UIFactory::CreateLabelStyled(scrollObject.get(), "", 0, 0, compare_ ? 288 : 300, 0, 20);
    setLabel->gameObject()->SetName("SetLabel");
    setLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    setLabel->SetOverflowMethod(3);
    setLabel->SetSpacingY(4);
    setLabel->SetDimensions(compare_ ? 288 : 300, 0);
    setLabel->gameObject()->SetActive(false);
    setLabel->SetDepth(2);
    // Both arrows share one handler, which tells them apart by the clicked object. They stay
    // hidden until Fill finds content higher than the scroll window.
    auto arrow = [&](const char* name, const char* sprite) {
        auto cell = ui::UIFactory::CreateIconCell(
            gameObject(), name, sprite, sprite, sprite, 945, -90,
            uikit::UIObjectEventHandler::Callback(this, &EquipDetailPanel::OnArrowClick), "", true);
        cell->SetPosition(945, -90, -10);
        cell->SetSize(30, 20);
        cell->SetDepth(2);
        cell->gameObject()->SetActive(false);
        return cell;
    };
    arrowDown = arrow(pn::kArrowDownName, pn::kArrowDownSprite);
    arrowUp = arrow(pn::kArrowUpName, pn::kArrowUpSprite);
    priceLabel = Label(30, 0, 2);
    priceLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    priceLabel->gameObject()->SetName("EquipPrice");
    currencySprite = ui::UIFactory::CreateAtlasSprite(gameObject(), 0, 0, -0.01f, 1, 0);
    currencySprite->gameObject()->SetName("EquipCurrency");
    currencySprite->SetDepth(0);
    currencySprite->gameObject()->SetActive(false);
}

// Besides returning the text this sets the score field. In the twin the item worn in the same slot
// is looked up, and the difference is added in the better or worse colouring. In the tip, or with
// an empty slot, only the item's own score is shown.
std::string EquipDetailPanel::ScoreLine(int32_t slot) {
    score = 0;
    const framework::ItemData* worn = nullptr;
    if (compare_)
        if (const auto& own = framework::DataManager::Instance().LocalPlayer) {
            auto it = own->ItemsA.find(slot);
            if (it != own->ItemsA.end()) worn = it->second.get();
        }
    const double wornScore = worn ? ItemValues::Score(*worn) : 0;
    score = item ? ItemValues::Score(*item) : 0;
    // Better or worse is decided on the exact scores, while the text uses whole numbers. Scores of
    // 120.9 and 100.2 show 120 and a gain of 20; 100.6 against 100.2 still counts as better and
    // shows a gain of 0.
    const int64_t s = int64_t(score), v = int64_t(wornScore);
    std::string text =
        std::string(pn::kScoreOpen) + TextTable::GetTextById(105452) + pn::kScoreValueOpen + std::to_string(s);
    if (worn && score > wornScore) return text + pn::kBetterOpen + std::to_string(s - v) + pn::kBetterClose;
    if (worn && score < wornScore) return text + pn::kWorseOpen + std::to_string(v - s) + pn::kWorseClose;
    return text + pn::kColourClose;
}

void EquipDetailPanel::Fill(const std::shared_ptr<framework::ItemData>& record) {
    // The cast gives null for records that are not general item data. Such a record still gets
    // name, level, score line and price; the fields read through item fall back to 0 or an empty
    // text.
    item = std::dynamic_pointer_cast<const framework::GeneralItemData>(record);
    // The running y starts below the fixed header and is negative from here on, so its absolute
    // value is the height used so far, header included.
    int32_t y = cursor - kHeaderHeight;
    iconCell->SetOrClearData(record);
    titleLabel->SetText(ui::ItemUtil::ColoredNameWithCount(ui::CatalogItem{
        record->IdText, record->itemName, record->quality, record->count, item ? item->listedCount : 0}));
    const int32_t partExtra = item ? item->partExtra : 0;
    const int32_t part = item ? item->part : 0;
    line1Label->SetText(
        TextTable::Concat({TextTable::GetTextById(100585), TableEntry(ui::ItemUtil::TextListE(), partExtra)}));
    line2Label->SetText(
        TextTable::Concat({TextTable::GetTextById(100557), TableEntry(ui::ItemUtil::TextListC(), part)}));
    levelLabel->SetText(compare_ ? LevelText(record->level)
                                 : TextTable::GetText(pn::kLevelKey) + std::to_string(record->level));
    scoreLabel->transform()->SetLocalPosition(engine::Vector3(30, float(y), 0));
    const int32_t slot = ui::ItemUtil::ItemConfig(record->IdText);
    // From quality 5 on the line shows the level less general2, so level 60 with a general2 of 5
    // shows 55. Below that an empty text is set, which also wipes what an earlier record left.
    line4Label->SetText(record->quality >= 5 ? Format(TextTable::GetTextById(100588),
                                                      {std::to_string(record->level - (item ? item->general2 : 0))})
                                             : std::string());
    std::string text = ScoreLine(slot);
    if (slot == 11 && item) text += pn::kLineBreak + TextTable::GetTextById(107034) + std::to_string(item->general4);
    scoreLabel->SetText(text);
    y = y - 3 - Printed(scoreLabel);
    separatorScore->transform()->SetLocalPosition(engine::Vector3(175, float(y), 0));
    y -= 5;
    FillContent(y);
    // Kept for OnArrowClick, which derives the scroll distance from it. It must be taken here,
    // since y is cut down to the window height below.
    contentHeight = std::abs(y) + 3;
    DetailPanelHost* host = savedHost.get();
    const int32_t w = host ? host->GetWidth() : ItemDetailWindow::kWidth;
    // Content that fits needs no clipping, drag or arrows, and the price follows directly under
    // it. Longer content gets a fixed window between the header and kScrollWindowHeight.
    if (std::abs(y) > kScrollWindowHeight) {
        const int32_t h = std::abs(y);
        arrowDown->gameObject()->SetActive(true);
        arrowUp->gameObject()->SetActive(true);
        scrollPanel->SetClipping(3);
        scrollCollider = uikit::UITools::AddBoxCollider(scrollPanel->gameObject());
        // The collider covers the full content below the header, also the part that is clipped.
        // With a header of 160 and content down to 700, its centre is at -430 and its height 540,
        // which spans -160 to -700.
        scrollCollider->SetCenter(engine::Vector3(float(w / 2), float(-((kHeaderHeight + h) / 2)), 0));
        scrollCollider->SetSize(engine::Vector3(float(compare_ ? w - 20 : w), float(h - kHeaderHeight), 0));
        // From here on y is the lower edge of the window and no longer the end of the content, so
        // price and arrows land below the visible part.
        y = -kScrollWindowHeight;
        // The clip region covers only the visible part. With a header of 160 and a window height
        // of 400, its centre is at -280 and its height 240, which spans -160 to -400.
        scrollPanel->SetBaseClipRegion(engine::Vector4(float(w / 2),
                                                       float(-((kHeaderHeight + kScrollWindowHeight) / 2)), float(w),
                                                       float(kScrollWindowHeight - kHeaderHeight)));
        auto drag = scrollPanel->gameObject()->AddComponent<uikit::UILegacyDragPanel>();
        // Restricts dragging to the vertical axis.
        drag->axisScale = engine::Vector3(0, 1, 0);
        scrollPanel->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    }
    y -= 10;
    priceLabel->transform()->SetLocalPosition(engine::Vector3(30, float(y), 0));
    arrowDown->SetPosition(270, float(y - 10), -10);
    arrowUp->SetPosition(305, float(y - 10), -10);
    priceLabel->SetText(PriceText(record->price));
    if (record->price > 0) {
        currencySprite->SetSpriteName(pn::kCurrencyPrefix + std::to_string(record->currency));
        currencySprite->transform()->SetLocalPosition(engine::Vector3(97, float(y - 10), 0));
        currencySprite->gameObject()->SetActive(true);
    } else {
        currencySprite->gameObject()->SetActive(false);
    }
    y -= 35;
    cursor = y;
    // The cursor has to be stored first, as this reports the height of the finished layout. It
    // also clears savedRecord, which the record parameter may refer to when Start made the call,
    // so the lines below use item and the width read earlier, not record.
    Report();
    background->SetDimensions(w - 30, std::abs(y) - 50);
    const int32_t n = item ? item->general3 : 0;
    for (int32_t i = 0; i < 10; ++i)
        stars[std::size_t(i)]->SetSpriteName(pn::kStarSpritePrefix + std::to_string(StarTier(n, i)));
}

// Adds the content blocks under each other and returns the new lower end through y. A block
// without data is skipped whole, label and separator alike, and takes no room.
void EquipDetailPanel::FillContent(int32_t& y) {
    // Base attributes, each with its star bonus.
    std::string base = TextTable::GetTextById(107029) + pn::kLineBreak;
    if (item) {
        const auto& g = item->generalValues;
        const auto& keys = StatKeys::BaseKeys();
        // One line consists of the coloured stat name, the value padded to a column and the star
        // bonus, which may be empty.
        auto line = [&](const char* key, const std::string& value) {
            base += ui::ItemUtil::Colored(StatKeys::NameOf(key) + pn::kStatSeparator, pn::kStatNameColour) +
                    PadColumn(value) + StarBonusText(*item, key) + pn::kLineBreak;
        };
        // A range is shown when its low end is above 0; the high end alone does not bring up the
        // line.
        if (g[4] > 0) line(keys[0], std::to_string(g[4]) + pn::kRangeSeparator + std::to_string(g[5]));
        if (g[6] > 0) line(keys[1], std::to_string(g[6]) + pn::kRangeSeparator + std::to_string(g[7]));
        // Unlike the two ranges, the third stat is taken from the base stats for the item's id and
        // not from its generalValues.
        const int32_t statC = StatKeys::BaseStatsOf(item->IdText)[2];
        if (statC > 0) line(keys[2], std::to_string(statC));
    }
    baseLabel->SetText(base);
    Place(baseLabel.get(), 30, float(y));
    Activate(separatorBase.get(), true);
    // The text ends with a line break, and 20 of the printed height is given back before the
    // separator is placed: from -200 with 90 printed it goes to -270.
    y = y + 20 - Printed(baseLabel);
    Place(separatorBase.get(), 175, float(y));
    y -= 5;
    // Without general item data the base heading is all there is. The return also protects
    // FillSet, which uses item without a check.
    if (!item) return;
    // Extra attributes, shown when the first has a value.
    const auto& extras = item->attributeList;
    // The first entry stands for the whole list: if its Value5 is 0 the block is hidden, whatever
    // the later entries hold. The gems below follow the same rule.
    if (!extras.empty() && extras[0].Value5 != 0) {
        Activate(extraLabel.get(), true);
        Activate(separatorExtra.get(), true);
        std::string text = TextTable::GetTextById(107030) + pn::kLineBreak;
        for (std::size_t i = 0; i < extras.size(); ++i) {
            const auto& e = extras[i];
            // In the bracketed range Value7 is printed before Value6, so the order of the fields
            // is not the order on screen.
            text +=
                ui::ItemUtil::Colored(StatKeys::NameOfIndex(e.StatIndex) + pn::kStatNameSuffix, pn::kStatNameColour) +
                std::to_string(e.Value5) + pn::kRangeOpen + std::to_string(e.Value7) + pn::kRangeSeparator +
                std::to_string(e.Value6) + pn::kRangeClose;
            if (i + 1 < extras.size()) text += pn::kLineBreak;
        }
        extraLabel->SetText(text);
        Place(extraLabel.get(), 30, float(y));
        y = y - 5 - Printed(extraLabel);
        Place(separatorExtra.get(), 175, float(y));
        y -= 5;
    }
    // Gems, two to a line.
    const auto& gems = item->attributeLists.first;
    if (!gems.empty() && gems[0].Value5 != 0) {
        Activate(gemLabel.get(), true);
        Place(gemLabel.get(), 30, float(y));
        std::string text = TextTable::GetTextById(107031) + pn::kLineBreak;
        const auto& colours = ui::ItemUtil::QualityColorCodes();
        for (std::size_t i = 0; i < gems.size(); ++i) {
            const auto& e = gems[i];
            // The twin leaves out a gem without a value, its separator too.
            if (compare_ && e.Value5 <= 0) continue;
            const std::string value = std::to_string(e.Value5);
            const std::string colour =
                e.Value4 >= 0 && e.Value4 < int32_t(colours.size()) ? colours[std::size_t(e.Value4)] : "";
            text += ui::ItemUtil::Colored(StatKeys::NameOfIndex(e.StatIndex) + pn::kStatNameSuffix + value, colour);
            // Entries at even places are followed by a gap and those at odd places by a line
            // break, which makes the two columns.
            text += i % 2 == 0 ? GapAfter(value) : std::string(pn::kLineBreak);
        }
        gemLabel->SetText(text);
        // An even number of gems leaves a line break at the end, and 17 of the height is given
        // back for it; an odd number ends in a gap and counts in full. Four gems with 90 printed
        // take 73, three with 70 printed take 70.
        y -= gems.size() % 2 == 0 ? Printed(gemLabel) - 17 : Printed(gemLabel);
        Activate(separatorGems.get(), true);
        Place(separatorGems.get(), 175, float(y));
    }
    // Linked items: the primary list, then the secondary one.
    if (!item->extraListA.empty()) {
        y -= 5;
        Activate(linkedLabel.get(), true);
        Place(linkedLabel.get(), 30, float(y));
        std::string text = TextTable::GetTextById(107032) + pn::kLineBreak;
        for (std::size_t i = 0; i < item->extraListA.size(); ++i) {
            text += LinkedItemText(item->extraListA[i].first);
            if (i + 1 < item->extraListA.size()) text += pn::kLineBreak;
        }
        linkedLabel->SetText(text);
        y -= Printed(linkedLabel);
        Activate(separatorLinked.get(), true);
        Place(separatorLinked.get(), 175, float(y));
    } else if (!item->extraListB.empty()) {
        // With no primary items the heading still has to be written for the secondary ones. It
        // takes a fixed 24, the same as each line that the loop below appends.
        y -= 5;
        Activate(linkedLabel.get(), true);
        Place(linkedLabel.get(), 30, float(y));
        linkedLabel->SetText(TextTable::GetTextById(107032));
        y -= 24;
    }
    // Appends to the text already in the label, so the secondary items follow the primary ones
    // under one heading. An id of 0 is an empty place and takes no line. With no primary items and
    // the ids 0, 12 and 15, y goes down by 5 + 24 + 24 + 24 = 77.
    for (const auto& [id, value] : item->extraListB) {
        if (id == 0) continue;
        linkedLabel->SetText(linkedLabel->GetText() + pn::kLineBreak + LinkedItemText(id));
        y -= 24;
        Activate(separatorLinked.get(), true);
        // The separator is placed again for each item, so it ends up under the last one.
        Place(separatorLinked.get(), 175, float(y));
    }
    FillSet(y);
}

// Adds the set block: heading, set name with progress, the slots that belong to it and the tier
// bonuses. The caller must have made sure that item is not null.
void EquipDetailPanel::FillSet(int32_t& y) {
    const net::Msg1090* set = item->StatRecord.get();
    // Both the set and the item itself must have at least grade 4 and level 20; otherwise nothing
    // is added and y stays as it is.
    if (!set || set->setGrade < 4 || set->setLevel < 20 || item->quality < 4 || item->level < 20) return;
    // The tip shows the set only for an item in container 1, the twin for any container.
    if (!compare_ && item->Container != 1) return;
    y -= 5;
    std::string text = TextTable::GetTextById(107033) + pn::kLineBreak;
    const framework::JsonValue* tiers = nullptr;
    if (const framework::JsonValue* table = Module62Data::GetTable()) {
        const std::string key = pn::kSetKeyPrefix + std::to_string(set->setGrade) + pn::kKeySeparator +
                                std::to_string(set->setLevel) + pn::kKeySeparator + MainStatKey();
        tiers = ui::ConfigPath::GetNode(table, key);
        // A node that is no list is treated as missing. The block is then still shown, just
        // without bonus lines.
        if (tiers && !tiers->IsArray()) tiers = nullptr;
    }
    const auto& keys = StatKeys::BaseKeys();
    // The index runs opposite to the key list: 0 picks the second base key and 1 the first. Other
    // values leave the key empty.
    const std::string statKey = set->statKeyIndex == 0 ? keys[1] : set->statKeyIndex == 1 ? keys[0] : "";
    text += FormatIndexedSafe(
        TextTable::GetTextById(100559),
        {std::to_string(set->setLevel), TableEntry(ui::ItemUtil::TextListD(), set->setGrade), StatKeys::NameOf(statKey),
         set->completeFlag == 1 ? std::string(pn::kUpperTierLabel) : std::to_string(set->pieceCount), "6"});
    text += PartsText(set->setGrade) + pn::kLineBreak + SetBonusText(tiers);
    setLabel->SetText(text);
    // The size has to be set before the printed height is read below, because it changes that
    // height.
    setLabel->SetFontSize(set->completeFlag == 1 ? 18 : 20);
    setLabel->SetGradientBottom(engine::Color(1.0f, 183 / 255.0f, 43 / 255.0f, 1.0f));
    Activate(setBackground.get(), true);
    Place(setBackground.get(), 25, float(y));
    y -= 3;
    Activate(setLabel.get(), true);
    Place(setLabel.get(), 30, float(y));
    y -= Printed(setLabel);
    // The band starts 3 above the label and so needs 3 more than its height. From -400 with 100
    // printed, the label starts at -403, y ends at -503 and the band spans exactly -400 to -503.
    setBackground->SetDimensions(300, Printed(setLabel) + 3);
}

void EquipDetailPanel::OnArrowClick(engine::GameObject* clicked) {
    // The tip's arrows show that the content scrolls; only the twin's move it.
    if (!compare_ || !scrollPanel) return;
    // Only the down arrow leads to the end; a click on the other arrow, or a null object, returns
    // to the top.
    const bool down = clicked && arrowDown && clicked == arrowDown->gameObject();
    // Moving the content up by its height less the window height brings its end to the lower edge.
    // With a contentHeight of 703 and a window of 400 the target is 303.
    const engine::Vector3 target =
        down ? engine::Vector3(0, float(contentHeight - kScrollWindowHeight), 0) : engine::Vector3(0, 0, 0);
    uikit::UIPanelSpring::Begin(scrollPanel->gameObject(), target, 15);
}

// ---------------------------------------------------------------- pack

void PackDetailPanel::Build() {
    // Both text blocks start at the same place; Fill moves the contents heading below the printed
    // description and places the second and third separators, which are created at 0, 0.
    engine::GameObject* go = gameObject();
    titleLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    Place(titleLabel.get(), 114, -15);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    Place(titleLabel.get(), 114, -15);
    Name(titleLabel.get(), in::kItemPanelTitleName);
    levelLabel = ui::UIFactory::CreateLabelC(go, "", 0, 0, 100, 30, 20);
    Place(levelLabel.get(), 84, -50);
    Name(levelLabel.get(), in::kItemPanelLevelName);
    auto block = [&](const std::string& text, const char* name, int32_t spacing) {
        auto label = ui::UIFactory::CreateLabelC(go, text, 0, 0, 180, 100, 20);
        label->SetOverflowMethod(1);
        label->SetDimensions(180, 100);
        label->SetPivot(uikit::UIElementPivot::TopLeft);
        label->SetSpacingY(spacing);
        Place(label.get(), 22, -111.8f);
        Name(label.get(), name);
        return label;
    };
    descriptionLabel = block("", in::kItemPanelDescriptionName, 4);
    contentsHeading = block(Text(107497), in::kPackHeadingName, 7);
    // Fill uses this field again for the cells of the grid, so later the pack's own cell is
    // reachable through iconCell and not through here.
    cellObject = ui::UIFactory::AddChildAt(go, 0, 0, 0);
    cellObject->SetName(in::kItemPanelIconName);
    iconCell = cellObject->AddComponent<ui::ItemIconCell>();
    iconCell->SetPosition(41, -62, -1);
    iconCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    iconCell->ShowCountLabel(false);
    iconCell->SetTouchable(false);
    priceLabel = ui::UIFactory::CreateLabel(go, Text(105001) + in::kItemPanelPriceSuffix, 0, 0, 100, 30, 20);
    priceLabel->SetPivot(uikit::UIElementPivot::TopRight);
    Name(priceLabel.get(), in::kItemPanelPriceName);
    iconCell->ShowCountLabel(false);
    currencyIcon = ui::UIFactory::CreateAtlasSprite(go, 0, 0, -0.01f, 1, 0);
    currencyIcon->SetDepth(0);
    Name(currencyIcon.get(), in::kItemPanelCurrencyName);
    currencyIcon->gameObject()->SetActive(false);
    separator1 = Line(go, 109, -101.6f, 238, 2, in::kItemPanelSeparator1Name);
    separator2 = Line(go, 0, 0, 238, 2, in::kItemPanelSeparator2Name);
    separator3 = Line(go, 0, 0, 238, 2, in::kItemPanelSeparator3Name);
}

void PackDetailPanel::Fill(const std::shared_ptr<framework::ItemData>& kept) {
    // A copy of the pointer keeps the record alive: kept may refer to savedRecord, which is
    // cleared on the next line.
    const std::shared_ptr<framework::ItemData> record = kept;
    savedRecord = nullptr;
    titleLabel->SetText(RecordName(*record));
    levelLabel->SetText(LevelText(record->level));
    const std::vector<std::string>& states = ui::ItemUtil::TextListA();
    if (record->State < 0 || record->State >= int32_t(states.size()))
        throw std::out_of_range("item state " + std::to_string(record->State) + " has no name");
    descriptionLabel->SetText(record->description + in::kItemPanelLineEnd + states[std::size_t(record->State)]);
    if (record->price >= 1) {
        priceLabel->SetText(Text(105501) + in::kPackPriceArgument + std::to_string(record->price));
        currencyIcon->SetSpriteName(pn::kCurrencyPrefix + std::to_string(record->currency));
    } else {
        priceLabel->SetText(Text(105502));
    }
    iconCell->SetOrClearData(record);
    cursor = cursor - 10 - Printed(descriptionLabel);
    separator3->transform()->SetLocalPosition(engine::Vector3(109, float(cursor) + 0.5f, 0));
    cursor -= 10;
    Place(contentsHeading.get(), 22, float(cursor));
    cursor -= 50;
    // The table is held in a field because contents is a plain pointer into it and is valid only
    // as long as the table is.
    contentsTable = framework::ConfigTables::Instance().Get(in::kPackContentsTable);
    contents = ui::ConfigPath::GetNode(contentsTable.get(), record->IdText + in::kPackContentsSuffix);
    if (!contents || !contents->IsArray()) {
        // No contents row: the pack shows its head and no grid.
        engine::Debug::LogWarning("pack panel: no contents row for " + record->IdText);
        return;
    }
    const int32_t n = int32_t(contents->AsArray().size());
    for (int32_t i = 0; i < n; ++i) {
        cellObject = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
        cellObject->SetName(in::kItemPanelIconName);
        lastContentCell = cellObject->AddComponent<ui::ItemIconCell>();
        lastContentCell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        lastContentCell->SetPosition(41, -62, -1);
        const std::string at = std::to_string(i);
        const int32_t id = ui::ConfigPath::GetInt(contents, at + in::kPackContentIdSuffix);
        std::shared_ptr<framework::ItemData> item = ui::ItemUtil::GetItemDataFor(std::to_string(id));
        // The catalogue record describes the item in general; amount and state come from the
        // pack's row. An id without a record leaves an empty cell in its place, so the rest of the
        // grid keeps its order.
        if (item) {
            item->count = ui::ConfigPath::GetInt(contents, at + in::kPackContentAmountSuffix);
            item->State = ui::ConfigPath::GetInt(contents, at + in::kPackContentStateSuffix);
        }
        lastContentCell->SetOrClearData(item);
        // Three cells to a row, 55 apart both ways. Cell 4 is the second of the second row: x is
        // 55 + 55 = 110 and y is 55 below the cursor.
        lastContentCell->SetPosition(float(55 + 55 * (i % 3)), float(cursor - 55 * (i / 3)), 0);
        contentCells.push_back(lastContentCell);
    }
    // Rounds up to whole rows: 7 items take 3 rows and 150, 6 take 2 rows and 100, and an empty
    // list takes none.
    cursor -= 50 * ((n + 2) / 3);
    separator2->transform()->SetLocalPosition(engine::Vector3(109, float(cursor) + 0.5f, 0));
    cursor -= 10;
    Place(priceLabel.get(), 205, float(cursor));
    // The icon's place depends on the width of the price text, so it is not set here but in
    // PlacePriceIcon, called once through the main channel after kPlaceIconTicks. Without a price
    // there is nothing to place and the icon is hidden.
    if (record->price >= 1)
        framework::EventChannels::Get(framework::kMainChannelName)
            ->AddListener(kPlaceIconTicks, 1, framework::ChannelListener(this, &PackDetailPanel::PlacePriceIcon),
                          nullptr, -1);
    else
        Activate(currencyIcon.get(), false);
    cursor -= 25;
    DetailPanelHost* host = savedHost.get();
    savedHost = nullptr;
    if (host) host->SetContentHeight(GetContentHeight());
}

// Runs some time after Fill, hence the check that the label and the icon still exist. It relies on
// the cursor being where Fill left it.
void PackDetailPanel::PlacePriceIcon() {
    if (!priceLabel || !currencyIcon) return;
    engine::Transform* t = priceLabel->transform();
    // The bounds are in the label's own units; the scale turns them into units of the panel, in
    // which the icon is placed.
    const float w = uikit::UIMathUtil::RelativeWidgetBounds(t).size().x * t->localScale().x;
    // The label hangs from its top right corner, so its position less the width is its left edge:
    // at 205 with a width of 150 the icon comes at 205 - 150 + 55 = 110. Fill lowered the cursor
    // by 25 after placing the label; adding 25 undoes that, and the icon sits 7.5 below the
    // label's top. A change to that step in Fill must be made here too.
    currencyIcon->transform()->SetLocalPosition(
        engine::Vector3(t->localPosition().x - w + 55, float(cursor) - 7.5f + 25, 0));
    Activate(currencyIcon.get(), true);
}

// Makes the panel classes known to the reflection system along with their base classes. Base types
// are registered ahead of the types that name them, and the model and preview panels register
// themselves through their own functions.
void RegisterDetailPanelTypes() {
    engine::Class<DetailPanelBase>("DetailPanelBase").Base<engine::MonoBehaviour>();
    engine::Class<StatItemDetailPanel>("StatItemDetailPanel").Base<DetailPanelBase>();
    engine::Class<EquipDetailPanel>("EquipDetailPanel").Base<DetailPanelBase>();
    engine::Class<EquipCompareDetailPanel>("EquipCompareDetailPanel").Base<EquipDetailPanel>();
    engine::Class<PackDetailPanel>("PackDetailPanel").Base<DetailPanelBase>();
    ModelItemDetailPanel::RegisterType();
    PreviewItemDetailPanel::RegisterType();
}

}  // namespace features
