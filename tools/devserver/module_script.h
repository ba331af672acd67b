// The module script actions of `devserver game`: replies and expected
// requests written by message class with field values by name, as feature
// module tests declare them.
//
//   on message 567
//     expect Msg0567 page=1
//     reply Msg0566 0 chapter=3 recordAValue=75 recordCHolder=云天行
//
// A value is the field's value as text: a whole or decimal number, true or
// false, a text (no spaces; the rest of the word), hex digits for bytes, or
// JSON for a nested or repeated field (objects keyed by field number or
// by field name, as msgtool reads them; fields an object leaves out are at
// their defaults). Field names come from the message schema
// (src/net/messages.schema), read on first use; an unnamed field is named
// fieldN. `expect` compares the client's frame that started the section
// with the values named, field by field.
//
// A reply's value written @NAME is the value of field NAME of the frame
// that started the section, read as the class of its id:
//
//   on message 326
//     reply Msg0327 0 playerId=@playerId level=20
//
// A dotted name reaches into a nested record of the request:
//
//   on message 668
//     reply Msg0669 0 itemId=@secondItem.itemId
//
// Inside a nested or repeated value a bare @NAME stands for that field's
// number:
//
//   on message 33
//     reply Msg0039 0 container=@container entries=[{"1":@index,"2":1}]
//
// The own character's values are written $ownId, $ownName, $ownLevel,
// $ownJob (its class), $ownPower and $ownFreeRevives (its free revivals in
// place left), in a plain value or inside a nested
// one (the name inside a JSON text: "$ownName"): the connection's role
// when the world has one, else the development character's:
//
//   on message 583
//     reply Msg0584 0 ownRank=6 entries=[{"rank":6,"memberId":$ownId,"name":"$ownName"}]
//
// $ownAge is the seconds since the role was made, for a record of its
// joining; $ownAge(N) is N seconds, or the role's age when it is younger,
// for an own record of N seconds ago that a newer role cannot have (the
// chest's log: "time":$now-$ownAge(1200)); $ownMade(N) is the instant N
// seconds after the role was made, or now while that is still to come, for
// a record the role got in its first minutes, whose time stays put over the
// sessions (the letters' "3":$ownMade(60)). A repeated value written with
// ~KEY after its list holds its rows in the order of their field KEY,
// smallest first, as they stand once the $own, clock and request values
// are in (a record of the own role's joining among fixed ones, newest
// first):
//
//   on message 168
//     reply Msg0183 0 entries=[{"1":1200,"2":"a"},{"1":$ownAge,"2":"$ownName"}]~1
//
// The server's clock gives $now (its Unix seconds) and $today (the start of
// its day in the server's zone), each with whole seconds added or taken
// ($now-600, $today+86400), in a plain value or a nested one, so that an
// event runs from a few days ago to a few days ahead whenever it is asked:
//
//   on message 949
//     reply Msg0950 0 serverTime=$now info={"4":$today-259200,"5":$today+345600}
//
// An instant with "-$now" after it is the seconds left until it (0 once it
// has passed), so that a countdown agrees with the end it counts to:
//
//   on message 949
//     reply Msg0612 0 endTime=$today+432000 clockSeconds=$today+432000-$now
//
// $hours(12:00-13:00,20:30-21:30) is the state of an activity held in those
// sessions of the day at the clock: 2 open within one, 1 soon before a
// later one today, 3 done after the last. Days of the week first hold
// them on those days only (0, closed, on the others): $hours(wed+sat,19:00-21:00),
// $hours(sat+sun,00:00-24:00), of sun mon tue wed thu fri sat.
//
// A claim gives a reward once a role: `claim ID KEY REWARDS` gives the
// role the rewards (a JSON list of {"item":ID,"amount":N} for items of the
// item table into the bag, {"item":[ID1,ID2,...],"amount":N} for the one
// of the role's look (look 1 the first, look 2 the second), where a table
// row names an item for each look, {"wallet":K,"amount":N} for wallet amount K, 0
// to 8 as the balances record lists them) and keeps the claim's KEY with
// it; a key claimed before, or a bag that cannot take every item, is
// refused with the frame ID and the code (the world's bad request, -1001,
// or its full bag, -1202), nothing given, and the rest of the section does
// not run. The key is a fixed word of letters, digits, _ and dots, one a
// row of the window, whose section names the row it answers:
//
//   on message 535 rowId=40
//     claim 536 module15.40 [{"item":200001,"amount":1}]
//     reply Msg0536 0 rowId=40
//
// A claim of several keys, `claim ID KEY REWARDS KEY REWARDS ...`, gives
// together what the keys the role has not claimed yet give (a claim-all):
// every item of them into the bag or none, and refuses as above when every
// key was claimed before:
//
//   on message 11400305
//     claim 11400305 module81.11 [{"item":200001,"amount":1}] module81.15 [{"item":200004,"amount":2}]
//     send 11400305 0
//
// Without a world (no bag, no role) a claim gives nothing and the section
// goes on. A reply's $claimed(KEY|A|B) is A when the role has claimed KEY,
// else B ($claimed(KEY) alone: 1 or 0); $claims(PREFIX) is, for each key
// PREFIX.REST the role has claimed, a comma and REST, to follow a list's
// fixed entries: claimedRewards=[420000021$claims(module13)].
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace devserver {

// The own character a script's $own values stand for.
struct OwnRole {
    int64_t id = 10001;
    std::string name = "测试角色";
    int32_t level = 30;
    int32_t job = 1;
    int32_t power = 360;
    int32_t freeRevives = 2;
    // The seconds since the role was made (it joined the guild then); the
    // development character's ten hours.
    int64_t age = 36000;
};

// The assignments with every $own value replaced by the role's; false with
// a reason ($own with a name that is none of the seven).
bool TakeOwnRole(std::vector<std::string>& assignments, const OwnRole& own, std::string* error);

// The instants a script's $now and $today stand for.
struct ScriptClock {
    int64_t now = 0;    // Unix seconds
    int64_t today = 0;  // the start of now's day in the server's zone
    // The server's clock now (wall_clock.h).
    static ScriptClock Now();
};

// The assignments with every $now and $today (and its +N or -N seconds)
// replaced by its instant, and every $hours(...) by its state; false with a
// reason (another word after the $, a sum that is no whole number of
// seconds, a session or a day that is none).
bool TakeClock(std::vector<std::string>& assignments, const ScriptClock& clock, std::string* error);

// The assignments with every repeated value written [...]~KEY replaced by
// its rows in the order of their field KEY (smallest first); false with a
// reason (no JSON list, a row without a number KEY).
bool TakeOrder(std::vector<std::string>& assignments, std::string* error);

// The whole-number constant of that name in the feature names files
// (src/features/*/*Names.h), read on first use: scripts may
// write "send kModule01SecondReplyId 0" for the id the client registers.
bool FeatureNumber(const std::string& name, int64_t& out);

// Checks a reply or expect line: the class exists (a top-level one for a
// reply), every name is one of its fields and every value fits it; a
// reply's @NAME names a field of requestClass (the class of the section's
// message; empty outside a message section). False with a one-line reason.
bool CheckModuleAction(const std::string& className, const std::vector<std::string>& assignments, bool reply,
                       const std::string& requestClass, std::string* error);

// The assignments with every @NAME value replaced by that field's value in
// the payload of the frame of id frameId, read as its class. False with a
// reason (no class for the id, no such field).
bool TakeFromRequest(std::vector<std::string>& assignments, int32_t frameId, const std::vector<uint8_t>& payload,
                     std::string* error);

// The payload of the class with the named values (all other fields at their
// defaults) and its message id. False with a reason.
bool BuildReply(const std::string& className, const std::vector<std::string>& assignments, int32_t& messageId,
                std::vector<uint8_t>& payload, std::string* error);

// Whether the payload, read as the class, has the named values; false with
// the first difference ("page is 0, expected 1") or the frame's other id.
bool MatchRequest(const std::string& className, const std::vector<std::string>& assignments, int32_t frameId,
                  const std::vector<uint8_t>& payload, std::string* difference);

// A reward of a claim: an item (its id, with wallet -1) or a wallet amount
// (item 0, its index 0 to 8), and how many. An item that depends on the
// role's look has the look's items, the first for look 1 (item is the first).
struct ScriptReward {
    int32_t item = 0;
    int32_t wallet = -1;
    int64_t amount = 0;
    std::vector<int32_t> byLook;
};

// A claim's key and the rewards it gives.
struct ScriptClaim {
    std::string key;
    std::vector<ScriptReward> rewards;
};

// The rewards of a claim's JSON list; false with a reason (no list, a row
// with neither a positive item nor a wallet amount of 0 to 8, or no
// positive amount).
bool ReadRewards(const std::string& text, std::vector<ScriptReward>& out, std::string* error);

// Whether a claim's key is one: a word of letters, digits, _ and dots (a
// fixed word: a key taken from the request would let a client claim one
// reward again under every value it sends). False with a reason.
bool CheckClaimKey(const std::string& key, std::string* error);

// The assignments with every $claimed(...) and $claims(...) replaced by
// what the role's claimed keys make of it; false with a reason (a key that
// is none, a $claimed with other than one or three parts).
bool TakeClaims(std::vector<std::string>& assignments, const std::set<std::string>& claimed, std::string* error);

}  // namespace devserver
