/*
 * Turns the sound sheets into jobs that synthesise Ogg files. Each output element starts from the
 * defaults of its kind, then takes its own numbers and tracks, and each track looks up its
 * instrument in a shared table. All of this is parsed while listing, so bad notes or unknown
 * instruments stop the run before any sound is made.
 */
#include <fmt/core.h>

#include <sstream>

#include "bake/art/expander.h"
#include "bake/art/raster.h"
#include "bake/kinds/kinds.h"
#include "bake/sound/synthesiser.h"

namespace bake {
namespace {

using Node = pugi::xml_node;

/// What each output element is unless it says otherwise.
const std::map<std::string_view, Sound> kOutputs{
    {"Music", {.loops = true, .reverb = 0.4f, .peak = 0.42f}},
    {"Effect", {.loops = false, .reverb = 0.15f, .peak = 0.4f}},
};

// An absent attribute leaves `value` alone, so the default already in it stands.
void readNumber(Node node, const char* name, float& value) {
  if (const auto given = node.attribute(name)) value = static_cast<float>(toNumber(given.value()));
}

Instrument readInstrument(Node instruments, const char* name) {
  const Node row = instruments.find_child_by_attribute("name", name);
  if (!row) throw std::runtime_error(fmt::format("unknown instrument '{}'", name));
  Instrument instrument;
  // Partials are pairs of ratio and level: "1:1 2:0.5" gives the fundamental at full level and its
  // octave at half.
  std::istringstream partials(row.attribute("partials").value());
  Instrument::Partial partial;
  for (char colon = 0; partials >> partial.ratio >> colon >> partial.level;)
    instrument.partials.push_back(partial);
  readNumber(row, "noise", instrument.noise);
  readNumber(row, "attack", instrument.attack);
  readNumber(row, "decay", instrument.decay);
  readNumber(row, "release", instrument.release);
  readNumber(row, "slide", instrument.slide);
  readNumber(row, "vibrato", instrument.vibrato);
  return instrument;
}

Track readTrack(Node node, Node instruments) {
  Track track{.instrument = readInstrument(instruments, node.attribute("instrument").value())};
  const auto pattern = node.attribute("pattern");
  // A pattern is played over the chords of the enclosing sound, which its tracks share; without
  // one, the track's own text is the melody.
  track.line = pattern ? readAccompaniment(node.parent().attribute("chords").value(), pattern.value(),
                                           node.attribute("octave").as_int())
                       : readMelody(node.child_value());
  readNumber(node, "gain", track.gain);
  readNumber(node, "transpose", track.transpose);
  return track;
}

Sound readSound(Node node, Node instruments) {
  const auto kind = kOutputs.find(node.name());
  if (kind == kOutputs.end()) throw std::runtime_error(fmt::format("unknown output <{}>", node.name()));
  // A copy of the defaults. Only the step and the peak can be overridden here; looping and reverb
  // follow from the kind.
  Sound sound = kind->second;
  readNumber(node, "step", sound.stepSeconds);
  readNumber(node, "peak", sound.peak);
  for (const Node track : node.children("Track")) sound.tracks.push_back(readTrack(track, instruments));
  return sound;
}

}  // namespace

void addSoundJobs(const fs::path& content, Jobs& jobs) {
  const Sheets sheets(content / "sound");
  for (const Sheets::Sheet& sheet : sheets.all()) {
    const Node instruments = sheets.definition("Table", "instruments");
    expandSheet(sheets, sheet, [&](Node output, const std::string& place) {
      // The instruments lie outside the output's document, so they are hashed as well: changing
      // one remakes every sound. The job holds the parsed sound by value and no longer needs the
      // sheets.
      jobs.push_back({place, fmt::format("{}.ogg", output.attribute("path").value()),
                      fingerprintOf(innerXml(output.root()) + innerXml(instruments)),
                      [sound = readSound(output, instruments)](const fs::path& file) {
                        writeOgg(synthesise(sound), file);
                      }});
    });
  }
}

}  // namespace bake
