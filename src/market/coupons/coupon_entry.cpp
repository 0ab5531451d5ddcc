/*
 * Labels the coupon page, then passes the typed code to PopupManager, which sends it and handles
 * the reply.
 */
#include "market/coupons/coupon_entry.h"

#include "core/data/texts.h"
#include "core/shell/account/sign_in_popup.h"
#include "core/shell/popup_hub.h"

namespace game {
namespace {

constexpr int kTextCouponCode = 80182, kTextCouponAdvice = 80183;

}  // namespace

COMPONENT(Popup_Coupon) {
  FIELD(field);
  FIELD(Holdertxt);
  FIELD(Title);
  FIELD(coupontext);
  FIELD(ok);
  HANDLER(click);
}

void Popup_Coupon::setData() {
  setUiText(Title, kTextCouponCode);
  setUiText(Holdertxt, kTextCouponCode);
  setUiText(coupontext, kTextCouponAdvice);
  setUiText(ok, kTextOk);
  setActive(true);
}

void Popup_Coupon::click() {
  if (field->text().empty()) return;
  popupManager->SendCouPon(field->text());
  // Emptied after sending, so the old code is not there when the page is opened again.
  field->setText("");
  // Closes the small popup without waiting for the reply, whose result PopupManager shows itself.
  popupManager->popup_S->Exitthis();
}

}  // namespace game
