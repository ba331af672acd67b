/*
 * Connects the game to the native platform layer: start-up settings, sign-in, network loss,
 * payments and player reports. Setup creates one persistent object and fills the session with
 * platform, package and channel numbers, which the platform tables further down read back, so it
 * has to run before them. Native text arrives through OnMessage and OnGameEvent as numeric codes;
 * a sign-in result becomes the login query and leads on to the server selection. Payments and
 * reports collect their values through Gather, which needs the services from InstallSdkServices,
 * and choose their field layout by GetPlatformNumber. The static sink can take the place of some
 * native calls.
 */
#include "boot/start/SDKInterface.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "boot/StartupState.h"
#include "boot/login/LoginFlow.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginWidgets.h"
#include "boot/start/LoginFrontEnd.h"
#include "boot/start/StartNames.h"
#include "boot/start/StartupBehaviour.h"
#include "boot/start/VirtualJoystick.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Resources.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "native/Bridge.h"
#include "native/Md5.h"
#include "native/NativeSettings.h"
#include "platform/Http.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/ConfigPath.h"

namespace boot {

namespace {

namespace services = framework::services;

// The single slot for the live object. As a function-local static it is built on first use, so no
// other file's static initialisation can reach it too early.
engine::Handle<SDKInterface>& InstanceSlot() {
    static engine::Handle<SDKInterface> instance;
    return instance;
}

void Log(const std::string& line) { engine::Debug::Log("sdk: " + line); }

// A session field that is not set reads as empty text, so callers can test for empty instead of
// handling a missing value.
std::string SessionText(int field) { return services::SessionText(field).value_or(""); }
int32_t PackageId() { return services::SessionInt(SessionFields::kPackageId); }

// Returns at least one part: empty text gives one empty string, and neighbouring separators give
// empty parts, so "a  b" split at one space yields "a", "", "b". Callers rely on this when they
// index or count fields. The separator must not be empty, since the search position would then
// stand still.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        auto next = text.find(separator, at);
        if (next == std::string::npos) {
            parts.push_back(text.substr(at));
            return parts;
        }
        parts.push_back(text.substr(at, next - at));
        at = next + separator.size();
    }
}

// The boolean parse of the settings resource: "true" / "false" in any case;
// anything else throws.
bool ParseBool(const std::string& text) {
    std::string lower;
    for (char c : text) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument("not a boolean: '" + text + "'");
}

// The settings resource's text, or none when it is missing or empty.
std::optional<std::string> SettingsText() {
    auto asset = engine::Resources::Load<engine::TextAsset>(StartNames::kSettingsResource);
    if (!asset) return std::nullopt;
    std::string text = asset->text();
    if (text.empty()) return std::nullopt;
    return text;
}

// A C text the bridge hands over: copied, then freed.
std::string TakeText(char* text) {
    // A null pointer becomes empty text; free accepts null as well, so both cases take the same
    // path.
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

// Strict parse of a whole decimal number. Blanks, trailing characters, empty text and values
// outside 32 bits all throw, so "2x" is not read as 2; a leading minus is accepted.
int32_t ParseCode(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) throw std::invalid_argument("not a code: '" + text + "'");
    return value;
}

void ShowNetworkLostBox(SDKInterface* target) {
    framework::MessageBoxRequest box;
    box.message = framework::BuiltinText::Get(StartNames::kNetworkLostText);
    // Without a live target the box still appears, but its confirm button has no handler bound.
    if (target) box.confirm = framework::GameDelegate(target, &SDKInterface::OnNetworkLostConfirmed);
    box.confirmText = framework::BuiltinText::Get(StartNames::kConfirmText);
    box.secondText = framework::kDefaultSecondButton;
    services::ShowMessageBox(box);
}

// The ints of "a-b" ranges and single numbers.
std::set<int32_t> Members(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    // Both ends of a range are included: {2100003, 2100007} adds five numbers, and a single number
    // is written as a range with equal ends. The set drops duplicates, so ranges may overlap.
    std::set<int32_t> out;
    for (auto [from, to] : ranges)
        for (int32_t v = from; v <= to; ++v) out.insert(v);
    return out;
}

// Built on the first call and shared from then on, so the returned reference stays valid for the
// rest of the run.
const std::set<int32_t>& ListA() {
    static const std::set<int32_t> list =
        Members({{350001, 350002},   {1400001, 1400002}, {2100003, 2100007}, {2100011, 2100014}, {2280002, 2280002},
                 {2320001, 2320002}, {2360002, 2360002}, {2360004, 2360004}, {2500002, 2500006}, {2640002, 2640002},
                 {2680002, 2680002}, {2680004, 2680004}, {2680006, 2680020}, {2700002, 2700002}, {2700005, 2700005},
                 {2740003, 2740003}, {2780003, 2780004}, {2780006, 2780008}, {2820005, 2820005}, {2840001, 2840003},
                 {2840005, 2840006}, {2920001, 2920001}, {2940006, 2940006}, {3080001, 3080002}, {3100002, 3100003},
                 {3160004, 3160004}, {3340002, 3340002}});
    return list;
}

// Starts from a copy of list A and adds six numbers, so a package added to list A becomes a member
// here too, while the reverse does not hold.
const std::set<int32_t>& ListB() {
    static const std::set<int32_t> list = [] {
        std::set<int32_t> l = ListA();
        for (int32_t v : {2280019, 3180001, 3180002, 3260001, 40030001, 50020001}) l.insert(v);
        return l;
    }();
    return list;
}

