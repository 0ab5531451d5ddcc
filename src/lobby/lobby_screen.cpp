#include "lobby/lobby_screen.h"

namespace game {

// PENDING
COMPONENT(MainCanvasSc) {}
void MainCanvasSc::Set_MainCanvas(bool, int) {}
void MainCanvasSc::setPointData() {}
void MainCanvasSc::refreshamity() {}
void MainCanvasSc::Charcheck() {}
void MainCanvasSc::costumeHideButton() {}
void MainCanvasSc::Button_Home() {}
void MainCanvasSc::Button_Story() {}
void MainCanvasSc::Button_Card() {}
void MainCanvasSc::Button_Market() {}
void MainCanvasSc::Button_Album() {}
void MainCanvasSc::Button_Costume() {}
void MainCanvasSc::Button_Mission() {}
void MainCanvasSc::Button_Mission_Office() {}
void MainCanvasSc::Button_Mission_Battle() {}
void MainCanvasSc::Button_Mission_Mission() {}
void MainCanvasSc::Button_Mail() {}
void MainCanvasSc::Button_Event() {}
void MainCanvasSc::Button_Faver() {}
void MainCanvasSc::Button_Option() {}
void MainCanvasSc::Button_Notice() {}
void MainCanvasSc::Button_Information() {}
void MainCanvasSc::Button_Userinfo() {}
void MainCanvasSc::Button_Necklace() {}
void MainCanvasSc::Button_Star() {}
void MainCanvasSc::Button_Hide() {}
void MainCanvasSc::RequesttoserverUserData() {}
void MainCanvasSc::UserDataSuccess(const Request::CReqDeviceLogin&) {}
void MainCanvasSc::recvMail(const Request::CReqUserMail&) {}
void MainCanvasSc::recvEvent(const Request::CReqSpecialEventList&) {}
void MainCanvasSc::recvCardData(const Request::CReqUserCard&) {}
void MainCanvasSc::recvBattle(const Request::CReqUserMapList&) {}
void MainCanvasSc::recvBattleData(const Request::CReqUserMapList&) {}
void MainCanvasSc::recvMission(const Request::CReqUserPossessEpisode&) {}
void MainCanvasSc::recvTime(const Request::CReqServerTime&) {}
void MainCanvasSc::eventcheck() {}
void MainCanvasSc::BgChangeCheck() {}
void MainCanvasSc::InvasionCheck() {}
void MainCanvasSc::recvMosterinvasion(const Request::CReqUserMonsterInvasion&) {}
void MainCanvasSc::EnemyInvasions(int) {}
void MainCanvasSc::requestToServerFloating() {}
void MainCanvasSc::FloatingData(const Request::CReqUserFloating&) {}
void MainCanvasSc::Floating(const Request::CReqUserFloating&) {}
void MainCanvasSc::requestToServerClickFloating(int) {}
void MainCanvasSc::FloatingSuccess(const Request::CReqUserFloatingReward&) {}
void MainCanvasSc::onCreate() {}
void MainCanvasSc::onFrame() {}

}  // namespace game
