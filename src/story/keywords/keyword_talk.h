#pragma once

#include "core/data/tables/rows.h"
#include "core/game.h"

namespace game {

namespace Request {
struct CReqUserRewardKeyword;
}
class LodingCanvasSc;
class MainCanvasSc;
class SoundManager;
class UserData;

/// The values of a keyword's state.
enum KeywordState { kKeywordUnknown, kKeywordUnpaid, kKeywordPaid, kKeywordRewarded };

/// A home character answers a question in the lobby, one line for each tap, and then gives its reward.
class KeywordTalk : public Component {
 public:
  /// Starts the talk behind the raised curtain.
  void setkeywordTalk(int keywordidx);
  void clicked();
  void recvKeyword(const Request::CReqUserRewardKeyword& reply);
  void Exitfunc();

  Ref<Object> reward;  ///< Covers the talk from the request for the reward onwards.
  Ref<Object> enji;    ///< Shows what was received.
  Ref<Object> charslotloc, dialogloc, rewardloc;
  Ref<Text> Txt;  ///< The question.
  Ref<ParticleSystem> particle;
  int idx = 0;                       ///< The keyword.
  int nowscene = 0, limitscene = 0;  ///< The line on show, and the last.
  bool onTimer = false;              ///< The curtain is closing on the talk.

 private:
  using Line = TB_KEYWORD_DATAC::Array;

  const Line* scanLines();
  void showLine(const Line& line);
  Routine speakLater(std::string voice);
  Routine closeLater();
  void close();

  Found<UserData> userData{"UserData"};
  Found<LodingCanvasSc> lodingCanvasSc{"SceneLodingCanvas"};
  Found<MainCanvasSc> mainCanvasSc{"MainCanvas"};
  Found<SoundManager> sound{"SoundManager"};
};

}  // namespace game
