/*
 * Turns the name=value assignments of a scripted message into payload bytes, and compares received
 * frames with such assignments. Placeholders in the text are replaced first, each family in its
 * own pass over the same vector; the finished text then becomes JSON keyed by field number, by the
 * schema's types, and goes through the message registry to bytes. The check of an action runs the
 * passes in the order claims, own role, clock, request values, row order, since a later pass reads
 * what an earlier one wrote and sorting needs complete JSON. The schema and the feature constants
 * are loaded once, on first use.
 */
#include "module_script.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include "MessageJson.h"
#include "net/Registry.h"
#include "wall_clock.h"

#ifndef DEVSERVER_SCHEMA
#error "DEVSERVER_SCHEMA names the message schema"
#endif
#ifndef DEVSERVER_FEATURES_DIR
#error "DEVSERVER_FEATURES_DIR names the feature layer's folder, whose */*Names.h files hold the names"
#endif

namespace devserver {

namespace {

using Json = msgjson::Json;

// One field as the schema declares it. The number is the key in the JSON of a message, and the
// type decides in ValueOf how an assignment's text is read.
struct Field {
    int number = 0;
    std::string type;  // int32 ... bool, or a class; "*" first when repeated
};

// Class name -> field name -> field, from the schema.
using Schema = std::map<std::string, std::map<std::string, Field>>;

// Loads the schema on the first call; call_once makes other threads wait for that load, and
// afterwards the map is only read, so callers need no lock and may keep references into it. A file
// that can't be opened leaves the map empty, and each class lookup then fails.
const Schema& TheSchema() {
    static Schema schema;
    static std::once_flag once;
    std::call_once(once, [] {
        std::ifstream in(DEVSERVER_SCHEMA);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("Msg", 0) != 0) continue;
            std::istringstream words(line);
            std::string cls, kind, spec;
            words >> cls >> kind;
            // The entry is made before any field is read, so a class without fields is still a
            // known class.
            auto& fields = schema[cls];
            while (words >> spec) {
                // A field is NUMBER:TYPE or NUMBER:TYPE:NAME. For "7:int32:itemId" a is 1 and b is
                // 7, so the number is 7, the type the 5 characters from index 2, and the name what
                // follows b.
                const auto a = spec.find(':');
                const auto b = spec.find(':', a + 1);
                Field f{std::stoi(spec.substr(0, a)), spec.substr(a + 1, b == std::string::npos ? b : b - a - 1)};
                // A field the schema gives no name goes by its number: "7:int32" is found as
                // "field7".
                const std::string name =
                    b == std::string::npos ? "field" + std::to_string(f.number) : spec.substr(b + 1);
                fields[name] = f;
            }
        }
    });
    return schema;
}

// The field numbers along a name of the class, dotted through its nested
// records ("secondItem.itemId": field itemId of the record in field
// secondItem); empty when a step names no field or a repeated one.
std::vector<int> FieldPath(const std::string& className, const std::string& dotted) {
    const Schema& schema = TheSchema();
    std::vector<int> path;
    std::string cls = className;
    size_t start = 0;
    while (true) {
        // One step a round: in "secondItem.itemId" the first dot is at 10, so the first name is
        // secondItem and the next round starts at 11. Without a further dot the name is the last
        // one and runs to the end.
        const size_t dot = dotted.find('.', start);
        const std::string name = dotted.substr(start, dot == std::string::npos ? dot : dot - start);
        auto c = schema.find(cls);
        // This also ends a path that tries to step into a plain value: after an int32 field cls is
        // "int32", which is no class of the schema.
        if (c == schema.end()) return {};
        auto f = c->second.find(name);
        if (f == c->second.end()) return {};
        path.push_back(f->second.number);
        if (dot == std::string::npos) return path;
        // Checked only when another name follows, so a repeated field may end a path but can't be
        // stepped through, as nothing in the path says which element is meant.
        if (f->second.type.empty() || f->second.type[0] == '*') return {};
        cls = f->second.type;
        start = dot + 1;
    }
}

// The value at the field numbers of a path in a message's JSON (keyed by
// field number); none for an empty path or a record the message lacks.
const Json* ValueAt(const Json& message, const std::vector<int>& path) {
    // FieldPath reports failure as an empty path, so its result can be passed straight in and an
    // unknown name comes out as null here. The pointer returned points into message and lasts no
    // longer than it.
    if (path.empty()) return nullptr;
    const Json* value = &message;
    for (int number : path) {
        const std::string key = std::to_string(number);
        // The key is looked for before it is read, because indexing a const JSON object needs a
        // key that is there.
        if (!value->is_object() || !value->contains(key)) return nullptr;
        value = &(*value)[key];
    }
    return value;
}

// Takes the plain types only; a repeated "*int32" doesn't match and is read as a JSON list.
bool IsInteger(const std::string& t) { return t == "int32" || t == "int64" || t == "uint32" || t == "uint64"; }

