// What the panel set's two detail panels make of a full item record
// (Msg0236): the item's record lists and extra stats from the record's
// nested lists, and the texts of the stats section: the enhancement bonus
// of a stat, the padding that lines values up in columns, the gap between
// the two record entries of a line, and the equipment's stat lines.
#pragma once

#include <string>

#include "framework/data/EntityData.h"

namespace net {
class Msg0236;
class Msg1113;
}  // namespace net

namespace features {

class ItemRecordTexts {
public:
    // One row of a record list: stat index, first value, quality, value and
    // upper value.
    static framework::Module64Entry EntryOf(const net::Msg1113& row);
    // The record lists from field 8, the extra stats from field 7 (their
    // ranges from Module62's table; none configured: 0 and 0).
    static void FillRecordLists(framework::GeneralItemData& item, const net::Msg0236& record);
    // The coloured bonus texts of one stat for the item's part and level;
    // empty at level 0 or without Module62's table.
    static std::string BonusText(const framework::GeneralItemData& item, const std::string& statKey);
    // The text followed by the padding of its length (1-10); other lengths
    // unchanged.
    static std::string PadValue(const std::string& text);
    // The gap after a record entry of that length: lengths 1-4 their own,
    // 5 the padding of 8, every other the padding of 6.
    static std::string ColumnGap(const std::string& text);
    // One line per base stat of 1 or more; empty for an item that is no
    // general item.
    static std::string StatLinesText(const framework::ItemData* item);

    // The padding texts P1-P10 and the gaps of lengths 1-4.
    static const std::string& Padding(int32_t length);
};

}  // namespace features
