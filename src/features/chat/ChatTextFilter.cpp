#include "features/chat/ChatTextFilter.h"

#include <stdexcept>

#include "boot/login/LoginWidgets.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/chat/WordFilter.h"
#include "features/text/TextFilter.h"

namespace features {

namespace {

class ChatTextFilter final : public ITextFilter {
public:
    bool Refuses(const std::string& text, bool rejectSpaces, int list) override {
        try {
            return WordFilter::Instance().Filter(text, rejectSpaces, list);
        } catch (const std::exception& e) {
            // Without its word lists nothing can be checked: refuse rather
            // than let a name through unchecked.
            engine::Debug::LogWarning(std::string("chat word filter: ") + e.what());
            return true;
        }
    }
    std::string Masked(const std::string& text, int list) override {
        try {
            return WordFilter::Instance().ApplyList(text, list).value_or("");
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("chat word filter: ") + e.what());
            return text;
        }
    }
};

// The role creation's name check (the login front end, below the features):
// the same filter.
class RoleNameFilter final : public boot::IWordFilter {
public:
    explicit RoleNameFilter(ChatTextFilter& chat) : chat_(chat) {}
    bool Filter(const std::string& text, bool rejectSpaces, int list) override {
        return chat_.Refuses(text, rejectSpaces, list);
    }

private:
    ChatTextFilter& chat_;
};

}  // namespace

void InstallChatTextFilter() {
    static ChatTextFilter filter;
    engine::Service<ITextFilter>::Install(&filter);
    static RoleNameFilter roleNames(filter);
    engine::Service<boot::IWordFilter>::Install(&roleNames);
}

}  // namespace features
