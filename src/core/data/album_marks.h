#pragma once

#include "core/data/player_records.h"

namespace game {

/// Sets an album entry's obtained and new marks by the server's `openflag`. An unknown flag changes nothing.
inline void markAlbumEntry(UserData_Album& album, std::size_t position, int openflag) {
  enum OpenFlag { kLocked, kNew, kSeen };
  if (openflag < kLocked || openflag > kSeen) return;
  album.CardGet[position] = openflag != kLocked;
  album.CardNew[position] = openflag == kNew;
}

}  // namespace game
