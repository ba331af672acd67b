// The question an upgrade module asks when the server answers a request with
// a money shortfall instead of the result: may the exchange currency cover
// it? Each module keeps an offer of its own: the request the player sent
// last waits in it until a reply comes; a shortfall reply asks (or, with a
// remembered yes under the tip key, confirms at once) and the confirmation
// sends that request once more with the cover flag set. The request that
// is sent again is taken out of the offer, so one player action is
// confirmed at most once: a shortfall reply to the repeated request, a
// second tap on an old question, or a reply without a request does nothing.
//
//   offer.Sent(request);                                      // on each player request
//   offer.Offer(tenths, hundredths, confirm, secondText);     // on a shortfall reply
//   if (auto r = offer.TakeForConfirm()) proxy.Send(*r, true); // from the confirm callback
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/popup/KeyedTipPopup.h"

namespace features {

// What the shortfall question shows: the exchange amount, the cost it
// stands for and the text id of its unit.
struct ShortfallAmounts {
    int32_t amount = 0;
    int32_t shownCost = 0;
    int32_t unitTextId = 0;

    bool operator==(const ShortfallAmounts&) const = default;
};

// From the reply's shortfall counted in tenths and in hundredths of the
// exchange currency: amount = ceil(hundredths / 100 + tenths / 10); the
// unit and the shown cost follow the tenths when they are not 0.
ShortfallAmounts ShortfallOf(int32_t tenths, int32_t hundredths);
// The question's text (text 101226 with the amount and the cost and unit).
std::string ShortfallMessage(const ShortfallAmounts& amounts);

template <class Request>
class CoverShortfallOffer {
public:
    // The player sent this request (a repeated one is not sent through here).
    void Sent(const Request& request) { pending_ = request; }
    // A reply that was no shortfall: the request is answered.
    void Answered() { pending_.reset(); }
    bool HasPending() const { return pending_.has_value(); }
    const std::optional<Request>& Pending() const { return pending_; }

    // A shortfall reply: asks under the tip key, or confirms at once when
    // the player's yes is remembered. Nothing without a waiting request.
    // confirm is called (now or from the popup) to send the request again.
    void Offer(const std::string& tipKey, int32_t tenths, int32_t hundredths, const ui::TipCallback& confirm,
               const std::string& secondText) {
        if (!pending_) return;
        if (ui::KeyedTipPopup::Answered(tipKey)) {
            confirm.Invoke();
            return;
        }
        ui::KeyedTipPopup::SetVisible(true);
        ui::KeyedTipPopup::Show(tipKey, ShortfallMessage(ShortfallOf(tenths, hundredths)), confirm, {},
                                FirstButtonText(), secondText);
    }
    // The request to send again, taken out of the offer; none when there
    // is nothing to confirm (already confirmed, answered or never sent).
    std::optional<Request> TakeForConfirm() {
        std::optional<Request> r = std::move(pending_);
        pending_.reset();
        return r;
    }

private:
    static std::string FirstButtonText();
    std::optional<Request> pending_;
};

std::string ShortfallFirstButtonText();

template <class Request>
std::string CoverShortfallOffer<Request>::FirstButtonText() {
    return ShortfallFirstButtonText();
}

}  // namespace features
