#include "core/net/send.h"

#include "core/net/server_alerts.h"

namespace game {

bool refused(const Request::CReqResult& reply) {
  if (reply.RESULT == 0) return false;
  logDebug("Alert : Result error = {}", reply.RESULT);
  raiseRefusalAlert();
  return true;
}

}  // namespace game
