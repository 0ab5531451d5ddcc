#include <cstdint>

#include "core/data/tables/json_decoder.h"
#include "core/net/credentials.h"
#include "core/net/replies.h"

namespace {

template <class... Replies>
void decodeAs(const std::string& body) {
  const auto decode = [&](auto reply) { static_cast<void>(game::JsonDecoder().decode(body, reply)); };
  (decode(Replies{}), ...);
}

}  // namespace

/// Does to a body what the gateway does. The decoder knows only shapes, and these replies hold every one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace game::Request;
  const std::string body(data, data + size);
  game::maskCredentials(body);
  decodeAs<CReqDeviceLogin, CReqUserMail, CReqUserMapList, CReqUserMapSkipPlay, CReqDailyList,
           CReqSpecialDailyList, CReqMarketUserGoods, CReqServerTime>(body);
  return 0;
}