// Independent of the other two lists: a change to list A does not reach this one.
const std::set<int32_t>& ListF() {
    static const std::set<int32_t> list =
        Members({{1520001, 1520004}, {2440001, 2440001}, {2900001, 2900004}, {2960001, 2960010}, {2980001, 2980001},
                 {3000001, 3000001}, {3020001, 3020002}, {3120001, 3120001}, {3140001, 3140001}, {3200001, 3200002},
                 {3220001, 3220001}, {3280001, 3280001}, {3320001, 3320003}, {3420001, 3420003}, {3460001, 3460001},
                 {3520001, 3520001}, {3600001, 3600004}, {3620001, 3620002}, {3660001, 3660001}, {3700001, 3700001},
                 {3780001, 3780001}});
    return list;
}

// The values the payment and the reports are made of.
struct ReportValues {
    // A trailing 0 marks the raw form of a value (SRV0, FAC0, VIP0) whose adjusted form has the
    // plain name. NAMEx and LVm are likewise the adjusted forms of NAME and LV. Payment and report
    // layouts mix both forms on purpose of their receivers, so the pairs are not interchangeable.
    std::string G, P, U, NAME, NAMEx, SRV0, SRV, FAC0, FAC, CUR;
    int64_t ROLE = 0, GOLD = 0;
    int32_t LV = 0, LVm = 0, X = 0, VIP0 = 0, VIP = 0, SID = 0, K = 0;
};

constexpr const char* kDefaultTextKey = StartNames::kReportDefaultTextKey;
constexpr const char* kCurrencyKey = StartNames::kReportCurrencyKey;
constexpr const char* kReservedNameKey = StartNames::kReportReservedNameKey;
constexpr int32_t kTutorialMap = 60100;

// Gathers the values; throws when the own character, its faction record
// or (with needServerName) the chosen server's name is missing.
ReportValues Gather(bool needServerName) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::runtime_error("no own character");
    std::optional<framework::RoleReportValues> role;
    // Without an installed service, role stays empty and the next check throws, just as it does
    // when the service has no values to give.
    if (auto* values = engine::Service<framework::IRoleReportValues>::Get()) role = values->Values();
    if (!role || !role->faction) throw std::runtime_error("no faction record of the own character");
    if (needServerName && !role->serverName) throw std::runtime_error("no chosen server name");
    ReportValues v;
    v.G = SessionText(SessionFields::kServerId);
    v.P = std::to_string(PackageId());
    v.U = SessionText(SessionFields::kUserId);
    v.NAME = own->ExtraText.value_or("");
    const std::string defaultText = framework::TextTable::GetText(kDefaultTextKey);
    const std::string reserved = framework::TextTable::GetText(kReservedNameKey);
    // The name is replaced by the default text when it contains the reserved word. The empty check
    // matters: searching for an empty string succeeds at position 0, so every name would be
    // replaced if the text table had no reserved word.
    v.NAMEx = !reserved.empty() && v.NAME.find(reserved) != std::string::npos ? defaultText : v.NAME;
    v.SRV0 = role->serverName.value_or("");
    auto words = Split(v.SRV0, " ");
    // Joins the first two words with a dash and drops the rest: "S1 Dawn East" becomes "S1-Dawn",
    // while "Dawn" stays as it is. The result therefore holds no space, which the space-separated
    // record in ReportPlayerInfo depends on.
    v.SRV = words.size() >= 2 ? words[0] + "-" + words[1] : v.SRV0;
    v.FAC0 = *role->faction;
    // OwnRoleValues hands over a faction that is present but empty, so with that service this is
    // where the default text comes in.
    v.FAC = v.FAC0.empty() ? defaultText : v.FAC0;
    v.CUR = framework::TextTable::GetText(kCurrencyKey);
    v.ROLE = own->EntityId;
    v.GOLD = role->gold;
    v.LV = own->Level;
    // On the tutorial map the reported level is 1 whatever the character's own level is; LV keeps
    // the real one.
    v.LVm = own->MapId == kTutorialMap ? 1 : own->Level;
    v.X = role->extra;
    v.VIP0 = role->vip;
    // Zero or less stays 0; otherwise the last two decimal digits plus one are used: 1 gives 2,
    // 100 gives 1 and 103 gives 4.
    v.VIP = v.VIP0 >= 1 ? (v.VIP0 % 100) + 1 : 0;
    v.SID = role->serverNumber;
    v.K = framework::SceneContext::ServerTime;
    return v;
}

// Gives the clock as a tick count for order texts and as the seed material of RandomDigits.
int64_t LocalTicks() {
    // 100-nanosecond units since 0001-01-01, local time.
    auto now = std::chrono::system_clock::now();
    int64_t unixTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The zone offset is in seconds and is scaled to ticks, so one hour east of UTC adds
    // 36,000,000,000. The last constant moves the start from 1970 back to year 1.
    return unixTicks + int64_t(local.tm_gmtoff) * 10'000'000 + 621'355'968'000'000'000LL;
}

// Adapter that gives framework code the static functions through an interface, so that code needs
// no knowledge of SDKInterface. It holds no state of its own.
class SdkService final : public framework::ISdkInterface {
public:
    bool IsListedPlatform() const override { return SDKInterface::IsListedPlatform(); }
    void SetRoleCreatedTime(const std::string& epochSeconds) override { SDKInterface::roleCreationText = epochSeconds; }
    void ReportPlayerInfo() override { SDKInterface::ReportPlayerInfo(); }
};

}  // namespace

