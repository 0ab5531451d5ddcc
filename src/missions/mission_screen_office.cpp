#include "core/data/characters.h"
#include "core/data/tables/date_time.h"
#include "core/data/texts.h"
#include "core/data/user_data.h"
#include "core/shell/sound_manager.h"
#include "lobby/home/face.h"
#include "missions/mission_screen.h"
#include "story/dialog/dialog_box.h"

namespace game {
namespace {

std::vector<PDND_Talk> officeLines(const Tables& tables) {
  std::vector<PDND_Talk> lines;
  for (const auto& row : tables.tB_OFFICE_DIRECTC.TB_OFFICE_DIRECT) {
    const int from = hourOf(row.starttime), to = hourOf(row.endtime);
    logDebug("List Num : {} , StartTime : {}, EndTime : {} , comment : {}", lines.size(), from, to,
             row.comment);
    lines.push_back({from, to + 1, row.comment, row.face, row.voice});
  }
  return lines;
}

}  // namespace

void Canvas_Mission::Set_Office() {
  sound->BgChange("bgm10");
  showMode(Office);
  OnPdndChar();
  PDND();
}

void Canvas_Mission::OnPdndChar() {
  if (PDRDbase) return;
  const auto librarian = instantiate("PatchRes/PreFabs/CharSpineFabs/RD", *Office);
  librarian->moveToFirst();
  PDRDbase = librarian->child("RD_Body")->get<SkeletonAnimation>();
  PDRDobj = librarian->child("RD_Body/RD_Face")->get<SkeletonAnimation>();
}

void Canvas_Mission::PDND() {
  const int hour = userData->Get_Time();
  logDebug("PDND NOW Time = {}", hour);
  Dialog->destroyChildren();
  if (List_PDND_Talk.empty()) List_PDND_Talk = officeLines(*userData);

  const auto fitting =
      allMatches(List_PDND_Talk, [hour](auto& line) { return line.Time <= hour && hour <= line.EndTime; });
  if (fitting.empty()) return;
  const PDND_Talk& line = **randomPick(fitting);
  showDialog(*Dialog, kOfficeBox, uiText(line.Comment), uiText(nameTextId(kHeadLibrarian)));
  playFace(*PDRDobj, *PDRDbase, std::to_string(line.Face));
  sound->CharChange(line.voice);
}

}  // namespace game