// The JSON value of one assignment's text for the field.
bool ValueOf(const Field& f, const std::string& text, Json& out, std::string& why) {
    // The JSON parser, the number conversions and the throws below all end in the one catch, so
    // each kind of bad text gives the same form of reason.
    try {
        // Repeated fields and nested records are written as JSON text, such as items=[1,2]. This
        // test has to come first, since the branches after it know single plain values only.
        if (f.type[0] == '*' || f.type.rfind("Msg", 0) == 0) {
            out = Json::parse(text);
        } else if (IsInteger(f.type)) {
            // The conversions stop at the first character that fits no number and report how far
            // they got: "12ab" gives 12 with used at 2. Comparing used with the length refuses
            // such text instead of sending 12.
            size_t used = 0;
            // Unsigned types have a conversion of their own, since the upper half of uint64
            // doesn't fit a signed 64-bit number.
            if (f.type[0] == 'u') {
                out = std::stoull(text, &used);
            } else {
                out = std::stoll(text, &used);
            }
            if (used != text.size()) throw std::invalid_argument(text);
        } else if (f.type == "float" || f.type == "double") {
            size_t used = 0;
            out = std::stod(text, &used);
            if (used != text.size()) throw std::invalid_argument(text);
        } else if (f.type == "bool") {
            if (text != "true" && text != "false") throw std::invalid_argument(text);
            out = text == "true";
        } else {
            out = text;  // string, and bytes as hex digits
        }
    } catch (const std::exception&) {
        why = "'" + text + "' is no " + f.type;
        return false;
    }
    return true;
}

// The assignments as a JSON object keyed by field number.
bool JsonOf(const std::string& className, const std::vector<std::string>& assignments, Json& out,
            std::map<std::string, int>* numbers, std::string* error) {
    // Sets the reason when the caller wants one and returns false, so that a check can fail in one
    // statement. After a failure out may hold the fields read before it and is not to be used.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const Schema& schema = TheSchema();
    auto cls = schema.find(className);
    if (cls == schema.end()) return fail("no message class " + className);
    // Starts as an object, not null, so that an empty list of assignments still gives a message,
    // one with no field set.
    out = Json::object();
    for (const std::string& a : assignments) {
        // The first = divides name from value, so the value may hold further ones: "text=a=b" sets
        // text to "a=b".
        const auto eq = a.find('=');
        if (eq == std::string::npos) return fail("'" + a + "' is not name=value");
        const std::string name = a.substr(0, eq);
        auto field = cls->second.find(name);
        if (field == cls->second.end()) return fail(className + " has no field " + name);
        Json value;
        std::string why;
        if (!ValueOf(field->second, a.substr(eq + 1), value, why)) return fail(name + ": " + why);
        // The key is the field's number, as ValueAt and MatchRequest look it up. A field assigned
        // twice keeps the last value.
        out[std::to_string(field->second.number)] = value;
        // Records which fields were named, for MatchRequest, which compares those alone.
        if (numbers) (*numbers)[name] = field->second.number;
    }
    return true;
}

}  // namespace

// Looks a constant of the feature layer up by its name, in a table filled from the header files on
// the first call. For an unknown name out is left as it was.
bool FeatureNumber(const std::string& name, int64_t& out) {
    static std::map<std::string, int64_t> numbers;
    static std::once_flag once;
    std::call_once(once, [] {
        // Every names file of the feature layer (the shared table and each
        // module's own), read inside its features::names blocks.
        namespace fs = std::filesystem;
        std::vector<fs::path> files;
        std::error_code ec;
        // With the error code given, a folder that can't be opened yields no entries instead of an
        // exception; the table then lacks its names, and looking them up returns false.
        for (const auto& folder : fs::directory_iterator(DEVSERVER_FEATURES_DIR, ec)) {
            if (!folder.is_directory()) continue;
            for (const auto& file : fs::directory_iterator(folder.path(), ec)) {
                const std::string leaf = file.path().filename().string();
                // "Names.h" is 7 characters long, so a file called just that, with nothing before
                // it, is passed over.
                if (leaf.size() > 7 && leaf.ends_with("Names.h")) files.push_back(file.path());
            }
        }
        // Directory order is unspecified. Sorting makes the result the same on each run when two
        // files define one name: the file later in path order wins.
        std::sort(files.begin(), files.end());
        // Matches constants written at the start of a line with a plain decimal value, such as
        // "inline constexpr int32_t kFoo = 12;". An indented line, or one whose value is an
        // expression or a hexadecimal number, is not taken up.
        const std::regex constant(R"(^inline constexpr int32_t (k\w+) = (-?\d+);)");
        for (const fs::path& path : files) {
            std::ifstream in(path);
            std::string line;
            std::smatch m;
            // Turned on and off by the namespace's opening and closing lines, which have to start
            // in the first column and be written just so; constants outside such a block are
            // ignored. Each file starts outside.
            bool inside = false;
            while (std::getline(in, line)) {
                if (line.starts_with("namespace features::names {"))
                    inside = true;
                else if (line.starts_with("}  // namespace features::names"))
                    inside = false;
                else if (inside && std::regex_search(line, m, constant))
                    numbers[m[1]] = std::stoll(m[2]);
            }
        }
    });
    auto it = numbers.find(name);
    if (it == numbers.end()) return false;
    out = it->second;
    return true;
}

