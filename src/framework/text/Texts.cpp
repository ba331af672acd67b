/*
 * Trims and decodes UTF-8 text and keeps two key-to-text stores: one filled from loaded key=value
 * lines, one from entries compiled in below. TextTable's store hangs behind Table(), which is null
 * until the first Load, and every reader tests that null, so loading has to come before lookups.
 * Load trims, splits and unescapes its input with the helpers at the top, and Format uses the same
 * ReplaceAll to fill numbered placeholders. BuiltinText builds its own map on the first Get and
 * depends on no load.
 */
#include "framework/text/Texts.h"

#include <memory>

#include "engine/core/Service.h"

namespace framework {

namespace {

// Decodes the code point at text[i] (valid UTF-8 assumed; a stray byte counts
// as one non-space character) and its length.
char32_t CodePointAt(std::string_view t, std::size_t i, std::size_t& len) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    // True when byte i + k exists and has the 10xxxxxx form of a continuation byte. The size test
    // comes first, so a sequence cut off at the end of the text is not read past its end.
    auto cont = [&](std::size_t k) {
        return i + k < t.size() && (static_cast<unsigned char>(t[i + k]) & 0xC0) == 0x80;
    };
    if (c < 0x80) {
        len = 1;
        return c;
    }
    if ((c & 0xE0) == 0xC0 && cont(1)) {
        len = 2;
        return ((c & 0x1F) << 6) | (t[i + 1] & 0x3F);
    }
    // Each continuation byte carries six bits. E5 A4 A9 gives 0x5000 + 0x900 + 0x29 = 0x5929, the
    // sign 天, with len 3.
    if ((c & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        len = 3;
        return ((c & 0x0F) << 12) | ((t[i + 1] & 0x3F) << 6) | (t[i + 2] & 0x3F);
    }
    if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        len = 4;
        return ((c & 0x07) << 18) | ((t[i + 1] & 0x3F) << 12) | ((t[i + 2] & 0x3F) << 6) | (t[i + 3] & 0x3F);
    }
    // Reached for a stray continuation byte, a cut sequence or an invalid lead byte. U+FFFD is not
    // white space, so trimming stops at such a byte and keeps it, and len 1 still moves the caller
    // forward.
    len = 1;
    return 0xFFFD;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 ||
           c == 0xFEFF;
}

// Start of the last code point before byte offset end.
std::size_t PrevStart(std::string_view t, std::size_t end) {
    // Needs end > 0, since end - 1 would wrap around at 0. It walks back over at most three
    // continuation bytes, the most a four-byte sequence has. In broken text the result may not
    // start a character that reaches end, so the caller has to compare start + len with end.
    std::size_t i = end - 1;
    int steps = 0;
    while (i > 0 && steps < 3 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) {
        --i;
        ++steps;
    }
    return i;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    // An empty search text would be found at pos again and again without moving on, and the loop
    // would not end.
    if (from.empty()) return;
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        std::size_t hit = s.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(s, pos, hit - pos);
        out.append(to);
        // The search goes on behind the hit in the old text, so inserted text is not searched
        // again within this call.
        pos = hit + from.size();
    }
    // A hit moves pos to at least 1 because the search text is not empty. Zero therefore means no
    // hit, and s stays untouched without a copy.
    if (pos == 0) return;
    out.append(s, pos, std::string::npos);
    s = std::move(out);
}

// Null and an empty map mean different things: null is "nothing loaded yet" and makes GetText
// answer with the empty text, while an empty map makes it answer with the key.
std::unique_ptr<std::unordered_map<std::string, std::string>>& Table() {
    static std::unique_ptr<std::unordered_map<std::string, std::string>> table;
    return table;
}

}  // namespace

// The result is a view into the caller's bytes, so the text must outlive it. Text that is all
// white space gives an empty view.
std::string_view TrimWhiteSpace(std::string_view t) {
    std::size_t begin = 0, end = t.size();
    while (begin < end) {
        std::size_t len;
        if (!IsWhiteSpace(CodePointAt(t, begin, len))) break;
        begin += len;
    }
    while (end > begin) {
        std::size_t start = PrevStart(t, end);
        // Only broken text gets here with start before begin. For a space followed by a stray
        // 0x80, begin is 1 and PrevStart steps back to 0; without the clamp the end could move in
        // front of begin.
        if (start < begin) start = begin;
        std::size_t len;
        char32_t c = CodePointAt(t, start, len);
        if (start + len != end || !IsWhiteSpace(c)) break;
        end = start;
    }
    return t.substr(begin, end - begin);
}

// ---------------------------------------------------------------- TextTable

