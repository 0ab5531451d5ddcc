#pragma once

#include "core/game.h"
#include "core/net/replies.h"

namespace game {

/// Keeps the free draw's tile covered, under a countdown, until the server says that it is open.
class Market_TimeGotCha : public Component {
 public:
  void checkTime();
  void recvMarketusergoods(const Request::CReqMarketUserGoods& data);
  /// Closes the tile under the countdown that the server gives, or opens it if there is none.
  void showCountdown(const Request::List<Request::Data::UserTimeGotcha>& draws);

  Ref<Object> blackScreen;
  Ref<Button> Obj;
  Ref<Text> Timer;
  float fTime = 0;     ///< Seconds left.
  bool state = false;  ///< Open.

 private:
  void onCreate() override;
  void onFrame() override;

  /// Seconds, with no request under way, until a countdown that has run out may ask again.
  float pause_ = 0;
};

}  // namespace game
