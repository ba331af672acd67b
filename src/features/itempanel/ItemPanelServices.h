// The item detail panel as others raise it: the guide session's item panels
// and Module12's item offer.
#pragma once

#include <string>

#include "features/module12/Module12Data.h"

namespace features {

// Module12's item offer shown in the entry detail panel: no title, the
// offer's caption, a close button, no countdown; the offer's close callback
// runs when the panel goes without its action.
class ItemOfferPanel : public IModule12Hooks {
public:
    void ShowOffer(const std::string& itemId, const std::string& caption, engine::Callback<void()> onAction,
                   engine::Callback<void()> onClosed) override;
};

void InstallItemPanelServices();

}  // namespace features