void TextTable::Load(std::string_view text) {
    auto& table = Table();
    // The table is made before the test for empty text, so loading an empty file still counts as
    // loaded.
    if (!table) table = std::make_unique<std::unordered_map<std::string, std::string>>();
    std::string body(TrimWhiteSpace(text));
    if (body.empty()) return;
    // Line ends are made uniform before the split, otherwise every value of a CRLF file would end
    // in a carriage return.
    ReplaceAll(body, "\r\n", "\n");
    std::size_t pos = 0;
    for (;;) {
        std::size_t nl = body.find('\n', pos);
        std::string line = body.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        // The two characters backslash and n become a real line break only after the line has been
        // cut out. Done on the whole body, this would split one entry into several lines.
        ReplaceAll(line, "\\n", "\n");
        // Trimming serves only the blank-line test here. Spaces around key and value inside the
        // file stay part of them: "a = 1" is stored under "a " with the text " 1".
        if (!TrimWhiteSpace(line).empty()) {
            std::size_t eq1 = line.find('=');
            if (eq1 != std::string::npos) {
                std::string key = line.substr(0, eq1);
                std::size_t eq2 = line.find('=', eq1 + 1);
                // A text may hold one equals sign of its own, not two: "k=a=b" stores "a=b", while
                // "k=a=b=c" is skipped.
                bool tooMany = eq2 != std::string::npos && line.find('=', eq2 + 1) != std::string::npos;
                if (!tooMany && !table->count(key)) table->emplace(std::move(key), line.substr(eq1 + 1));
            }
        }
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
}

std::string TextTable::GetText(std::string_view key) {
    auto& table = Table();
    if (!table) return std::string();
    auto it = table->find(std::string(key));
    return it == table->end() ? std::string(key) : it->second;
}

// The table is keyed by text, so id 23 is looked up as "23". An id without an entry shows as its
// number once a table is loaded.
std::string TextTable::GetTextById(int32_t id) { return GetText(std::to_string(id)); }

std::string TextTable::Concat(const std::vector<std::optional<std::string>>& parts) {
    std::string out;
    for (const auto& p : parts)
        if (p) out += *p;
    return out;
}

std::string TextTable::Format(const std::vector<std::optional<std::string>>& args) {
    if (args.empty()) return std::string();
    std::string s = args[0] ? *args[0] : std::string();
    // Replacements run one after another over the growing text, so an argument that itself
    // contains a later placeholder gets that one filled too: "{1}" with the arguments "{2}" and
    // "x" ends as "x". A placeholder beyond the arguments stays: "{1}/{2}" with only "5" gives
    // "5/{2}".
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string placeholder = std::string(PlaceholderOpen) + std::to_string(i) + PlaceholderClose;
        ReplaceAll(s, placeholder, args[i] ? *args[i] : std::string());
    }
    return s;
}

bool TextTable::Loaded() { return Table() != nullptr; }

std::size_t TextTable::Count() { return Table() ? Table()->size() : 0; }

void TextTable::ResetForTests() { Table().reset(); }

// ---------------------------------------------------------------- BuiltinText

const std::vector<std::string>& BuiltinText::Entries() {
    // The text of an entry ends at a second equals sign (see Get), so the texts, the long warm-up
    // one included, must not contain one. The header's kEntryCount matches the 57 entries here and
    // has to change with them.
    static const std::vector<std::string> entries = {
        // connection and session
        "net.connect_failed=连接服务器失败，请检查网络后重试",
        // {1}: the server's code, where one is known (the clock reply).
        "net.network_error=网络异常{1}，与服务器的连接已断开",
        "net.network_lost=网络连接已断开，请检查网络设置",
        "net.network_failure=网络连接失败，请重新进入游戏",
        "net.session_ended=您的账号已在其他设备登录",
        // message box and dialogs
        "dialog.button=确定",
        "dialog.confirm=确定",
        "dialog.cancel=取消",
        "dialog.title=提示",
        "dialog.retry=重试",
        // fallbacks of the error-code texts
        "error.1004=服务器维护中，请稍后再试",
        "error.1005=账号或密码错误",
        "error.1006=登录已过期，请重新登录",
        // start-up and sign-in
        "start.checking=正在检查版本...",
        "start.initialising=正在初始化...",
        "start.logging_in=正在登录...",
        "start.login_failed=登录失败，请重试",
        "start.server_list=正在获取服务器列表...",
        "start.server_busy=服务器繁忙，请稍后再试",
        "start.server_closed=服务器尚未开放",
        "start.entering=正在进入游戏...",
        "start.version=版本号：",
        "start.name_forbidden=名字中含有不允许使用的文字",
        // configuration tables
        "config.loading=正在加载配置...{1}%",
        "config.failed=配置加载失败：",
        "config.done=配置加载完成",
        // resource update
        "update.checking=正在检查资源更新...",
        "update.list_failed=获取资源列表失败，请检查网络",
        "update.downloading=正在下载资源",
        "update.download_failed=资源下载失败：",
        "update.unzipping=正在解压资源...",
        "update.unzip_failed=资源解压失败",
        "update.loading=正在加载资源...",
        "update.done=资源更新完成",
        "update.ask_size=发现新资源，大小{1}，是否立即更新？",
        "update.ask_mobile=当前未连接无线网络，继续下载将消耗流量，是否继续？",
        "update.no_space=存储空间不足，请清理后重试",
        "update.retry=更新失败，是否重试？",
        "update.force=发现新版本，请前往商店更新",
        "update.progress=下载进度：{1}/{2}",
        "update.font=正在加载字体...",
        "update.atlas=正在加载图集...",
        "update.quit=退出",
        "update.now=立即更新",
        "update.later=稍后",
        "update.check_failed=版本检查失败，请检查网络后重试",
        "update.first_install=首次进入游戏需要解压资源，不消耗流量",
        "update.restart=资源更新完成，需要重新启动游戏",
        "update.no_network=无法连接网络，请检查网络设置",
        "update.maintenance=服务器维护中，请关注官方公告",
        "update.bundle_failed=资源加载失败：",
        "update.client_new=发现新版本客户端，是否立即更新？",
        "update.client_progress=% 正在下载新版本客户端",
        "update.client_failed=新版本客户端下载失败，请检查网络后重试",
        "update.remote_list=正在获取资源列表...",
        "update.local_list=正在读取本地资源列表...",
        // The characters the first screens draw: the font is warmed with them.
        "font.warmup="
        "0123456789%/.:KB连接服务器失败，请检查网络后重试异常与的已断开设"
        "置新进入游戏您账号在其他备登录确定取消提示维护中稍再或密码错误过期正版本初始化获"
        "列表繁忙尚未放：名字含有不允许使用文加载配完成资源更下解压发现大小是否立即？当前"
        "无线继续将耗流量存储空间足清理往商店度速体图集退出校验首次需要启动法关注官方公告"
        "准点击读地每天日任可以得经。装强会损坏帮和朋友一起挑战副上自寻路力五分钟恢复组队"
        "打怪时由员平挂机也能金币宝石镶嵌升属性周六晚八坐骑移背包满了之拾物品邮件好赠送增"
        "亲竞技场排越高奖励丰厚主锁功级世界领刷全城都限折扣宠斗协助你离长多签到七额外箱钥"
        "匙才角色达三十转职合搭阵容事半倍活跃百精英几率掉落稀材料修耐久野神秘人答题午二充"
        "值元贵族称个信息换玩家交易仔细认妥善保管客户端",
    };
    return entries;
}

