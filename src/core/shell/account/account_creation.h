#pragma once

#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserNameCheck;
}

class LodingCanvasSc;
class PopupManager;
class SceneData;
class UserData;

/// A new account's first screen: the guide asks for a nickname, and then hands over to the first story.
class CreateScene : public Component {
 public:
  void setCreateScene();
  /// `text` without the characters that a nickname may not hold.
  static std::string allowString(std::string_view text);
  void filterNickname(const std::string& text);
  /// Takes back the warning of a missing name once one is typed.
  void nameEdited(const std::string& text);

  /// Moves the talk on.
  void OnNext();
  void OnBtn1();  ///< Has the server check the name.
  void Onbtn2();  ///< Confirms it.
  void OnBtn3();  ///< Goes back to the entry.
  void recvNamedata(const Request::CReqUserNameCheck& reply);
  void recvNamedata2(const Request::CReqUserNameCheck& reply);
  void recvName();

  Ref<Object> Dialogloc, CreateIdObj, NameSpace, Btn1, Btn2, Btn3, TalkBtn;
  Ref<InputField> nickInputField;
  Ref<Text> NickText2, Enjitxt1, Enjitxt2, Enjitxt3, OkText1, OkText2, CancelText;
  int Scene = 1;  ///< 2 once the entry board has been shown.

 private:
  void say(int text);
  void showStep(bool confirming);
  Routine selectField();
  Routine handOver();

  Found<SceneData> sceneData{"SceneData"};
  Found<UserData> userData{"UserData"};
  Found<LodingCanvasSc> lodingCanvas{"SceneLodingCanvas"};
  Found<PopupManager> popupManager{"PopupCanvas"};
  bool warned_ = false;  ///< The note says that the name is missing.
  std::string name_;  ///< As it was sent to be checked: the field can be edited while the reply is awaited.
};

}  // namespace game