// ---------------------------------------------------------------- bridge

void SDKInterface::Init() { Plugin_Init(); }
// When the sink has a login function it runs instead of the native call, not in addition to it.
// Pay, UpdatePlayerInfo and UpdateLevel follow the same pattern.
void SDKInterface::Login() {
    if (sink.login) return sink.login();
    Plugin_Login();
}
void SDKInterface::Exit() { Plugin_Exit(); }
void SDKInterface::ShieldPush(bool on) { Plugin_ShieldPush(on); }
void SDKInterface::ShowCenter() { Plugin_ShowCenter(); }
int32_t SDKInterface::GetNativePlatformNumber() { return Plugin_GetPlatformNumber(); }
void SDKInterface::Pay(int32_t amount, int32_t number, const std::string& text1, const std::string& text2) {
    if (sink.pay) return sink.pay(amount, number, text1, text2);
    // The C pointers belong to the caller's strings and are guaranteed only for the length of this
    // call.
    Plugin_Pay(amount, number, text1.c_str(), text2.c_str());
}
void SDKInterface::ShowAlert(const std::string& buttonTitle, const std::string& message) {
    Plugin_ShowAlert(buttonTitle.c_str(), message.c_str());
}
int32_t SDKInterface::GetMarket() { return Plugin_GetMarket(); }
std::string SDKInterface::GetChannel() { return TakeText(Plugin_GetChannel()); }
void SDKInterface::UpdatePlayerInfo(const std::string& record) {
    if (sink.playerInfo) return sink.playerInfo(record);
    Plugin_UpdatePlayerInfo(record.c_str());
}
void SDKInterface::OpenMarket() { Plugin_OpenMarket(); }
void SDKInterface::UpdateLevel(const std::string& level) {
    if (sink.level) return sink.level(level);
    Plugin_UpdateLevel(level.c_str());
}

// ---------------------------------------------------------------- start-up

SDKInterface* SDKInterface::Instance() { return InstanceSlot().get(); }

void SDKInterface::OnDestroy() {
    // Clears the slot only if it still names this object, so destroying a surplus copy does not
    // unregister the live one.
    if (InstanceSlot().get() == this) InstanceSlot() = {};
}

void SDKInterface::ResetForTests() {
    // The object has to be destroyed while the slot still names it; with the slot cleared first,
    // it would live on with nothing here to reach it by.
    if (auto* sdk = Instance()) engine::Object::DestroyImmediate(sdk->gameObject());
    InstanceSlot() = {};
    reportUrl.clear();
    storedValuePath.clear();
    settingsText5.clear();
    settingsFlag6 = setupDone = false;
    ui::LoadingOverlay::HideLoadingArt = false;
    roleCreationText.clear();
    pendingLoginMessage.clear();
    channelKey.reset();
    sink = {};
}

// Runs its body once. The default profile is applied first, so the platform, package and channel
// values written at the end replace its defaults rather than being overwritten by them.
void SDKInterface::Setup() {
    if (setupDone) return;
    if (auto* profile = engine::Service<framework::ISessionProfile>::Get()) profile->ApplyDefaultProfile();
    // Set before the settings are looked at, so a later call returns at once even if the settings
    // resource was missing this time.
    setupDone = true;
    Create();
    auto text = SettingsText();
    if (!text) return;
    // The text is not empty and Split returns at least one part, so the first field exists. Text
    // in it that is not a boolean makes ParseBool throw.
    auto fields = Split(*text, " ");
    // The package flag: set, the resource update skips its list pass.
    const bool packageFlag = ParseBool(fields[0]);
    services::SetSessionInt(SessionFields::kSettingsFlag, packageFlag ? 1 : 0);
    StartupState::PackageFlag = packageFlag;
    services::SetSessionInt(SessionFields::kPlatform, GetNativePlatformNumber());
    services::SetSessionInt(SessionFields::kPackageId, GetMarket());
    services::SetSessionText(SessionFields::kChannel, GetChannel());
    // Has to follow the writes above, because GetPlatformNumber looks at the package number first
    // and then at the stored platform. On platform 1 the text already in the session is kept, and
    // PlatformTag returns exactly that text.
    if (GetPlatformNumber() != 1) services::SetSessionText(SessionFields::kPackageIdText, std::to_string(PackageId()));
}

// Does nothing while an object is alive, so it can be called again without registering a second
// one.
void SDKInterface::Create() {
    if (Instance()) return;
    auto go = engine::GameObject::Create(StartNames::kSdkObject);
    // Scenes are loaded and replaced while messages are still handled, so the object must outlive
    // the scene it was made in.
    engine::Object::DontDestroyOnLoad(go);
    // The slot is filled before Init runs, so Instance already answers once the native side has
    // been started.
    InstanceSlot() = go->AddComponent<SDKInterface>();
    Init();
    auto text = SettingsText();
    if (!text) {
        settingsFlag6 = ui::LoadingOverlay::HideLoadingArt = false;
        return;
    }
    auto fields = Split(*text, " ");
    // Fields are counted from the start: "true a b c xyz false" gives settingsText5 "xyz" and
    // settingsFlag6 false. With fewer than five fields neither changes, and with exactly five only
    // the text is set.
    if (fields.size() < 5) return;
    settingsText5 = fields[4];
    if (fields.size() < 6) return;
    // The sixth field also leaves the loading screen without its art.
    settingsFlag6 = ui::LoadingOverlay::HideLoadingArt = ParseBool(fields[5]);
}

