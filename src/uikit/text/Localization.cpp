/*
 * Keeps two kinds of text table and answers look-ups from them: multi holds CSV rows with a value
 * per language, single holds one language's key=value pairs. SetLanguage decides which is used,
 * ending in SelectLanguage for a CSV column or in Load and Set for a single file. Both paths store
 * the name in the preferences and broadcast the change after the state is in place, so a listener
 * that calls Get sees the new texts. Get and GetTable start the first load on demand. The
 * component adds a starting language and a list of fallback files to this shared state.
 */
#include "uikit/text/Localization.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/text/ByteTextReader.h"

namespace uikit {

namespace {

// The pointer single is never null, as Set swaps a null table for an empty one. languageIndex
// counts the columns after the key, and -1 means that look-ups go to single. The header row is
// stored in multi as well, under kKeyColumnTitle, where SelectLanguage finds it.
struct LocalizationState {
    engine::Handle<Localization> instance;
    std::vector<std::string> languageNames;
    bool loadAttempted = false;
    std::shared_ptr<Localization::Table> single = std::make_shared<Localization::Table>();
    Localization::MultiTable multi;
    int languageIndex = -1;
    std::optional<std::string> language;
};

LocalizationState& S() {
    static LocalizationState s;
    return s;
}

std::string SavedLanguage(const std::string& fallback) {
    return engine::PlayerPrefs::GetString(Localization::kLanguageKey, fallback);
}

}  // namespace

const std::optional<std::string>& Localization::language() { return S().language; }
const std::vector<std::string>& Localization::languageNames() { return S().languageNames; }
int Localization::languageIndex() { return S().languageIndex; }
bool Localization::loadAttempted() { return S().loadAttempted; }

void Localization::ResetForTests() { S() = LocalizationState{}; }

// Tries the sources in order: the CSV file, a resource named after the language, then the
// component's own list. The first that fits ends the call. A name equal to the current one returns
// at once, with no reload and no broadcast.
void Localization::SetLanguage(const std::optional<std::string>& name) {
    LocalizationState& s = S();
    if (name == s.language) return;
    if (name && !name->empty()) {
        if (s.multi.empty()) {
            bool loaded = false;
            if (!s.loadAttempted) {
                engine::Handle<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(kCsvPath);
                loaded = asset && LoadCSV(asset);
            }
            // Set whether or not the file was found, so that Get does not start another load at
            // each look-up. Loading a single file clears it again in Set.
            s.loadAttempted = true;
            if (!loaded && s.multi.empty()) {
                engine::Handle<engine::TextAsset> own = engine::Resources::Load<engine::TextAsset>(*name);
                if (own) {
                    Load(own);
                    return;
                }
            }
        }
        if (!s.multi.empty() && SelectLanguage(*name)) return;
        if (Localization* inst = s.instance.get()) {
            for (const engine::Handle<engine::TextAsset>& a : inst->languages)
                if (a && a->name() == *name) {
                    Load(a);
                    return;
                }
        }
    }
    // Reached with no name, an empty one, or one that no source knows. Dropping the saved key
    // makes SavedLanguage return its fallback next time.
    s.single->clear();
    engine::PlayerPrefs::DeleteKey(kLanguageKey);
}

bool Localization::LoadCSV(const engine::Handle<engine::TextAsset>& asset) {
    if (!asset) return false;
    return LoadCSV(asset->bytes());
}

// The first record must have a key column and at least one language; otherwise the call fails
// before any state is touched. With the header KEY,English,French and the row OK,Fine,Bien, "OK"
// maps to {Fine, Bien}, and French is index 1.
bool Localization::LoadCSV(const std::vector<uint8_t>& bytes) {
    ByteTextReader reader(std::span<const uint8_t>(bytes.data(), bytes.size()));
    UIFastList<std::string>* header = reader.ReadCSV();
    if (header == nullptr || header->size < 2) return false;
    LocalizationState& s = S();
    // The first cell is overwritten whatever the file calls it, because SelectLanguage looks the
    // header up by this fixed key.
    header->buffer[0] = kKeyColumnTitle;
    s.languageNames.assign(header->buffer.begin() + 1, header->buffer.begin() + header->size);
    s.multi.clear();
    // The header must be stored before the next ReadCSV, which clears and refills this same list.
    AddCSVRow(*header);
    while (UIFastList<std::string>* row = reader.ReadCSV()) AddCSVRow(*row);
    return true;
}

// A row with a key and no value is ignored. The key column is dropped on storing, so value 0
// belongs to the first language.
void Localization::AddCSVRow(const UIFastList<std::string>& row) {
    if (row.size < 2) return;
    LocalizationState& s = S();
    const std::string& key = row.buffer[0];
    if (s.multi.count(key) != 0) {
        // The first row of a key stands; a later one is a mistake in the file.
        engine::Debug::LogWarning("Localization: the key '" + key + "' is repeated; its first row is kept");
        return;
    }
    s.multi.emplace(key, std::vector<std::string>(row.buffer.begin() + 1, row.buffer.begin() + row.size));
}

bool Localization::SelectLanguage(const std::string& name) {
    LocalizationState& s = S();
    // Cleared first, so that after a failed search look-ups use single and not a column of the
    // former language.
    s.languageIndex = -1;
    if (s.multi.empty()) return false;
    auto header = s.multi.find(kKeyColumnTitle);
    if (header == s.multi.end()) return false;
    const std::vector<std::string>& names = header->second;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        s.single->clear();
        s.languageIndex = int(i);
        s.language = name;
        engine::PlayerPrefs::SetString(kLanguageKey, name);
        UIScreenRoot::Broadcast(kNotification);
        return true;
    }
    return false;
}

