/*
 * Turns a server entry message into the record the windows show, and hands out the market's
 * configuration table from one cached pointer shared by the whole process.
 */
#include "features/module48/Module48Data.h"

#include "features/module48/Module48Names.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1024.h"

namespace features {

namespace {
std::shared_ptr<const framework::JsonValue>& CachedTable() {
    static std::shared_ptr<const framework::JsonValue> table;
    return table;
}
}  // namespace

// fourthValue is not filled from the message and keeps its default 3.
Module48Record Module48Record::From(const net::Msg1024& m) {
    Module48Record r;
    r.itemId = std::to_string(m.itemId);
    r.count = m.count;
    r.entryId = m.entryId;
    r.priceKind = m.priceKind;
    r.unitPrice = m.unitPrice;
    r.remainingTime = m.remainingTime;
    // The detail is kept as a copy of its own (the reply goes away).
    if (m.detail) r.detail = LazyMessageCopy<net::Msg1015>(*m.detail);
    return r;
}

const framework::JsonValue* Module48Config::Table() {
    auto& table = CachedTable();
    // Only a JSON object is cached, so after a failed read the next call asks ConfigTables again.
    if (!table) {
        auto loaded = framework::ConfigTables::Instance().Get(names::kModule48Table);
        if (loaded && loaded->IsObject()) table = loaded;
    }
    return table.get();
}

void Module48Config::ResetForTests() { CachedTable().reset(); }

}  // namespace features