const std::vector<std::string>& BuiltinText::LoadingTips() {
    static const std::vector<std::string> tips = {
        "提示：每天完成日常任务可以获得大量经验。",
        "提示：装备强化失败不会损坏装备。",
        "提示：加入帮会可以和朋友一起挑战副本。",
        "提示：点击地图上的地名可以自动寻路。",
        "提示：体力每五分钟恢复一点。",
        "提示：组队打怪时经验由队员平分。",
        "提示：挂机时也能获得经验和金币。",
        "提示：宝石可以镶嵌在装备上提升属性。",
        "提示：每周的帮会战在周六晚上八点开始。",
        "提示：坐骑可以提升移动速度。",
        "提示：背包满了之后拾取的物品会进入邮件。",
        "提示：好友之间赠送体力可以增加亲密度。",
        "提示：竞技场排名越高，每日奖励越丰厚。",
        "提示：完成主线任务可以解锁新的功能。",
        "提示：技能升级需要消耗金币和技能点。",
        "提示：世界首领刷新时会有全服公告。",
        "提示：商城每天都有限时折扣商品。",
        "提示：宠物可以在战斗中协助你。",
        "提示：离线时间越长，离线经验越多。",
        "提示：签到满七天可以领取额外奖励。",
        "提示：副本中的宝箱需要钥匙才能打开。",
        "提示：角色达到三十级后可以转职。",
        "提示：合理搭配阵容可以事半功倍。",
        "提示：活跃度达到一百可以领取宝箱。",
        "提示：精英怪物有几率掉落稀有材料。",
        "提示：修理装备可以恢复耐久度。",
        "提示：野外地图有时会出现神秘商人。",
        "提示：答题活动每天中午十二点开启。",
        "提示：充值可以获得元宝和贵族经验。",
        "提示：称号可以在个人信息中更换。",
        "提示：与其他玩家交易前请仔细确认物品。",
        "提示：请妥善保管您的账号和密码。",
    };
    return tips;
}

std::string BuiltinText::Get(std::string_view key) {
    static std::unique_ptr<std::unordered_map<std::string, std::string>> texts;
    if (!texts) {
        texts = std::make_unique<std::unordered_map<std::string, std::string>>();
        for (const auto& entry : Entries()) {
            std::size_t eq1 = entry.find('=');
            // Unlike TextTable::Load, this cuts the text at a second equals sign: "a=b=c" would
            // give "b". For a repeated key emplace keeps the first entry.
            std::size_t eq2 = entry.find('=', eq1 + 1);
            texts->emplace(entry.substr(0, eq1),
                           entry.substr(eq1 + 1, eq2 == std::string::npos ? std::string::npos : eq2 - eq1 - 1));
        }
    }
    auto it = texts->find(std::string(key));
    return it == texts->end() ? std::string(key) : it->second;
}

void TextTable::BuildLabelBlock(uikit::UILabel* source, engine::GameObject* parent) {
    if (auto* builder = engine::Service<ILabelBlockBuilder>::Get()) builder->BuildLabelBlock(source, parent);
}

}  // namespace framework
