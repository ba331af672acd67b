// The kit's language table: text keys to the texts of the current language.
// Texts come from a multi-language CSV file in the resources (one column per
// language, the first row naming them) or from key=value files, one per
// language. The chosen language is kept in the player preferences, and a
// change of language is announced to the whole UI (OnLocalize), so that
// localised texts refresh themselves.
//
// The state is class-wide; loading and look-up work whether or not the
// component exists in the scene. A look-up never fails: a missing key, or a
// row without the selected column, gives the key itself. A key repeated in
// the CSV file is reported and its first row kept; loading goes on.
//
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "uikit/UIFastList.h"

namespace engine {
class TextAsset;
}

namespace uikit {

class Localization : public engine::MonoBehaviour {
public:
    using Table = std::unordered_map<std::string, std::string>;
    using MultiTable = std::unordered_map<std::string, std::vector<std::string>>;

    static constexpr const char* kLanguageKey = "Language";
    static constexpr const char* kDefaultLanguage = "Chinese";
    static constexpr const char* kCsvPath = "Localization";
    static constexpr const char* kKeyColumnTitle = "KEY";
    static constexpr const char* kObjectName = "Localization";
    static constexpr const char* kNotification = "OnLocalize";
    static constexpr const char* kSuffix = " Mobile";

    // Component fields.
    std::string startingLanguage = kDefaultLanguage;
    std::vector<engine::Handle<engine::TextAsset>> languages;

    // The current language, as stored (no loading); nothing before the first.
    static const std::optional<std::string>& language();
    static void SetLanguage(const std::optional<std::string>& name);
    static void SetLanguage(const std::string& name) { SetLanguage(std::optional<std::string>(name)); }
    static void SetLanguage(const char* name) {
        SetLanguage(name != nullptr ? std::optional<std::string>(name) : std::nullopt);
    }
    static const std::optional<std::string>& GetLegacyLanguage() { return language(); }
    static void SetLegacyLanguage(const std::string& name) { SetLanguage(name); }
    static std::string Get(const std::string& key);
    static std::string Localize(const std::string& key) { return Get(key); }
    static bool Exists(const std::string& key);
    static const MultiTable& GetTable();
    static const std::vector<std::string>& languageNames();
    static int languageIndex();
    static bool loadAttempted();
    static void Load(const engine::Handle<engine::TextAsset>& asset);
    static bool LoadCSV(const engine::Handle<engine::TextAsset>& asset);
    static bool SelectLanguage(const std::string& name);
    static void AddCSVRow(const UIFastList<std::string>& row);
    static void Set(const std::string& name, std::shared_ptr<Table> table);
    static bool HasInstance();
    static Localization* GetInstance();
    static void Reset();
    // Every static back to the start of the run (language none), for tests.
    static void ResetForTests();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static bool LoadCSV(const std::vector<uint8_t>& bytes);
};

}  // namespace uikit
