#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// One of the ten home characters.
struct HomeCharacter {
  int id;
  std::string_view voiceCode;
  int weekday;  ///< The code of their own day, on which their face is lit and their power counts double.
};

inline constexpr int kSlotCount = 10;

/// The home characters by slot: the order of the carousel, the costume list and the teammate pickers.
inline constexpr std::array<HomeCharacter, kSlotCount> kHomeCharacters{{
    {1007, "ni", 5},
    {1008, "jid", 4},
    {1012, "ajr", 0},
    {1009, "od", 3},
    {1013, "kisr", 6},
    {1010, "rg", 1},
    {1011, "rd", 2},
    {1005, "bn", 1},
    {1006, "ro", 0},
    {1004, "aur", 6},
}};

/// The character id in `slot`, or 0 if there is no such slot.
constexpr int characterInSlot(int slot) {
  return slot >= 0 && slot < kSlotCount ? kHomeCharacters[slot].id : 0;
}

constexpr std::optional<int> slotOfCharacter(int id) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (kHomeCharacters[slot].id == id) return slot;
  }
  return std::nullopt;
}

// The lock rule: three slots are open from the start, and one more opens at every second user level.

inline constexpr int kFirstLockedSlot = 3;

enum class SlotLock { kOpen, kOneLevelShort, kLocked };

/// The user level at which `slot` opens; 0 for those that always are.
constexpr int slotOpeningLevel(int slot) { return slot < kFirstLockedSlot ? 0 : 2 * slot - 2; }

constexpr bool isSlotOpen(int slot, int userLevel) { return userLevel >= slotOpeningLevel(slot); }

constexpr SlotLock slotLock(int slot, int userLevel) {
  if (isSlotOpen(slot, userLevel)) return SlotLock::kOpen;
  return isSlotOpen(slot, userLevel + 1) ? SlotLock::kOneLevelShort : SlotLock::kLocked;
}

/// The first of the three pictures that announce the opening of `slot`.
constexpr int unlockNumber(int slot) { return 1901 + 3 * (slot - kFirstLockedSlot); }

/// The two characters who have no slot.
inline constexpr int kHeadLibrarian = 1001, kGuide = 1002;

// What follows from a character id.

/// The character's number in the talk tables, which is also that of its figure on a stage.
constexpr int speakerId(int id) { return id + 2000; }

/// The interface text that holds the character's name.
constexpr int nameTextId(int id) { return id + 9000; }

std::string portraitPath(int id);
std::string balloonPortraitPath(int id);

/// The name of a voice clip, such as "episode-ni-9"; empty if `id` is no home character.
std::string episodeVoice(int id, int number);

}  // namespace game