void SDKInterface::OnMessage(const std::string& text) {
    if (text.empty()) return;
    HandleMessage(text);
}

// Expects a code and a payload joined by kMessageSeparator. Returns false for a wrong number of
// parts or a code outside 0 to 6, and true for the rest, even if nothing had to be done. A code
// that is not a number throws from ParseCode instead.
bool SDKInterface::HandleMessage(const std::string& text) {
    auto parts = Split(text, kMessageSeparator);
    // A payload that itself contains the separator gives three or more parts and is turned away;
    // an empty payload still counts as a part and passes.
    if (parts.size() != 2) return false;
    const int32_t code = ParseCode(parts[0]);
    if (code < 0 || code > 6) return false;
    const std::string& payload = parts[1];
    // Shared ending of codes 4 and 6: the channels are reset before the scene change, so the login
    // scene does not start with the old scene's channels.
    auto commonTail = [] {
        if (auto* behaviour = StartupBehaviour::Instance()) behaviour->ResetChannels();
        services::LoadScene(StartNames::kReloginScene);
    };
    switch (code) {
        case 1:
            framework::DeviceInfo::SetNetworkState(payload);
            if (payload == kNoNetworkWord) {
                CloseForNetworkLoss();
                ShowNetworkLostBox(Instance());
            }
            return true;
        case 2: {
            // A sign-in result counts only while no user is set, so a repeated message cannot
            // rebuild the query or open the server selection a second time.
            if (!SessionText(SessionFields::kUserId).empty()) return true;
            ApplyLoginResult(payload);
            Log("signed in; on to the server selection");
            if (auto* front = engine::Service<ILoginFrontEnd>::Find())
                front->ShowServerSelect();
            else
                LoginSwitcher::ShowServerSelect();
            return true;
        }
        case 3:
            framework::DeviceInfo::ApplyDeviceReport(payload);
            return true;
        case 4:
            commonTail();
            return true;
        case 6:
            // The user must be cleared here, or the code 2 branch would ignore the next sign-in
            // result.
            services::SetSessionText(SessionFields::kUserId, std::string());
            // The payload is wrapped as a code 2 message, so it can go through HandleMessage as an
            // ordinary sign-in once the login scene is up.
            pendingLoginMessage = std::string("2") + kMessageSeparator + payload;
            commonTail();
            return true;
        default:  // 0, and 5: the native alert was dismissed
            return true;
    }
}

// Leaves the scene and the local player alone; those go only when the player confirms the box, in
// OnNetworkLostConfirmed. The connection is closed first, so anything the closing queues in the
// main channel or the hub is cleared along with the rest.
void SDKInterface::CloseForNetworkLoss() {
    if (auto factory = framework::ConnectionRegistry::Factory())
        if (auto connection = factory->GetConnection()) connection->Close();
    services::ClearEventChannel(framework::kMainChannelName);
    services::ClearTimerChannel(framework::kMainChannelName);
    services::ClearTimerChannel(framework::kSecondTimerName);
    framework::MessageHub::Clear();
}

// Full return to the start scene. It clears the channels again, because the box may have been open
// for a while and new entries may have come in since CloseForNetworkLoss.
void SDKInterface::OnNetworkLostConfirmed() {
    services::ClearEventChannel(framework::kMainChannelName);
    services::ClearTimerChannel(framework::kMainChannelName);
    services::ClearTimerChannel(framework::kSecondTimerName);
    services::ClearAllChannels();
    services::ResetSecondTicker();
    framework::MessageHub::Clear();
    if (framework::SceneContext::MainScene) framework::SceneContext::MainScene->ClearLocalPlayer();
    services::LoadScene(StartNames::kStartScene);
    // If the session still says there is no network, the box opens again, so each confirm acts as
    // another try until the state has changed.
    if (SessionText(SessionFields::kNetworkState) == kNoNetworkWord) ShowNetworkLostBox(this);
}

// Makes a copy fit for the log: the key stays and its value goes. With K as the key,
// "a=1&Kabc&b=2" becomes "a=1&K&b=2".
std::string SDKInterface::RedactQuery(const std::string& query) {
    std::string out = query;
    for (std::size_t at = out.find(kTokenKey); at != std::string::npos; at = out.find(kTokenKey, at + 1)) {
        // Only a parameter of that name: at the start, or after '?' or '&'.
        if (at > 0 && out[at - 1] != '?' && out[at - 1] != '&') continue;
        std::size_t value = at + std::string_view(kTokenKey).size();
        std::size_t end = out.find('&', value);
        // Erases up to the next '&', or to the end when the parameter is the last one. The search
        // then goes on one character past the key's start, so a repeated parameter is blanked too.
        out.erase(value, end == std::string::npos ? std::string::npos : end - value);
    }
    return out;
}

