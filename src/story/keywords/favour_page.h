#pragma once

#include "core/game.h"
#include "story/card_price.h"

namespace game {

namespace Request {
struct CReqUserKeyword;
struct CReqUserKeywordSymboluse;
}  // namespace Request
class KeywordTalk;
class LodingCanvasSc;
class MainCanvasSc;
class Popup_L;
class PreFab_Favor;
class UserData;

/// A keyword row that has been built. Rows are kept, and hidden while another character is on show.
struct KeywordData {
  int idx = 0, charnum = 0;
  Ref<PreFab_Favor> obj;
};

/// The favour page: a home character's amity, and the keywords that can be bought and heard.
class Popup_Favor : public Component {
 public:
  /// The page appears once the keywords of the slot `nowchar` have arrived.
  void RequestKeyword(Popup_L& sc);
  void keywordSuccess(const Request::CReqUserKeyword& reply);
  /// Draws the page for a slot, and shows it.
  void Setting(int setnum);
  void Exitout();

  // Paying for a keyword.
  void setEnji(int missionidx, const MemoryCardAmounts& price);
  void Func_Ok();
  void Func_Cancel();
  void recvKeyword(const Request::CReqUserKeywordSymboluse& reply);

  /// Leaves for a keyword's talk.
  void Func_Keyword(int idx) { startRoutine(enterTalk(idx)); }

  Ref<Image> charimg, amityValue;
  Ref<Text> charname, amityTxt, ExpText;
  Ref<Object> transform;  ///< Holds the rows.
  Ref<Object> Enjipopup;  ///< Asks for the payment.
  Ref<Object> Blackboard, Okbutton;
  CardPriceLabels needtxt;
  int nowchar = 0;
  int nowidx = 0;  ///< The keyword that is being paid for.
  std::vector<KeywordData> List_Keyword;

 private:
  void showAmity(int character);
  void showKeywords(int character);
  Routine enterTalk(int keywordidx);

  Ref<Popup_L> parent;
  Found<UserData> userData{"UserData"};
  Found<MainCanvasSc> mainCanvasSc{"MainCanvas"};
  Found<LodingCanvasSc> lodingCanvas{"SceneLodingCanvas"};
  Found<KeywordTalk> keyword{"Keywork"};
};

}  // namespace game