void Localization::Load(const engine::Handle<engine::TextAsset>& asset) {
    if (!asset) return;
    ByteTextReader reader(asset);
    Set(asset->name(), std::make_shared<Table>(reader.ReadDictionary()));
}

// Makes one table the current language and switches CSV columns off, though multi keeps its rows.
// The table is shared with the caller, not copied, so a later clear of single empties the caller's
// table too.
void Localization::Set(const std::string& name, std::shared_ptr<Table> table) {
    LocalizationState& s = S();
    s.language = name;
    engine::PlayerPrefs::SetString(kLanguageKey, name);
    s.single = table ? std::move(table) : std::make_shared<Table>();
    // Lets a later SetLanguage try the CSV file again if multi is still empty. Until then Get
    // calls SetLanguage each time, which returns at once because the saved name is the current
    // one.
    s.loadAttempted = false;
    s.languageIndex = -1;
    s.languageNames = {name};
    UIScreenRoot::Broadcast(kNotification);
}

// Looks for the suffixed key first in both tables, then for the plain key in both, and ends with
// the key itself. With index 1, "OK" tries "OK Mobile" in multi and in single before the row "OK".
std::string Localization::Get(const std::string& key) {
    LocalizationState& s = S();
    if (!s.loadAttempted) SetLanguage(SavedLanguage(kDefaultLanguage));
    const std::string suffixed = key + kSuffix;
    bool skipSingleSuffixed = false;
    if (s.languageIndex != -1) {
        auto it = s.multi.find(suffixed);
        if (it != s.multi.end()) {
            if (s.languageIndex < int(it->second.size())) return it->second[size_t(s.languageIndex)];
            // The suffixed row exists but lacks this column, so the suffixed entry in single is
            // passed over and the plain key decides.
            skipSingleSuffixed = true;
        }
    }
    if (!skipSingleSuffixed) {
        auto it = s.single->find(suffixed);
        if (it != s.single->end()) return it->second;
    }
    if (s.languageIndex != -1) {
        auto it = s.multi.find(key);
        if (it != s.multi.end())
            return s.languageIndex < int(it->second.size()) ? it->second[size_t(s.languageIndex)] : key;
    }
    auto it = s.single->find(key);
    return it != s.single->end() ? it->second : key;
}

// Loads nothing and ignores the suffix, so its answer can differ from what Get finds. With a
// column selected it asks multi alone, and a row too short for that column still counts.
bool Localization::Exists(const std::string& key) {
    LocalizationState& s = S();
    if (s.languageIndex != -1) return s.multi.count(key) != 0;
    return s.single->count(key) != 0;
}

const Localization::MultiTable& Localization::GetTable() {
    if (!S().loadAttempted) SetLanguage(SavedLanguage(kDefaultLanguage));
    return S().multi;
}

bool Localization::HasInstance() { return bool(S().instance); }

// Takes the registered component, then one found in the scene, and creates a lasting object as the
// last resort. HasInstance asks without creating one.
Localization* Localization::GetInstance() {
    LocalizationState& s = S();
    if (s.instance) return s.instance.get();
    engine::Handle<Localization> found = engine::FindObjectOfType<Localization>(true);
    if (found) {
        s.instance = found;
        return found.get();
    }
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(go);
    s.instance = go->AddComponent<Localization>();
    return s.instance.get();
}

// Unlike ResetForTests, this leaves language, languageNames and instance as they are.
void Localization::Reset() {
    LocalizationState& s = S();
    s.loadAttempted = false;
    s.languageIndex = -1;
    s.single->clear();
    s.multi.clear();
}

void Localization::Awake() {
    LocalizationState& s = S();
    if (!s.instance) {
        // Registered before SetLanguage runs, because that call searches the instance's list of
        // files.
        s.instance = this;
        engine::Object::DontDestroyOnLoad(gameObject());
        // Tables filled before the component woke up are kept and not replaced by the starting
        // language.
        if (s.single->empty() && s.multi.empty()) SetLanguage(SavedLanguage(startingLanguage));
        if ((!s.language || s.language->empty()) && !languages.empty()) {
            for (const auto& a : languages)
                if (a) {
                    SetLanguage(a->name());
                    break;
                }
        }
    } else if (s.instance.get() != this) {
        // A second component removes its whole game object, not just itself.
        engine::Object::Destroy(gameObject());
    }
}

void Localization::OnEnable() {
    if (!S().instance) S().instance = this;
}

void Localization::OnDestroy() {
    // A duplicate destroyed by Awake also gets here and must not unregister the real instance.
    if (S().instance.get() == this) S().instance = nullptr;
}

}  // namespace uikit