namespace {

// A nested or repeated value (JSON) may take numbers from the request too:
// each bare @NAME in it stands for the request's field NAME.
bool IsNestedValue(const std::string& assignment, std::size_t eq) {
    // Looks only at the first character after the =, with the length checked first because the
    // value may be empty. Whether the JSON is well formed shows later, when it is parsed.
    return eq + 1 < assignment.size() && (assignment[eq + 1] == '[' || assignment[eq + 1] == '{');
}

// Group 1 is the name without the @, dots included. In "[@secondItem.itemId,5]" it is
// "secondItem.itemId"; a dot with no letter after it is left in the text. The pattern is static
// because the regex iterators built on it keep a pointer to it.
const std::regex& TakenName() {
    static const std::regex pattern("@([A-Za-z][A-Za-z0-9_]*(?:\\.[A-Za-z][A-Za-z0-9_]*)*)");
    return pattern;
}

// The value with every @NAME replaced by what `value` gives for NAME; false
// with the NAME it gives nothing for.
bool ReplaceTaken(std::string& text, const std::function<std::optional<std::string>(const std::string&)>& value,
                  std::string* missing) {
    // The result is built aside, because the regex iterator and at point into text, which has to
    // stay unchanged until the loop is over. It follows that a failure leaves text as it was, and
    // that a replacement is not itself searched for names.
    std::string out;
    auto at = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), TakenName()), end; it != end; ++it) {
        const std::optional<std::string> replacement = value((*it)[1].str());
        if (!replacement) {
            if (missing) *missing = (*it)[1].str();
            return false;
        }
        // Copies the stretch between the last match and this one, then the replacement. With
        // itemId 35, "[1,@itemId]" gives "[1," and then "35"; the "]" comes from the append after
        // the loop.
        out.append(at, (*it)[0].first);
        out += *replacement;
        at = (*it)[0].second;
    }
    out.append(at, text.cend());
    text = std::move(out);
    return true;
}

// Group 1 takes all the letters that follow, so "$ownIdx" is read as "Idx" and refused, not as
// $ownId and an x. Group 2 is an optional count of at most 12 digits, which fits std::stoll.
const std::regex& OwnValue() {
    static const std::regex pattern("\\$own([A-Za-z]*)(?:\\(([0-9]{1,12})\\))?");
    return pattern;
}

}  // namespace

// Replaces the $own words in each assignment with the role's values. The entries change one by
// one, so after a failure those before the bad one are already replaced.
bool TakeOwnRole(std::vector<std::string>& assignments, const OwnRole& own, std::string* error) {
    for (std::string& a : assignments) {
        if (a.find("$own") == std::string::npos) continue;
        const auto eq = a.find('=');
        // Decides how $ownName is written. In a JSON value the name is escaped and the quotes dump
        // adds are cut off, as the script writes its own around the word: {"2":"$ownName"}.
        // Elsewhere the plain name goes in, since a string field takes its text as it stands.
        const bool nested = eq != std::string::npos && IsNestedValue(a, eq);
        std::string out, unknown;
        auto at = a.cbegin();
        for (std::sregex_iterator it(a.begin(), a.end(), OwnValue()), end; it != end; ++it) {
            const std::string which = (*it)[1].str();
            std::string value;
            if (which == "Id") {
                value = std::to_string(own.id);
            } else if (which == "Name") {
                // Inside a JSON text the name is written as JSON writes it.
                value = nested ? Json(own.name).dump().substr(1, Json(own.name).dump().size() - 2) : own.name;
            } else if (which == "Level") {
                value = std::to_string(own.level);
            } else if (which == "Job") {
                value = std::to_string(own.job);
            } else if (which == "Power") {
                value = std::to_string(own.power);
            } else if (which == "FreeRevives") {
                value = std::to_string(own.freeRevives);
            } else if (which == "Age") {
                // $ownAge(N): N seconds, or the role's age when it is younger
                // (a record of the role's own from before it was made).
                const int64_t age = std::max<int64_t>(0, own.age);
                // With an age of 100, $ownAge(3600) gives 100; with an age of 7200 it gives 3600.
                // Without a bracket it is the whole age.
                value = std::to_string((*it)[2].matched ? std::min<int64_t>(age, std::stoll((*it)[2].str())) : age);
            } else if (which == "Made") {
                // $ownMade(N): the instant N seconds after the role was made,
                // or now when that is still to come (a record the role got
                // then keeps its time over the sessions).
                const int64_t age = std::max<int64_t>(0, own.age);
                const int64_t after = (*it)[2].matched ? std::stoll((*it)[2].str()) : 0;
                // Now less the age is the instant the role was made. With now at 1000 and an age
                // of 300, $ownMade is 700, $ownMade(60) is 760, and $ownMade(600) stops at 1000.
                value = std::to_string(wall_clock::NowSeconds() - age + std::min(age, after));
            } else {
                if (error)
                    *error = "'" + a + "': $own" + which +
                             " is none of $ownId, $ownName, $ownLevel, $ownJob, $ownPower, $ownFreeRevives, $ownAge, "
                             "$ownMade";
                return false;
            }
            // A bracket after another name is the text's own.
            if ((*it)[2].matched && which != "Age" && which != "Made") value += "(" + (*it)[2].str() + ")";
            out.append(at, (*it)[0].first);
            out += value;
            at = (*it)[0].second;
        }
        out.append(at, a.cend());
        a = std::move(out);
    }
    return true;
}

