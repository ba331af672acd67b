// The development account server: the account service's form-POST
// operations and the maker's pay callback and package-URL endpoints, over
// HTTP/1.1 on loopback (127.0.0.1 and ::1 only), with standalone asio.
//
// Account operations live under the base path ("/qeln/" by default):
// "oauth2/login" answers {"code"} for a known user and password,
// "oauth2/token" exchanges a code (one use) for {"access_token"} when the
// client id and secret are the development ones, "user/me" answers {"id"}
// for a token, "oauth2/fast_register_v04" registers (or finds again) the
// device's guest, "oauth2/register" and "oauth2/bind_username" create and
// bind accounts, "update/check_update" answers {"result","url"}, and the
// "data/..." statistics are recorded and answered {"ok":1}. Every signed
// operation's `sign` is checked by the client's rule (upper-case MD5 of the
// private key followed by the signed fields, name then value, in name
// order); a wrong sign is refused with {"error":"invalid_request"}.
//
// The maker's side: "/plmw/api/pay_callback.php" checks the callback's sign
// (lower-case MD5 of customInfo + time + pay key), its money against the
// receipt's product, credits each store transaction once and answers
// {"ok":1} (a repeat: {"ok":1,"duplicate":1}); "/plmw/center/api.php"
// answers the package-URL query {"url"} and the device report.
//
// The development world: the settings' accounts exist from the start (one
// with an e-mail address and a phone, so that both password resets can be
// seen working), the phone and e-mail resets take the code "123456", and
// "game/get_list" names icons that GET /games/NAME serves.
//
// With test control on, "/__control/..." lets tests inject faults for the
// next requests of an operation (see account_server.cpp), read what was
// received, and set the update answer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devserver {

struct AccountOptions {
    int port = 0;  // 0: a free port (the same on both addresses)
    bool ipv4 = true;
    bool ipv6 = true;
    std::string basePath = "/qeln/";
    // Development values, from the settings file.
    std::string appId;
    std::string appKey;
    std::string appSecret;
    std::string paySigningKey;
    std::string marketUrl;
    std::string updateUrl;
    int updateResult = 0;
    bool updateResultAsText = false;  // answer "result" as a text ("1") rather than a number
    // The delay of the "delay" fault when it names none (more than the
    // client's 10-second time-out by default).
    int slowMs = 11000;
    bool testControl = false;
    bool verbose = false;  // one line per request (path and status only) on standard output
    // The folder of the accounts' store (accounts.sqlite: the accounts with
    // their password hashes, the devices' guests, the next user id), so that
    // a restart on it knows them again and never gives a user id twice;
    // empty: the accounts live in memory only. Codes and tokens are never
    // kept: a returning client signs in again with its saved account.
    std::string stateDir;
    // Accounts that exist from the start (the password as typed: the server
    // keeps the upper-case MD5 the client sends).
    struct Account {
        std::string username, password, email, phone;
    };
    std::vector<Account> accounts;
    // The other-games list's icons, file name -> PNG bytes, served at
    // /games/NAME and named by the list.
    std::map<std::string, std::string> gameIcons;
};

class AccountServer {
public:
    explicit AccountServer(AccountOptions options);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Opens the accounts' store and reads it (Start does it when not done
    // yet); false with a one-line reason.
    bool Load(std::string* error);
    bool Start(std::string* error);
    void Stop();
    int port() const;
    int requests() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Reads the settings file (JSON: appId, appKey, appSecret, paySigningKey,
// marketUrl, updateUrl, updateResult, basePath, slowMs, accounts [{username,
// password, email, phone}], gameIcons: a folder beside the file whose PNG
// files are the other-games icons) into `options`.
bool LoadAccountSettings(const std::string& path, AccountOptions& options, std::string* error);

}  // namespace devserver