// Turns the sign-in payload into the server list query and stores it in the session. The platform
// decides how the payload is written; platforms without a case of their own pass it on unchanged.
bool SDKInterface::ApplyLoginResult(const std::string& payload) {
    const std::string extra =
        std::string(kExtraPrefix) + std::to_string(PackageId()) + kExtraInfix + framework::BuildInfo::VersionText;
    std::string loginText = payload;
    switch (GetPlatformNumber()) {
        case 0:
            loginText = "uid=" + SessionText(SessionFields::kUserId);
            break;
        case 10000:
            services::SetSessionText(SessionFields::kPlatformText29, payload);
            loginText = "sid=" + SessionText(SessionFields::kPlatformText29);
            break;
        case 10001: {
            // The parts are taken in reverse: "hero-s77-u5" stores "u5" as the user and gives
            // "uid=u5&session=s77&name=hero". With fewer than three parts the payload is used
            // unchanged and no user is stored.
            auto parts = Split(payload, "-");
            if (parts.size() >= 3) {
                services::SetSessionText(SessionFields::kUserId, parts[2]);
                loginText = "uid=" + parts[2] + "&session=" + parts[1] + "&name=" + parts[0];
            }
            break;
        }
        case 10002:
            loginText = "p=10002&" + payload;
            break;
        case 10004:
            loginText = "p=10004&" + payload;
            break;
        case 10006:
            loginText = "p=10006&" + payload;
            break;
        case 10007:
            loginText = "p=10007&" + payload;
            break;
        case 10008:
            loginText = "p=10008&" + payload;
            break;
        case 10010:
            loginText = "p=10010&" + payload;
            break;
        default:
            break;
    }
    const std::string query =
        kQueryScheme + SessionText(SessionFields::kAccountServer) + login::kServerListPath + "?" + loginText + extra;
    // The session keeps the complete query for the login request; only the logged copy goes
    // through RedactQuery.
    services::SetSessionText(SessionFields::kLoginQuery, query);
    engine::Debug::Log(kLogPrefix + RedactQuery(query));
    return true;
}

// The callback discards the value that OnConfigFileLoaded returns, so the result reaches only code
// that calls that function directly.
void SDKInterface::LoadConfigFile(const std::string& path, engine::Value userData) {
    framework::ResourceLoader::Instance().Load(
        framework::LoadKind::Text, path,
        framework::LoadCallback([](framework::LoadParam& asset) { OnConfigFileLoaded(asset); }), std::move(userData),
        false, {}, {}, 2);
}

std::optional<std::string> SDKInterface::OnConfigFileLoaded(framework::LoadParam& asset) {
    framework::JsonValue document = ParseNetworkJson(asset.text.value_or(""), "configuration file");
    return ui::ConfigPath::GetString(document.IsObject() ? &document : nullptr, kConfigFileKey);
}

// Saves the current server id in the persistent folder, replacing earlier content. ReadStoredValue
// reads it back, and ReportStoredValue removes the file after its request.
void SDKInterface::WriteStoredValue() {
    storedValuePath = engine::Application::persistentDataPath() + "/" + StartNames::kStoredValueFile;
    std::ofstream out(storedValuePath, std::ios::binary | std::ios::trunc);
    out << SessionText(SessionFields::kServerId);
}

// Prefers the saved value and falls back to the session's server id when the file is missing,
// cannot be read or is empty.
std::string SDKInterface::ReadStoredValue() {
    storedValuePath = engine::Application::persistentDataPath() + "/" + StartNames::kStoredValueFile;
    std::error_code ec;
    if (!std::filesystem::exists(storedValuePath, ec)) return SessionText(SessionFields::kServerId);
    std::ifstream in(storedValuePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that fails to open has its fail state set without end-of-file, so it ends up here;
    // reaching the end is the normal outcome and passes.
    if (!in.good() && !in.eof()) return SessionText(SessionFields::kServerId);
    std::string value = text.str();
    return value.empty() ? SessionText(SessionFields::kServerId) : value;
}

void SDKInterface::ReportStoredValue(const std::string& baseUrl) {
    reportUrl = baseUrl + kReportValueKey + ReadStoredValue() + kReportPackageKey + std::to_string(PackageId());
    framework::ResourceLoader::Instance().Load(
        framework::LoadKind::Text, reportUrl, framework::LoadCallback([](framework::LoadParam&) {
            // The file is removed in the load's callback and not right after the request, so a
            // value whose request has not come back is still on disk for a later run. The path is
            // built anew because other calls also write this shared field.
            storedValuePath = engine::Application::persistentDataPath() + "/" + StartNames::kStoredValueFile;
            std::error_code ec;
            std::filesystem::remove(storedValuePath, ec);
        }),
        {}, false, {}, {}, 2);
}

// Takes "x y", so "0.5 -1" sets the direction to (0.5, -1). While the player cannot act, the input
// is dropped and the last direction stays. Text that is not a number throws from stof.
void SDKInterface::SetJoystickDirection(const std::string& text) {
    auto* player = engine::Service<framework::IPlayerControl>::Find();
    if (!player || !player->CanPlayerAct()) return;
    auto parts = Split(text, " ");
    if (parts.size() < 2) return;
    VirtualJoystick::direction = engine::Vector2(std::stof(parts[0]), std::stof(parts[1]));
}

// Codes without a case are ignored, but text that is not a whole number throws from ParseCode.
void SDKInterface::OnGameEvent(const std::string& text) {
    auto& facade = framework::AppFacade::Instance();
    switch (ParseCode(text)) {
        case 0:
            if (auto* targets = engine::Service<INativeEventTargets>::Get()) targets->AdvanceTalkWindow();
            break;
        case 8:
            if (auto* targets = engine::Service<INativeEventTargets>::Get(); targets && targets->QuestTrackerExists()) {
                framework::SoundFacade::PlayClick();
                Log("game event 8 at server time " + std::to_string(framework::SceneContext::ServerTime));
            }
            break;
        case 6:
            facade.SendNotification(kGameEventNotification6);
            break;
        case 5: {
            auto* hud = engine::Service<INativeHudFlags>::Get();
            if (!hud || !hud->HudShown()) break;
            // Both branches end with the same 5B notification, whose body says whether the feature
            // menu was out. The one sent before it differs: 5A when the menu was out, 5C with its
            // own body when it was not.
            if (hud->FeatureMenuOut()) {
                facade.SendNotification(kGameEventNotification5A);
                facade.SendNotification(kGameEventNotification5B, engine::Value(true));
            } else {
                facade.SendNotification(kGameEventNotification5C, engine::Value(kGameEvent5Body));
                facade.SendNotification(kGameEventNotification5B, engine::Value(false));
            }
            break;
        }
        default:
            break;
    }
}

// Empty values keep their place: "a", "", "c" joined with "|" give "a||c", so a receiver can count
// on field positions. No values give empty text.
std::string SDKInterface::JoinFields(const std::string& separator, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? separator : "") + values[i];
    return out;
}