// Both values come from one reading of the clock, so today is the start of the day that now lies
// in, even when midnight passes during the call.
ScriptClock ScriptClock::Now() {
    ScriptClock clock;
    clock.now = wall_clock::NowSeconds();
    clock.today = wall_clock::DayStart(clock.now);
    return clock;
}

namespace {

// The state "$hours(12:00-13:00,20:30-21:30)" stands for at the clock: 2
// (open) within one of the day's sessions, 1 (soon) before a later one
// today, 3 (ended) after the last. A first item of days of the week
// ("$hours(wed+sat,19:00-21:00)", the days of sun mon tue wed thu fri sat
// joined by +) holds the sessions on those days only: on another day the
// activity is 0 (not open today). False with a reason when the sessions are not
// "HH:MM-HH:MM" ones, each ending after it starts, or a day is none.
bool StateOfHours(const std::string& sessions, const ScriptClock& clock, int64_t& state, std::string* error) {
    // The pattern checks the shape alone; the minutes and the order of the two times are checked
    // for each session below.
    static const std::regex session("([0-9]{1,2}):([0-9]{2})-([0-9]{1,2}):([0-9]{2})");
    static const char* const kDays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    // Seconds since the day began, the unit the sessions are turned into: 12:30 is 45000, which
    // lies in 12:00-13:00, from 43200 to 46800.
    const int64_t at = clock.now - clock.today;
    state = 0;
    std::vector<std::string> items;
    std::stringstream list(sessions);
    for (std::string one; std::getline(list, one, ',');) items.push_back(one);
    bool today = true;
    size_t first = 0;
    // A session starts with a digit, so a letter in front marks the item as days. The cast is
    // needed because std::isalpha is undefined for negative char values.
    if (!items.empty() && !items[0].empty() && std::isalpha(static_cast<unsigned char>(items[0][0]))) {
        // The days the sessions are held on.
        today = false;
        first = 1;
        const int weekday = wall_clock::Weekday(clock.now);
        std::stringstream days(items[0]);
        for (std::string day; std::getline(days, day, '+');) {
            const auto known = std::find(std::begin(kDays), std::end(kDays), day);
            if (known == std::end(kDays)) {
                if (error) *error = "'" + day + "' is no day of the week (sun mon tue wed thu fri sat, joined by +)";
                return false;
            }
            // The index in kDays is compared with the weekday, so the table's order, with sun at
            // 0, has to stay in step with wall_clock::Weekday. The loop runs on after a match, so
            // that a misspelt later day is still refused.
            today = today || known - std::begin(kDays) == weekday;
        }
        if (items.size() == 1) {
            if (error) *error = "'" + sessions + "' holds days but no session of the day (HH:MM-HH:MM)";
            return false;
        }
    }
    for (size_t i = first; i < items.size(); ++i) {
        const std::string& one = items[i];
        std::smatch m;
        // The match comes first in the condition, as the groups of m can be read only after it.
        // The hours have no check of their own: the limit on the end and the order of the two
        // times bound them both.
        const bool read =
            std::regex_match(one, m, session) && std::stoll(m[2].str()) < 60 && std::stoll(m[4].str()) < 60;
        const int64_t from = read ? std::stoll(m[1].str()) * 3600 + std::stoll(m[2].str()) * 60 : 0;
        const int64_t to = read ? std::stoll(m[3].str()) * 3600 + std::stoll(m[4].str()) * 60 : 0;
        // An end of 24:00 is allowed, to reach midnight. A session that runs past midnight, such
        // as 22:00-02:00, is refused because its end lies before its start.
        if (!read || from >= to || to > 24 * 3600) {
            if (error) *error = "'" + one + "' is no session of the day (HH:MM-HH:MM)";
            return false;
        }
        // Stands after the checks, so that a bad session is reported on any day and even when an
        // earlier one is already open. Once the state is 2 no later session changes it, which
        // makes the order of the sessions irrelevant.
        if (!today || state == 2) continue;
        // The start belongs to the session and the end doesn't. For 12:00-13:00,20:30-21:30 the
        // state at 13:00 is 1, as the first is over and the second is still to come.
        if (at >= from && at < to)
            state = 2;
        else if (at < from)
            state = 1;
    }
    // No session is open or to come, so today's are over. On a day the sessions aren't held the
    // state stays 0.
    if (today && state == 0) state = 3;
    return true;
}

}  // namespace

