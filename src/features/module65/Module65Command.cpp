/*
 * Turns the module's notifications into calls on its proxy. One list pairs each notification name
 * with a small function that checks the body's type and calls the matching send method; both the
 * names to register and the lookup table are derived from that list. Execute finds the entry by
 * name and runs it with the notification's body. The checks throw before the send method is
 * called, so a refused body sends nothing.
 */
#include <charconv>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "features/items/ItemNames.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Proxy.h"
#include "framework/mvc/Retrieve.h"

namespace features {

namespace {

using Body = const engine::Value&;
using Call = std::function<void(Module65Proxy&, Body)>;

// Marked noreturn so that the helpers below can use a pointer right after their check, and need no
// return value on the refusing path.
[[noreturn]] void Refuse(const char* what) { throw std::invalid_argument(std::string("Module65: ") + what); }

// Demands the exact type and converts nothing: where an int32 is expected, a boxed int64 5 is
// refused although it would fit. The result refers to the value inside the body, so it must not
// outlive the body.
template <class T>
const T& Exactly(Body body, const char* what) {
    if (body.IsNull()) Refuse(what);
    const T* value = body.TryAs<T>();
    if (!value) Refuse(what);
    return *value;
}

// A table, or none for a null body (whose values then read as missing).
const Module65Body& TableOrEmpty(Body body) {
    // Static because a reference to it is returned; a local table would be gone by the time the
    // caller reads it.
    static const Module65Body empty;
    if (body.IsNull()) return empty;
    const Module65Body* table = body.TryAs<Module65Body>();
    if (!table) Refuse("a request body that is no key-value table");
    return *table;
}

// The whole text must be one number that fits. "-7" gives -7; "12a" is refused because parsing
// stops at the "a", "2147483648" because it overflows, and a leading space or plus sign because
// from_chars accepts neither.
int32_t DecimalInt(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) Refuse("a number text that is no decimal int32");
    return value;
}

// The text form of a body the upgrade cell sends: a text as it is, a
// boxed number in decimal.
std::string TextForm(Body body) {
    // An int64 is accepted here without a range check, since DecimalInt does that afterwards:
    // 3000000000 becomes a text and is then refused as too large for int32.
    if (const auto* text = body.TryAs<std::string>()) return *text;
    if (const auto* v = body.TryAs<int32_t>()) return std::to_string(*v);
    if (const auto* v = body.TryAs<int64_t>()) return std::to_string(*v);
    Refuse("an upgrade request without a number");
}

// A null body counts as an empty list of rows, while a body of any other type than a list of int64
// is refused.
const std::vector<int64_t>& IdsOrEmpty(Body body) {
    static const std::vector<int64_t> empty;
    if (body.IsNull()) return empty;
    return Exactly<std::vector<int64_t>>(body, "row ids that are no list of int64");
}

// The item activation sends the selected id's request under this name.
static_assert(std::string_view(item_names::Module65SelectNote.Name()) == Module65Notes::RequestMsg0260);

// The name is a bare pointer and is not copied, so it has to point to text that lives as long as
// the list, as the note constants do.
struct Case {
    const char* name;
    Call call;
};

// The single place where a notification is tied to its request: a new row is enough, because Names
// and Table both read this list. Names should be unique, as the lookup keeps only the first row of
// a repeated name.
const std::vector<Case>& Cases() {
    using P = Module65Proxy;
    // Built once and const, which Table relies on: it stores pointers to the calls in these rows,
    // and growing or rebuilding the vector would leave them dangling.
    static const std::vector<Case> cases = {
        {Module65Notes::QueryState, [](P& p, Body) { p.SendCommand10100622(); }},
        {Module65Notes::RequestMsg0157,
         [](P& p, Body b) {
             const auto* values = b.TryAs<std::vector<int32_t>>();
             if (!values) Refuse("Msg0157 values that are no list of int32");
             p.SendMsg0157(*values);
         }},
        {Module65Notes::RequestMsg0159,
         [](P& p, Body b) {
             // Only the list itself is checked here; its elements are still boxed values and go to
             // the proxy as they are.
             const auto* ids = b.TryAs<std::vector<engine::Value>>();
             if (!ids) Refuse("Msg0159 ids that are no list");
             p.SendMsg0159(*ids);
         }},
        {Module65Notes::RequestMsg0160, [](P& p, Body b) { p.SendMsg0160(Exactly<int64_t>(b, "Msg0160 id")); }},
        {Module65Notes::RequestMsg0158, [](P& p, Body b) { p.SendMsg0158(TableOrEmpty(b)); }},
        {Module65Notes::ContentConfirmed, [](P& p, Body) { p.SendCommand10100608(); }},
        {Module65Notes::SubmitMotto,
         [](P& p, Body b) {
             // A null body stands for an empty motto, so clearing the motto needs no special text
             // from the sender.
             if (b.IsNull()) return p.SendMsg0167("");
             p.SendMsg0167(Exactly<std::string>(b, "a motto that is no text"));
         }},
        {Module65Notes::RequestMsg0181, [](P& p, Body b) { p.SendMsg0181(TableOrEmpty(b)); }},
        {Module65Notes::ShopPointsRequest,
         [](P& p, Body b) { p.SendMsg0164(Exactly<int32_t>(b, "a shop request without an int32")); }},
        {Module65Notes::ShopBuy, [](P& p, Body b) { p.SendMsg0166(TableOrEmpty(b)); }},
        {Module65Notes::RequestCommand10100627, [](P& p, Body) { p.SendCommand10100627(); }},
        {Module65Notes::UpgradeRequest, [](P& p, Body b) { p.SendMsg0171(DecimalInt(TextForm(b))); }},
        {Module65Notes::RequestEntryPage,
         [](P& p, Body b) { p.SendMsg0173(Exactly<int32_t>(b, "an entry page that is no int32")); }},
        {Module65Notes::WindowBuilt, [](P& p, Body) { p.SendCommand10100606(); }},
        {Module65Notes::EntryActionA, [](P& p, Body b) { p.SendMsg0175(Exactly<int64_t>(b, "an entry id")); }},
        {Module65Notes::EntryActionB, [](P& p, Body b) { p.SendMsg0182(Exactly<int64_t>(b, "an entry id")); }},
        {Module65Notes::EntryActionC, [](P& p, Body b) { p.SendMsg0176(Exactly<int64_t>(b, "an entry id")); }},
        {Module65Notes::RequestMsg0168, [](P& p, Body b) { p.SendMsg0168(Exactly<int32_t>(b, "a Msg0168 value")); }},
        {Module65Notes::RequestPage, [](P& p, Body b) { p.SendMsg0177(Exactly<int32_t>(b, "a page")); }},
        {Module65Notes::RowsFirstAction, [](P& p, Body b) { p.SendMsg0179(IdsOrEmpty(b)); }},
        {Module65Notes::RowsSecondAction, [](P& p, Body b) { p.SendMsg0180(IdsOrEmpty(b)); }},
        {Module65Notes::RequestCommand10400301, [](P& p, Body) { p.SendCommand10400301(); }},
        {Module65Notes::RequestMsg0205, [](P& p, Body b) { p.SendMsg0205(Exactly<int32_t>(b, "a Msg0205 value")); }},
        {Module65Notes::ConfirmedFirst, [](P& p, Body) { p.SendCommand10400320(); }},
        {Module65Notes::ConfirmedSecond, [](P& p, Body) { p.SendMsg0204(); }},
        {Module65Notes::RequestCommand10400304, [](P& p, Body) { p.SendCommand10400304(); }},
        {Module65Notes::RequestMsg0260, [](P& p, Body b) { p.SendMsg0260(Exactly<int32_t>(b, "a selected id")); }},
        {Module65Notes::PuzzleSolved, [](P& p, Body) { p.SendMsg0262(); }},
        {Module65Notes::RequestMsg0263, [](P& p, Body) { p.SendMsg0263(); }},
        {Module65Notes::RequestMsg0453, [](P& p, Body) { p.SendMsg0453(); }},
        {Module65Notes::RequestCommand10400319, [](P& p, Body) { p.SendCommand10400319(); }},
        {Module65Notes::RequestCommand10100631, [](P& p, Body) { p.SendCommand10100631(); }},
        {Module65Notes::RequestCommand10100626, [](P& p, Body) { p.SendCommand10100626(); }},
        {Module65Notes::ChoiceWindowReady, [](P& p, Body) { p.SendCommand10100641(); }},
        {Module65Notes::ChooseOption, [](P& p, Body b) { p.SendMsg0515(Exactly<int32_t>(b, "an option")); }},
        {Module65Notes::LeaveChoice, [](P& p, Body) { p.SendCommand10100643(); }},
        {Module65Notes::ChoiceRankPageRequest, [](P& p, Body) { p.SendCommand10100644(); }},
        {Module65Notes::RankPageRequest, [](P& p, Body b) { p.SendMsg0586(Exactly<int32_t>(b, "a rank page")); }},
        {Module65Notes::ContentAction, [](P& p, Body) { p.SendCommand10100647(); }},
        {Module65Notes::RequestMsg0636, [](P& p, Body b) { p.SendMsg0636(Exactly<int32_t>(b, "a Msg0636 value")); }},
        {Module65Notes::RequestMsg0638, [](P& p, Body b) { p.SendMsg0638(Exactly<int64_t>(b, "a Msg0638 id")); }},
        {Module65Notes::RequestMsg0619,
         [](P& p, Body b) {
             const auto* texts = b.TryAs<std::vector<std::string>>();
             // The size is checked before the elements are read. The first text must be a decimal
             // int32, the second is passed on unchanged and further ones are ignored: {"12",
             // "abc", "x"} sends 12 and "abc".
             if (!texts || texts->size() < 2) Refuse("Msg0619 texts that are no pair of texts");
             p.SendMsg0619(DecimalInt((*texts)[0]), (*texts)[1]);
         }},
        {Module65Notes::RequestMsg0639,
         [](P& p, Body b) {
             // A body that holds no chat line is not refused; the proxy is called with a null
             // pointer instead.
             const auto* view = b.TryAs<std::shared_ptr<IModule65ChatLine>>();
             p.SendMsg0639(view ? *view : nullptr);
         }},
        {Module65Notes::RankAction, [](P& p, Body) { p.SendCommand10400325(); }},
    };
    return cases;
}

// Maps a name to its call by pointer, so the functions are not copied. It is filled on first use
// and not changed afterwards.
const std::unordered_map<std::string, const Call*>& Table() {
    static const auto table = [] {
        std::unordered_map<std::string, const Call*> t;
        t.reserve(Cases().size());
        for (const Case& c : Cases()) t.emplace(c.name, &c.call);
        return t;
    }();
    return table;
}

}  // namespace

// Lists the names in the order of the rows. RegisterModule65 registers the command under exactly
// these, so a row added to the list is both registered and found by Execute.
const std::vector<std::string>& Module65Command::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Case& c : Cases()) list.emplace_back(c.name);
        return list;
    }();
    return names;
}

void Module65Command::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<Module65Proxy>();
    auto it = Table().find(notification.Name());
    // A name without a row is ignored quietly, and this comes before the proxy check, so a missing
    // proxy is an error only for a name the module handles.
    if (it == Table().end()) return;
    // A body of another shape fails here, before anything goes out, and the
    // failure reaches the notification's sender.
    if (!proxy) throw std::runtime_error("Module65: no proxy for " + notification.Name());
    (*it->second)(*proxy, notification.Body());
}

}  // namespace features