// Asks the account server for an order number, waits for the reply across frames and passes its
// body to OnOrderReply. The payment made there uses payAmount, so RequestPayment must have set
// that before the reply arrives.
engine::IEnumerator SDKInterface::RequestWithNonce() {
    const std::string url = kQueryScheme + SessionText(SessionFields::kAccountServer) + kOrderPath;
    auto own = framework::DataManager::Instance().LocalPlayer;
    const std::string role = std::to_string(own ? own->EntityId : 0);
    const std::string server = SessionText(SessionFields::kServerId), user = SessionText(SessionFields::kUserId);
    const std::string package = std::to_string(PackageId());
    // The signed text is the server, package, user and role joined without separators, then the
    // signing setting. Order and values have to match the form fields sent below, or the receiver
    // cannot reproduce the hash.
    const std::string sign =
        native::Md5Lower(server + package + user + role + native::NativeSettings::Get(kOrderSigningSetting));
    // Shared ownership lets the HTTP callback write its result even if this coroutine has been
    // destroyed in the meantime.
    auto reply = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::HttpClient::Send(
        platform::HttpRequest::FormPost(
            url, {{"server", server}, {"pid", package}, {"uid", user}, {"roleid", role}, {"sign", sign}}),
        [reply](const platform::HttpResponse& r) { *reply = r; });
    // A plain pointer is enough for the wait condition, since the coroutine's own reply variable
    // keeps the target alive while it is suspended.
    std::optional<platform::HttpResponse>* arrived = reply.get();
    co_yield engine::WaitUntil([arrived] { return arrived->has_value(); });
    const platform::HttpResponse& r = **reply;
    if (r.failed()) {
        services::ShowNotice(framework::TextTable::GetText(kRequestFailedTextKey));
        co_return;
    }
    OnOrderReply(r.body);
    // Looked up after the wait, because the object may have been destroyed while the request was
    // under way.
    if (auto* sdk = Instance()) sdk->replyLog += r.body + kReplySeparator;
}

// Code 0 with an order number starts the payment and returns true. Each other outcome shows a
// notice and returns false; a code other than 0 is appended to the notice text.
bool SDKInterface::OnOrderReply(const std::string& text) {
    framework::JsonValue document = ParseNetworkJson(text, "order reply");
    std::optional<int32_t> code, order;
    try {
        // A reply without its code or its order number is no order: read
        // as 0 it would start a payment for order 0.
        if (ui::ConfigPath::GetNode(&document, kOrderCodeKey)) code = ui::ConfigPath::GetInt(&document, kOrderCodeKey);
        if (ui::ConfigPath::GetNode(&document, kOrderNumberKey))
            order = ui::ConfigPath::GetInt(&document, kOrderNumberKey);
    } catch (const std::exception& e) {
        Log(std::string("order reply does not read: ") + e.what());
        // Dropping the code sends an unreadable reply to the plain failure notice, even when the
        // code itself was read before the order number failed.
        code.reset();
    }
    if (!code || (*code == 0 && !order)) {
        services::ShowNotice(framework::TextTable::GetText(kOrderFailedTextKey));
        return false;
    }
    if (*code != 0) {
        services::ShowNotice(framework::TextTable::GetText(kOrderFailedTextKey) + std::to_string(*code));
        return false;
    }
    auto own = framework::DataManager::Instance().LocalPlayer;
    // The text argument is worked back from the stored tenth: payAmount 6 gives "60" followed by
    // the currency name.
    Pay(payAmount, *order, std::to_string(payAmount * 10) + framework::TextTable::GetText(kCurrencyKey),
        std::to_string(own ? own->EntityId : 0));
    return true;
}

// ---------------------------------------------------------------- package and platform tables

int32_t SDKInterface::GetPlatformNumber() {
    // Certain packages override the platform number reported by the native side. None of the
    // override values has a case in the login, payment or report switches, so those packages take
    // the default branches there, which for RequestPayment means no payment call.
    switch (PackageId()) {
        case 1760001:
        case 1760003:
        case 1760004:
            return 0x100000;
        case 2280007:
            return 0x40000;
        case 2460001:
            return 64;
        case 2480005:
        case 2480006:
            return 128;
        case 2660001:
            return 512;
        case 2700002:
            return 0x10000E;
        default:
            return services::SessionInt(SessionFields::kPlatform);
    }
}

bool SDKInterface::IsPackageInList(char list, int32_t packageId) {
    // Any letter other than 'A' or 'B' selects list F, so a mistyped letter gives no error.
    const auto& members = list == 'A' ? ListA() : list == 'B' ? ListB() : ListF();
    return members.count(packageId) > 0;
}
bool SDKInterface::IsPackageInListA() { return IsPackageInList('A', PackageId()); }
bool SDKInterface::IsPackageInListB() { return IsPackageInList('B', PackageId()); }
bool SDKInterface::IsPackageInListF() { return IsPackageInList('F', PackageId()); }