// Replaces the words that depend on the time, in two passes: first $hours with its sessions, then
// $now and $today. All of them use the one clock passed in, so the instants within a message agree
// with each other.
bool TakeClock(std::vector<std::string>& assignments, const ScriptClock& clock, std::string* error) {
    static const std::regex hours("\\$hours\\(([^)]*)\\)");
    for (std::string& a : assignments) {
        if (a.find("$hours") == std::string::npos) continue;
        std::string out;
        auto at = a.cbegin();
        for (std::sregex_iterator it(a.begin(), a.end(), hours), end; it != end; ++it) {
            int64_t state = 0;
            if (!StateOfHours((*it)[1].str(), clock, state, error)) return false;
            out.append(at, (*it)[0].first);
            out += std::to_string(state);
            at = (*it)[0].second;
        }
        out.append(at, a.cend());
        // The pattern takes only the form with brackets, so a $hours still there was written
        // without them; it is refused rather than sent as text.
        if (out.find("$hours") != std::string::npos) {
            if (error) *error = "'" + a + "': $hours without its sessions in brackets";
            return false;
        }
        a = std::move(out);
    }
    // $now or $today, a word run on after it (refused), the seconds added,
    // and "-$now" after it for the seconds left until that instant (none
    // once it has passed): a countdown that agrees with its end.
    static const std::regex instant("\\$(now|today)([A-Za-z0-9_]*)(?:([+-])([0-9]+))?(-\\$now(?![A-Za-z0-9_]))?");
    for (std::string& a : assignments) {
        if (a.find("$now") == std::string::npos && a.find("$today") == std::string::npos) continue;
        std::string out;
        auto at = a.cbegin();
        for (std::sregex_iterator it(a.begin(), a.end(), instant), end; it != end; ++it) {
            const auto& m = *it;
            // Group 2 catches letters, digits or _ directly after the word, so "$nowhere" is an
            // error and not the time followed by "here".
            if (m[2].length() > 0) {
                if (error) *error = "'" + a + "': $" + m[1].str() + m[2].str() + " is neither $now nor $today";
                return false;
            }
            int64_t value = m[1] == "now" ? clock.now : clock.today;
            if (m[4].matched) {
                // At most 12 digits keeps std::stoll and the sum that follows within the range of
                // int64_t.
                if (m[4].length() > 12) {
                    if (error) *error = "'" + a + "': " + m[4].str() + " seconds is too far from now";
                    return false;
                }
                const int64_t seconds = std::stoll(m[4].str());
                value += m[3] == "+" ? seconds : -seconds;
            }
            // "$today+72000-$now" is the time left until 20:00: at 19:00, 68400 seconds into the
            // day, it gives 3600, and at 21:00 it gives 0 instead of a negative number.
            if (m[5].matched) value = std::max<int64_t>(0, value - clock.now);
            out.append(at, m[0].first);
            out += std::to_string(value);
            at = m[0].second;
        }
        out.append(at, a.cend());
        a = std::move(out);
    }
    return true;
}

// Sorts the rows of a list that ends in "]~KEY" by the number each row holds under KEY, and drops
// that ending: items=[{"1":5},{"1":2}]~1 becomes items=[{"1":2},{"1":5}]. The rows have to be
// complete JSON by then, so the placeholders are replaced before.
bool TakeOrder(std::vector<std::string>& assignments, std::string* error) {
    for (std::string& a : assignments) {
        const auto eq = a.find('=');
        // The last "]~" is taken, since an earlier one may be part of a string inside the rows.
        const auto mark = a.rfind("]~");
        if (eq == std::string::npos || mark == std::string::npos || mark < eq || a.compare(eq + 1, 1, "[") != 0)
            continue;
        const std::string key = a.substr(mark + 2);
        const bool word = !key.empty() && std::all_of(key.begin(), key.end(),
                                                      [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        // What follows is no plain word, so the mark belongs to the value's own text and the
        // assignment stays as it is.
        if (!word) continue;
        auto fail = [&](const std::string& why) {
            if (error) *error = "'" + a + "': " + why;
            return false;
        };
        // Parses from the [ up to and including the ], which mark points at. With the last
        // argument false, bad text gives a discarded value and no exception.
        Json rows =
            Json::parse(a.begin() + std::ptrdiff_t(eq + 1), a.begin() + std::ptrdiff_t(mark + 1), nullptr, false);
        if (rows.is_discarded() || !rows.is_array()) return fail("the rows to put in order are no JSON list");
        for (const Json& row : rows)
            if (!row.is_object() || !row.contains(key) || !row[key].is_number())
                return fail("a row without a number " + key + " to put it in order by");
        // A stable sort keeps rows with equal numbers in the order the script gives them.
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Json& x, const Json& y) { return x[key].get<double>() < y[key].get<double>(); });
        a = a.substr(0, eq + 1) + rows.dump();
    }
    return true;
}

