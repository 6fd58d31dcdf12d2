#include "engine/draw/LineBreaks.h"

#include <pango/pango.h>

#include <string_view>

#include "engine/Owned.h"

namespace vx {
namespace {

/// Pango's judgement of every place in the text, from before its first character to after its last.
std::vector<PangoLogAttr> PlacesIn(const char* valid, const std::string& language) {
  std::vector<PangoLogAttr> places(g_utf8_strlen(valid, -1) + 1);
  pango_get_log_attrs(valid, -1, -1, pango_language_from_string(language.empty() ? "en" : language.c_str()),
                      places.data(), static_cast<int>(places.size()));
  return places;
}

enum class Kana { Hiragana, Katakana, Kanji, Stop, Closing, Opening, Other };

Kana KindOf(gunichar character) {
  switch (character) {
    case U'、':
    case U'。':
    case U'！':
    case U'？':
    case U'!':
    case U'?':
    case U'…':
    case U'，': return Kana::Stop;
    case U'ー':
    case U'・': return Kana::Katakana;
    case U'々':
    case U'〆': return Kana::Kanji;
    default: break;
  }
  if (g_unichar_isspace(character)) return Kana::Stop;
  if (g_unichar_type(character) == G_UNICODE_CLOSE_PUNCTUATION) return Kana::Closing;
  if (g_unichar_type(character) == G_UNICODE_OPEN_PUNCTUATION) return Kana::Opening;
  switch (g_unichar_get_script(character)) {
    case G_UNICODE_SCRIPT_HIRAGANA: return Kana::Hiragana;
    case G_UNICODE_SCRIPT_KATAKANA: return Kana::Katakana;
    case G_UNICODE_SCRIPT_HAN: return Kana::Kanji;
    default: return Kana::Other;
  }
}

/// The particles that end a phrase on their own: 雨の|日, 手に|持つ.
bool IsParticle(gunichar character) {
  return std::u32string_view(U"はがをにでともへやの").find(character) != std::u32string_view::npos;
}

/// Whether a Japanese phrase may end between the two. Japanese leaves no blank between words, and Pango would break
/// between any two kana; a reader expects breaks after punctuation and where a phrase starts anew: kanji or katakana
/// after the kana that end the phrase before, or katakana after a word of another script. A lone kana other than a
/// particle binds the kanji around it as okurigana or a prefix (食べ物, 真ん中, お父さん), and a particle stays
/// with the quotation before it.
bool EndsJapanesePhrase(Kana before, Kana after, gunichar lastKana, gunichar next, int kanaRun, bool runFollowsKanji) {
  if (after == Kana::Stop || after == Kana::Closing) return false;
  if (before == Kana::Stop || after == Kana::Opening) return true;
  if (before == Kana::Closing) return after != Kana::Hiragana;
  if (before == Kana::Hiragana) {
    // A particle straight after a kanji ends its phrase even where kana follow (夏は|みんなに, 横に|ふって), unless
    // they are a particle too (貯金でも, 家には). の and も there are as often part of the word (埋もれる).
    if (after == Kana::Hiragana) {
      return runFollowsKanji && kanaRun == 1 && IsParticle(lastKana) && lastKana != U'の' && lastKana != U'も' &&
             !IsParticle(next);
    }
    return lastKana != U'お' && lastKana != U'ご' && (kanaRun >= 2 || IsParticle(lastKana));
  }
  // Kanji after katakana is mostly a suffix (ピンク色, ギリシャ風).
  return before != Kana::Katakana && after == Kana::Katakana;
}

/// Marks where no Japanese phrase ends.
void KeepJapanesePhrases(const char* text, std::vector<bool>& allowed) {
  Kana before = Kana::Opening;
  gunichar last = 0;
  int kanaRun = 0;
  bool runFollowsKanji = false;
  std::size_t place = 0;
  for (const char* at = text; *at; at = g_utf8_next_char(at), ++place) {
    const gunichar character = g_utf8_get_char(at);
    const Kana kind = KindOf(character);
    if (place > 0 && !EndsJapanesePhrase(before, kind, last, character, kanaRun, runFollowsKanji))
      allowed[place] = false;
    if (kind == Kana::Hiragana && kanaRun == 0) runFollowsKanji = before == Kana::Kanji;
    kanaRun = kind == Kana::Hiragana ? kanaRun + 1 : 0;
    before = kind;
    last = character;
  }
}

/// Unicode's extended clusters keep Thai and Lao sara am with the letter before it, as a reader does; Pango's cursor
/// positions, which are made for moving a caret, stop before it.
bool IsSaraAm(const char* at) {
  const gunichar character = g_utf8_get_char(at);
  return character == 0x0E33 || character == 0x0EB3;
}

}  // namespace

std::vector<bool> AllowedLineStarts(const std::string& text, const std::string& language) {
  const Owned<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
  const std::vector<PangoLogAttr> places = PlacesIn(valid.get(), language);
  std::vector<bool> allowed;
  allowed.reserve(places.size());
  for (const PangoLogAttr& place : places) allowed.push_back(place.is_line_break);
  if (language == "ja") KeepJapanesePhrases(valid.get(), allowed);
  return allowed;
}

std::vector<std::string> Graphemes(std::string_view text) {
  const Owned<gchar, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  const std::vector<PangoLogAttr> places = PlacesIn(valid.get(), "");
  std::vector<std::string> clusters;
  const char* at = valid.get();
  for (std::size_t place = 0; place + 1 < places.size(); ++place, at = g_utf8_next_char(at)) {
    if (place == 0 || (places[place].is_cursor_position && !IsSaraAm(at))) clusters.emplace_back();
    clusters.back().append(at, static_cast<const char*>(g_utf8_next_char(at)));
  }
  return clusters;
}

}  // namespace vx