bool SDKInterface::IsListedPlatform() {
    const int32_t p = GetPlatformNumber();
    switch (p) {
        case 10000:
        case 10002:
        case 10003:
        case 10005:
        case 10012:
        case 10020:
        case 10021:
        case 10023:
            return true;
        default:
            // Both ends count, so 10025 and 10044 are listed while 10024 and 10045 are not.
            return p >= 10025 && p <= 10044;
    }
}

// Starts the native payment with the arguments laid out for the current platform. Gather(true)
// throws if the character, its faction or the server name is missing, so no native call is made
// with half-filled values.
void SDKInterface::RequestPayment(int32_t amount, int32_t second) {
    // Whole-number division: 60 gives 6, and 65 gives 6 as well. The result is also kept in
    // payAmount for OnOrderReply.
    const int32_t A = amount / 10;
    payAmount = A;
    const int32_t R = amount;
    ReportValues v = Gather(true);
    const std::string sep = kPaySeparator, sep2 = kPaySeparator2;
    const std::string B = v.G + sep + v.P;
    const std::string T = std::to_string(LocalTicks());
    // Evaluated only by the platforms that need it. It hashes B, the user, the server time and the
    // signing setting; most of those cases also pass the same v.K as the number, so the receiver
    // has the time value it needs to check the hash.
    auto signature = [&] {
        return native::Md5Lower(B + sep + v.U + std::to_string(v.K) + native::NativeSettings::Get(kPaySigningSetting));
    };
    auto O = [](int n) { return OrderNumbers::RandomDigits(n); };
    const int32_t N2 = second;
    const int32_t P = PackageId();
    // The undivided amount as text. For 65 this is "65", while the A * 10 used for platform 10011
    // gives "60"; the two agree only for multiples of ten.
    const std::string s = std::to_string(R);
    switch (GetPlatformNumber()) {
        case 10000:
            Pay(A, 10, B + sep + O(16), v.U);
            break;
        case 10001:
            Pay(A, P, v.G, v.NAME);
            break;
        case 10002:
            Pay(A, 0, B + sep2 + O(32), v.SRV0);
            break;
        case 10003:
            Pay(A, N2, B + sep + v.U, O(40));
            break;
        case 10004:
        case 10008:
            Pay(A, N2, O(30), B);
            break;
        case 10005:
        case 10014:
        case 10015:
            Pay(A, P, v.G, B);
            break;
        case 10006:
            Pay(A, 0, O(30), B + sep);
            break;
        case 10007:
            Pay(A, 0, B + sep2 + O(16), s + v.CUR);
            break;
        case 10009:
            Pay(A, 10, O(30), B);
            break;
        case 10010:
            Pay(A, 10, O(64), B);
            break;
        case 10011:
            Pay(A, 10, O(64), B + sep + "name=" + v.NAME + sep + "money=" + std::to_string(A * 10) + v.CUR);
            break;
        case 10012:
        case 10026:
        case 10027:
        case 10032:
        case 10033:
        case 10034:
        case 10035:
        case 10036:
        case 10037:
        case 10038:
        case 10039:
        case 10040:
        case 10042:
        case 10043:
        case 10046:
            Pay(A, v.K, signature(), B + sep + v.U);
            break;
        case 10013:
        case 10016:
        case 10017:
        case 10018:
        case 10019:
            Pay(A, 10, B, v.U);
            break;
        case 10020:
        case 10021:
            Pay(A, 10,
                v.SRV0 + sep + v.NAME + sep + std::to_string(v.GOLD) + sep + std::to_string(v.VIP0) + sep +
                    std::to_string(v.LV) + sep + v.FAC0 + "(" + v.CUR + ")" + s,
                B);
            break;
        case 10022:
        case 10024:
            Pay(A, v.K, B + sep + T, std::to_string(v.SID));
            break;
        case 10023:
            // The one case that passes the second argument as the amount and the character's level
            // as the number.
            Pay(N2, v.LV, B, std::to_string(v.ROLE));
            break;
        case 10025:
            Pay(A, 10,
                std::to_string(v.ROLE) + sep + v.NAME + sep + std::to_string(v.SID) + sep + std::to_string(v.LV) + "#" +
                    s,
                B + sep + T);
            break;
        case 10028:
            Pay(A, 10, B, std::to_string(v.SID));
            break;
        case 10029:
            Pay(A, 10,
                v.NAME + sep + std::to_string(v.LV) + sep + std::to_string(v.GOLD) + sep + std::to_string(v.VIP0) +
                    sep + v.FAC + sep + v.SRV + sep + std::to_string(v.SID) + sep + v.U,
                B + sep + T);
            break;
        case 10030:
            Pay(A, 10, B + sep + T, B);
            break;
        case 10031:
            // The number is 0 here, so unlike the other signed cases the server time itself is not
            // handed over; the signature opens the last text instead.
            Pay(A, 0, B + sep2 + std::to_string(v.SID), signature() + sep2 + B + sep + v.U);
            break;
        case 10041:
            Pay(A, 10, O(16), B + sep + v.U);
            break;
        case 10044:
            Pay(A, 10, std::to_string(v.SID) + sep + v.U, B);
            break;
        case 10045:
            Pay(A, 10, B + sep + v.NAME + sep + v.SRV, v.U);
            break;
        default:
            break;  // no payment for this platform
    }
}