// Tries an action out before it is used: fills the placeholders with sample values, builds the
// message and throws it away, so that wrong names, values or classes are reported early. It works
// on a copy and leaves the given assignments alone.
bool CheckModuleAction(const std::string& className, const std::vector<std::string>& given, bool reply,
                       const std::string& requestClass, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // The own character's values are checked as the development
    // character's.
    std::vector<std::string> assignments = given;
    // The claims as a role's that has claimed nothing.
    if (!TakeClaims(assignments, {}, error)) return false;
    if (!TakeOwnRole(assignments, OwnRole{}, error)) return false;
    // The instants are checked as they stand now.
    if (!TakeClock(assignments, ScriptClock::Now(), error)) return false;
    // The values taken from the request are checked by name here, by value
    // when the request comes.
    std::vector<std::string> fixed;
    for (const std::string& a : assignments) {
        const auto eq = a.find('=');
        if (eq != std::string::npos && IsNestedValue(a, eq) && std::regex_search(a, TakenName())) {
            // Checked with 0 for each number taken from the request.
            if (!reply) return fail("'" + a + "': only a reply takes a value from the request");
            if (requestClass.empty()) return fail("'" + a + "': no request outside a message section");
            auto request = TheSchema().find(requestClass);
            if (request == TheSchema().end()) return fail("'" + a + "': no message class " + requestClass);
            // The zeros go into a copy, so that the messages on failure still quote the assignment
            // with its @ names.
            std::string zeroed = a;
            std::string why;
            if (!ReplaceTaken(
                    zeroed,
                    [&](const std::string& name) -> std::optional<std::string> {
                        if (FieldPath(requestClass, name).empty()) return std::nullopt;
                        return std::string("0");
                    },
                    &why))
                return fail("'" + a + "': " + requestClass + " has no field " + why);
            fixed.push_back(zeroed);
            continue;
        }
        // A value that doesn't start with @ is already complete and goes on to the build
        // unchanged.
        if (eq == std::string::npos || a.compare(eq + 1, 1, "@") != 0) {
            fixed.push_back(a);
            continue;
        }
        const std::string name = a.substr(eq + 1 + 1);
        if (!reply) return fail("'" + a + "': only a reply takes a value from the request");
        if (requestClass.empty()) return fail("'" + a + "': no request outside a message section");
        const Schema& schema = TheSchema();
        auto request = schema.find(requestClass);
        if (request == schema.end()) return fail("'" + a + "': no message class " + requestClass);
        if (FieldPath(requestClass, name).empty())
            return fail("'" + a + "': " + requestClass + " has no field " + name);
        // These assignments don't reach the build, which would otherwise report an unknown field,
        // so the name before the = is checked here. An unknown class is left to BuildReply, which
        // gives the reason for it.
        auto cls = schema.find(className);
        if (cls != schema.end() && !cls->second.count(a.substr(0, eq)))
            return fail(className + " has no field " + a.substr(0, eq));
    }
    // The rows put in order as they are when the request comes.
    if (!TakeOrder(fixed, error)) return false;
    // Both are needed only to call BuildReply; the id is then looked at once more and the payload
    // is dropped.
    int32_t id = 0;
    std::vector<uint8_t> payload;
    if (!BuildReply(className, fixed, id, payload, error)) return false;
    // Classes that exist only inside other messages have a negative id. They pass when the action
    // is no reply.
    if (reply && id < 0) {
        if (error) *error = className + " is a nested class, never sent on its own";
        return false;
    }
    return true;
}

// Takes assignments with the placeholders already replaced. The id and the payload are written
// only once all has succeeded, so a failed call leaves the caller's values as they were.
bool BuildReply(const std::string& className, const std::vector<std::string>& assignments, int32_t& messageId,
                std::vector<uint8_t>& payload, std::string* error) {
    Json json;
    if (!JsonOf(className, assignments, json, nullptr, error)) return false;
    auto& registry = net::MessageRegistry::Instance();
    auto message = registry.Create(className);
    if (!message) {
        if (error) *error = "no message class " + className;
        return false;
    }
    try {
        msgjson::FromJson(json, *message);
    } catch (const msgjson::JsonError& e) {
        if (error) *error = className + ": " + e.what();
        return false;
    }
    messageId = message->Type().messageId;
    payload = registry.Serialize(*message);
    return true;
}

