#include "core/data/texts.h"
#include "market/shop/purchase_popup.h"

namespace game {

/// A confirmation that only shows its texts. The market's own scene has none: it uses `Popup_Market`.
class Buy : public Component {
 public:
  void setBuyData(int idx) {
    setUiText(BuyTitleTxt, kTextPurchase);
    setUiText(ButtonTxt, kTextOk);
    setUiText(BuyvalueTxt, idx);
  }
  void Paid() {}
  void Cancel() {}

  Ref<Text> BuyTitleTxt, BuyvalueTxt, ButtonTxt;
};

COMPONENT(Buy) {
  FIELD(BuyTitleTxt);
  FIELD(BuyvalueTxt);
  FIELD(ButtonTxt);
  HANDLER(setBuyData);
  HANDLER(Paid);
  HANDLER(Cancel);
}

}  // namespace game
