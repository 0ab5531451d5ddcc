/*
 * Chooses the text and button for a failed exchange and has the popup hub show them. Statuses with
 * an alert of their own come from one table, which also answers isAlertStatus(). Lost connections
 * and refusals use fixed texts.
 */
#include "core/net/server_alerts.h"

#include "core/shell/alert.h"
#include "core/shell/popup_hub.h"

namespace game {
namespace {

struct StatusAlert {
  int status;
  const char* text;
  AlertType button;
};

constexpr StatusAlert kStatusAlerts[] = {
    {555, "最新バージョンがあります。\nアップデートを実行\nしてください。", kAlertUpdate},
    {kStatusMaintenance, "サーバーメンテナンス中\nです。メンテナンス終了後に\n再試行してください。",
     kAlertQuit},
    {600, "セッションが終了したため\n接続が切断されます。", kAlertRelogin},
    {500, "サーバーでユーザー情報が\n強制的に変更されたため\n再接続を行います。", kAlertRelogin},
};
constexpr char kConnectionText[] = "サーバーと通信できませんでした。\nタイトルに戻ります。";
constexpr char kRefusalText[] = "処理を完了できませんでした。\nもう一度お試しください。";

const StatusAlert* alertFor(int status) {
  const auto* alert = std::ranges::find(kStatusAlerts, status, &StatusAlert::status);
  return alert == std::end(kStatusAlerts) ? nullptr : alert;
}

Ref<PopupManager> popupHub() { return findComponent<PopupManager>("PopupCanvas"); }

}  // namespace

bool isAlertStatus(int status) { return alertFor(status) != nullptr; }

// Does nothing for a status that is not in the table.
void raiseStatusAlert(int status) {
  if (const StatusAlert* alert = alertFor(status)) popupHub()->Func_Alt(alert->text, alert->button);
}

Ref<Object> raiseConnectionAlert() {
  popupHub()->Func_Alt(kConnectionText, kAlertRelogin);
  // Func_Alt() returns no object here, so the alert is taken to be the canvas's last child.
  return alertCanvas().child(alertCanvas().childCount() - 1);
}

void raiseRefusalAlert(const std::string& reason) {
  const Ref<PopupManager> hub = popupHub();
  // Read before Func_Alt() is called, so that an alert over an open popup cannot change the flag.
  const bool wasBusy = hub->PopupOn;
  hub->Func_Alt(reason.empty() ? kRefusalText : reason, kAlertOk);
  hub->PopupOn = wasBusy;
}

}  // namespace game