// Fills in the values a reply takes from the request that called for it. A failure can leave
// earlier assignments already replaced, so the vector is to be used only after true.
bool TakeFromRequest(std::vector<std::string>& assignments, int32_t frameId, const std::vector<uint8_t>& payload,
                     std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // The request is decoded at the first assignment that needs it and kept for the rest, so a
    // reply that takes nothing from the request works even when the frame's id is unknown.
    std::optional<Json> got;
    std::string requestClass;
    for (std::string& a : assignments) {
        const auto eq = a.find('=');
        const bool nested = eq != std::string::npos && IsNestedValue(a, eq) && std::regex_search(a, TakenName());
        if (!nested && (eq == std::string::npos || a.compare(eq + 1, 1, "@") != 0)) continue;
        auto& registry = net::MessageRegistry::Instance();
        if (!got) {
            const net::MessageType* type = registry.FindById(frameId);
            if (!type) return fail("no message class for the request's id " + std::to_string(frameId));
            requestClass = type->name;
            auto message = registry.Deserialize(payload, requestClass);
            if (!message) return fail("the request is no " + requestClass);
            got = msgjson::ToJson(*message);
        }
        const Schema& schema = TheSchema();
        auto request = schema.find(requestClass);
        // In a JSON value the replacement is JSON as well: a string comes with its quotes, so the
        // script writes @name without any around it.
        if (nested) {
            std::string why;
            if (!ReplaceTaken(
                    a,
                    [&](const std::string& name) -> std::optional<std::string> {
                        if (request == schema.end()) return std::nullopt;
                        const Json* value = ValueAt(*got, FieldPath(requestClass, name));
                        if (!value) return std::nullopt;
                        return value->dump();
                    },
                    &why))
                return fail(requestClass + " has no field " + why);
            continue;
        }
        const std::string name = a.substr(eq + 2);
        // An unknown class, an unknown name and a record the request lacks all come out as null
        // here and give the same reason.
        const Json* value = request == schema.end() ? nullptr : ValueAt(*got, FieldPath(requestClass, name));
        if (!value) return fail(requestClass + " has no field " + name);
        // Outside JSON a string goes in without quotes, as ValueOf takes a string field's text as
        // it stands: the value "Ana" makes name=Ana. Numbers, lists and records go in as JSON
        // text, which ValueOf reads back.
        a = a.substr(0, eq + 1) + (value->is_string() ? value->get<std::string>() : value->dump());
    }
    return true;
}

// Tells whether a frame is a message of the class with the values given. Fields that aren't
// assigned may hold anything, so with no assignments each frame of the class that decodes matches.
bool MatchRequest(const std::string& className, const std::vector<std::string>& assignments, int32_t frameId,
                  const std::vector<uint8_t>& payload, std::string* difference) {
    Json wanted;
    std::map<std::string, int> numbers;
    if (!JsonOf(className, assignments, wanted, &numbers, difference)) return false;
    auto& registry = net::MessageRegistry::Instance();
    const net::MessageType* type = registry.Find(className);
    // The id is compared before decoding, because the bytes of another message might happen to
    // decode as this class.
    if (!type || type->messageId != frameId) {
        if (difference) *difference = "the frame is message " + std::to_string(frameId) + ", not " + className;
        return false;
    }
    auto message = registry.Deserialize(payload, className);
    if (!message) {
        if (difference) *difference = "the frame does not decode as " + className;
        return false;
    }
    const Json got = msgjson::ToJson(*message);
    // The wanted values as the class holds them: a nested object may name
    // its fields by number or by name, and the fields it leaves out are
    // expected at their defaults.
    auto wantedMessage = registry.Create(className);
    try {
        msgjson::FromJson(wanted, *wantedMessage);
    } catch (const msgjson::JsonError& e) {
        if (difference) *difference = className + ": " + e.what();
        return false;
    }
    // Both sides have now been through the message class and ToJson, so the comparison sees values
    // in the same form, however the script wrote them.
    const Json want = msgjson::ToJson(*wantedMessage);
    // The map is sorted by name, so of several differences the first in that order is the one
    // reported.
    for (const auto& [name, number] : numbers) {
        const std::string key = std::to_string(number);
        if (got[key] != want[key]) {
            if (difference) *difference = name + " is " + got[key].dump() + ", expected " + want[key].dump();
            return false;
        }
    }
    return true;
}

namespace {

// Accepts words joined by single dots, such as "event.day1", and refuses an empty key, "a..b" and
// a dot at either end. Brackets and | are kept out too, so that a key can stand inside
// $claimed(...).
bool IsKeyWord(const std::string& key) {
    static const std::regex word("[A-Za-z0-9_]+(?:\\.[A-Za-z0-9_]+)*");
    return std::regex_match(key, word);
}

}  // namespace