// Builds one text record for the platform and hands it to UpdatePlayerInfo. A server name is not
// required here, so SRV0 and SRV may be empty.
void SDKInterface::ReportPlayerInfo() {
    ReportValues v = Gather(false);
    const std::string sep = kPaySeparator;
    std::optional<std::string> record;
    switch (GetPlatformNumber()) {
        case 10002:
            record = v.U;
            break;
        case 10012:
        case 10037:
            record = std::to_string(v.SID) + sep + std::to_string(v.ROLE);
            break;
        case 10016:
            record = std::to_string(v.SID);
            break;
        case 10020:
        case 10021:
            record = v.SRV0 + sep + v.NAMEx + sep + std::to_string(v.GOLD) + sep + std::to_string(v.VIP0) + sep +
                     std::to_string(v.LVm) + sep + std::to_string(v.GOLD);
            break;
        // Uses the adjusted name, level, server and faction. SRV has its spaces taken out by
        // Gather, and an empty faction was replaced by the default text, so neither upsets the
        // splitting.
        default:
            // The nine-field record the native side splits at spaces.
            record = std::to_string(v.ROLE) + " " + v.NAMEx + " " + std::to_string(v.LVm) + " " +
                     std::to_string(v.SID) + " " + v.SRV + " " + std::to_string(v.GOLD) + " " + std::to_string(v.VIP) +
                     " " + v.FAC + " " + "0";
            break;
    }
    Log("player info record: " + record.value_or("(none)"));
    if (record) UpdatePlayerInfo(*record);
}

void SDKInterface::ReportLevel() {
    ReportValues v = Gather(false);
    const std::string sep = kPaySeparator;
    std::string text;
    // This platform gets seven fields with the raw name and server and without a level. The others
    // get eleven, with the adjusted name, level, server and faction.
    if (GetPlatformNumber() == 10034) {
        text = std::to_string(v.SID) + sep + v.SRV0 + sep + std::to_string(v.ROLE) + sep + v.NAME + sep +
               std::to_string(v.VIP) + sep + std::to_string(v.X) + sep + std::to_string(v.GOLD);
    } else {
        // JoinFields keeps empty entries, so the later fields do not shift when the creation time
        // has not been set yet.
        text = JoinFields(sep, {std::to_string(v.ROLE), v.NAMEx, std::to_string(v.LVm), std::to_string(v.SID), v.SRV,
                                std::to_string(v.GOLD), std::to_string(v.VIP), v.FAC, roleCreationText,
                                SessionText(SessionFields::kAccountServer), std::to_string(v.X)});
    }
    UpdateLevel(text);
}

std::string SDKInterface::PlatformKindName(int32_t number) { return "Platform" + std::to_string(number); }

// Names the platform and package as one tag. Platform 10002 with package 1234567 gives
// "Platform10002", kPaySeparator2 and "1234567"; platform 0 uses "Default", and package 0 leaves
// the suffix off.
std::string SDKInterface::PlatformTag() {
    const int32_t platform = GetPlatformNumber();
    if (platform == 1) return SessionText(SessionFields::kPackageIdText);
    std::string name = platform != 0 ? PlatformKindName(platform) : std::string("Default");
    if (PackageId() == 0) return name;
    return name + kPaySeparator2 + std::to_string(PackageId());
}

std::string OrderNumbers::RandomDigits(int32_t n) {
    // The call counter moves the seed on each call, so two orders of the
    // same clock tick get different digits (it is never reset).
    const int32_t c = callCount++;
    // Adding the counter separates calls that read the same clock tick: the first call adds 0, the
    // next one 1.
    const int64_t t = LocalTicks() + c;
    // The remainder keeps the shift between 0 and 63, as shifting a 64-bit value by 64 or more is
    // undefined. The first call shifts by 1; the 64th shifts by 0, so its seed comes from t alone.
    const int64_t shifted = t >> ((c + 1) % 64);
    // The cast keeps the low 32 bits as the seed. Each generator step then gives one decimal
    // digit, so n is the exact length of the result and zero or less gives empty text.
    std::minstd_rand generator(static_cast<uint32_t>(shifted | t));
    std::string out;
    for (int32_t i = 0; i < n; ++i) out += char('0' + (generator() % 10));
    return out;
}

// Supplies the part of Gather's values that comes from the character and the login session. With
// no character it returns nothing, and Gather turns that into an exception.
std::optional<framework::RoleReportValues> OwnRoleValues::Values() const {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return std::nullopt;
    framework::RoleReportValues v;
    v.gold = own->OwnBalances.value1;
    v.vip = own->Field21;
    // The own character's faction record comes with its data; nothing in
    // the game names it, so its name stays empty (the reports show the
    // default text for it).
    v.faction = std::string();
    v.serverNumber = LoginSession::serverNumber;
    // Left unset when no server was chosen, so that Gather(true) can tell this apart and refuse
    // the payment.
    if (!LoginSession::serverName.empty()) v.serverName = LoginSession::serverName;
    return v;
}

// Must run before the first payment or report, because Gather throws without the role values
// service. Both objects are static since the service slots are given plain pointers; a second call
// installs the same objects again.
void InstallSdkServices() {
    static auto* service = new SdkService;  // lives to the end of the program, as its slot
    engine::Service<framework::ISdkInterface>::Install(service);
    static OwnRoleValues role;
    engine::Service<framework::IRoleReportValues>::Install(&role);
}

}  // namespace boot
