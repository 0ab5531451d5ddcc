/*
 * Turns a nonzero result into a log entry and an alert, and tells the caller to stop.
 */
#include "core/net/send.h"

#include "core/net/server_alerts.h"

namespace game {

bool refused(const Request::CReqResult& reply, const std::string& reason) {
  if (reply.RESULT == 0) return false;
  logDebug("Alert : Result error = {}", reply.RESULT);
  raiseRefusalAlert(reason);
  return true;
}

}  // namespace game