// Reads a list of rewards such as [{"item":1001,"amount":5},{"wallet":0,"amount":200}]. What was
// in out is dropped first; after a failure it may hold the rows before the bad one.
bool ReadRewards(const std::string& text, std::vector<ScriptReward>& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "'" + text + "': " + why;
        return false;
    };
    out.clear();
    const Json rows = Json::parse(text, nullptr, false);
    if (rows.is_discarded() || !rows.is_array()) return fail("the rewards are no JSON list");
    for (const Json& row : rows) {
        // Gives the number only when it is there and whole; 1.5 or "5" counts as absent. It is
        // called only after the row is known to be an object.
        auto whole = [&](const char* name) -> std::optional<int64_t> {
            if (!row.contains(name) || !row[name].is_number_integer()) return std::nullopt;
            return row[name].get<int64_t>();
        };
        if (!row.is_object()) return fail("a reward that is no object");
        ScriptReward r;
        // A list of items: the one of the role's look (the first for look 1).
        if (row.contains("item") && row["item"].is_array()) {
            if (row["item"].empty()) return fail("an empty list of items");
            for (const Json& id : row["item"]) {
                // The limits are checked on the 64-bit value, before it is narrowed to int32_t
                // below.
                if (!id.is_number_integer() || id.get<int64_t>() <= 0 || id.get<int64_t>() > INT32_MAX)
                    return fail("an item id that is none");
                r.byLook.push_back(id.get<int32_t>());
            }
            const auto amount = whole("amount");
            if (row.contains("wallet")) return fail("a reward names an item or a wallet amount, one of them");
            if (!amount || *amount <= 0 || *amount > INT32_MAX) return fail("a reward without a positive amount");
            // The first item also goes into the plain field, so that item is set for this kind of
            // reward as well.
            r.item = r.byLook.front();
            r.amount = *amount;
            out.push_back(r);
            continue;
        }
        const auto item = whole("item"), wallet = whole("wallet"), amount = whole("amount");
        // Equal means both are there or neither is, and either way it isn't clear what to give.
        if (item.has_value() == wallet.has_value())
            return fail("a reward names an item or a wallet amount, one of them");
        if (item && (*item <= 0 || *item > INT32_MAX)) return fail("an item id that is none");
        if (wallet && (*wallet < 0 || *wallet > 8)) return fail("a wallet amount that is none of 0 to 8");
        // An item's amount has to fit int32_t; a wallet amount may use the full 64 bits.
        if (!amount || *amount <= 0 || (item && *amount > INT32_MAX)) return fail("a reward without a positive amount");
        // The kind not used is marked by 0 for the item and by -1 for the wallet, where 0 is a
        // valid choice.
        r.item = item ? static_cast<int32_t>(*item) : 0;
        r.wallet = wallet ? static_cast<int32_t>(*wallet) : -1;
        r.amount = *amount;
        out.push_back(r);
    }
    return true;
}

// Uses the same rule as TakeClaims, so a key that passes here can also be asked for in an
// assignment.
bool CheckClaimKey(const std::string& key, std::string* error) {
    if (IsKeyWord(key)) return true;
    if (error) *error = "claim key '" + key + "': not a word of letters, digits, _ and dots";
    return false;
}

// Replaces $claimed and $claims by what the set of claimed keys says. CheckModuleAction runs it
// first, so a text chosen here may itself hold a word for the later passes, as in
// $claimed(gift|0|$now).
bool TakeClaims(std::vector<std::string>& assignments, const std::set<std::string>& claimed, std::string* error) {
    static const std::regex claim("\\$(claimed|claims)\\(([^)]*)\\)");
    for (std::string& a : assignments) {
        if (a.find("$claim") == std::string::npos) continue;
        std::string out;
        auto at = a.cbegin();
        for (std::sregex_iterator it(a.begin(), a.end(), claim), end; it != end; ++it) {
            const std::string inside = (*it)[2].str();
            std::vector<std::string> parts;
            std::stringstream list(inside);
            for (std::string part; std::getline(list, part, '|');) parts.push_back(part);
            // std::getline gives no empty last part, so "gift|1|" would split into two. Adding the
            // third lets the text for a key not yet claimed be empty.
            if (!inside.empty() && inside.back() == '|') parts.emplace_back();
            auto fail = [&](const std::string& why) {
                if (error) *error = "'" + a + "': " + why;
                return false;
            };
            if (parts.empty() || !IsKeyWord(parts[0]) || parts[0].find('@') != std::string::npos)
                return fail("'" + inside + "' names no claim key");
            std::string value;
            if ((*it)[1] == "claims") {
                if (parts.size() != 1) return fail("$claims takes a key's first part alone");
                // The dot keeps similar keys apart: with day.1, day.3 and days.2 claimed,
                // $claims(day) gives ",1,3". The set is sorted, so the matching keys lie side by
                // side from lower_bound on.
                const std::string prefix = parts[0] + ".";
                // Each part brings its comma in front, so the word goes directly after a first
                // element: "[0$claims(day)]" becomes "[0,1,3]", and stays a valid "[0]" when
                // nothing is claimed.
                for (auto k = claimed.lower_bound(prefix); k != claimed.end() && k->starts_with(prefix); ++k)
                    value += "," + k->substr(prefix.size());
            } else {
                if (parts.size() != 1 && parts.size() != 3) return fail("$claimed takes KEY or KEY|CLAIMED|NOT");
                const bool has = claimed.count(parts[0]) > 0;
                // The key alone gives 1 or 0; with three parts the second is used when claimed and
                // the third when not, so $claimed(gift|2|1) gives 2 once gift is claimed.
                value = parts.size() == 1 ? (has ? "1" : "0") : (has ? parts[1] : parts[2]);
            }
            out.append(at, (*it)[0].first);
            out += value;
            at = (*it)[0].second;
        }
        out.append(at, a.cend());
        // A $claim still there had no key in brackets. The reason quotes a, which keeps the
        // script's own text until it is replaced below.
        if (out.find("$claim") != std::string::npos) {
            if (error) *error = "'" + a + "': $claimed or $claims without its key in brackets";
            return false;
        }
        a = std::move(out);
    }
    return true;
}

}  // namespace devserver
