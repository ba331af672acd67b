/*
 * Sets up a mailbox test scene that needs no server reply. The builder prepares the item table,
 * turns writing on, opens the window and installs a callback that fills the mail store and then
 * announces the list, the same order the proxy's list handler uses.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg1026.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildMailboxScene() {
    Prepare({ui::ItemUtil::kItemTable});
    ui::GameGlobals::WritingEnabled = true;
    Open(n::kModule81MailboxWindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<features::Module81Mail> mails;
        const char* senders[] = {"青云", "白露", "赤焰", "玄武", "朱雀", "白虎"};
        for (int32_t i = 0; i < 6; ++i) {
            auto m = std::make_shared<net::Msg1026>();
            m->mailId = 100 + i;
            m->kind = i == 1 ? n::kModule81SystemKind : 0;
            // Each mail is 3600 lower in time than the one before, so the newest-first sort keeps
            // the order of creation.
            m->time = 1767225600 - 3600 * i;
            // Mails 100 to 102 are unread and 103 to 105 read, which fills both halves of the
            // store.
            m->readFlag = i >= 3 ? 1 : 0;
            m->sender = senders[i];
            m->title = std::string("来信") + std::to_string(i + 1);
            m->unclaimed = i == 0 ? 1 : 0;
            // Runs from 1440 for the first mail to 8640 for the sixth, so each row has its own
            // remaining time.
            m->minutesLeft = 60 * 24 * (i + 1);
            mails.push_back(m);
        }
        features::Module81Data::SetMails(mails);
        framework::Send(features::Module81Note::ListChanged, 0);
    };
}

}  // namespace

void RegisterModule81Scenes() {
    engine::SceneManager::RegisterScene("Mailbox", BuildMailboxScene,
                                        "Module81's mailbox with six mails, one of them the system's, three unread");
}

}  // namespace features
