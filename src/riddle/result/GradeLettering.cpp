/*
 * Maps a grade to one key that serves both as the key of its text and, in lower case, as the name
 * of its pictures.
 */
#include "riddle/result/GradeLettering.h"

#include "core/language/LanguagePicture.h"
#include "core/language/LanguageService.h"
#include "core/state/GameCommon.h"
#include "platform/Strings.h"

namespace vx {
namespace {

const char* KeyOf(Grade grade) {
  constexpr const char* kKeys[]{"Excellent", "Great", "Good"};
  // The grade's number is the index, so the order of the keys must follow Grade.
  return kKeys[static_cast<int>(grade)];
}

}  // namespace

std::string TextOf(Grade grade) { return LanguageService::GetStringByKey(KeyOf(grade)); }

Sprite TitlePictureOf(Grade grade) {
  return LanguagePicture(GameCommon::language(), "title/" + strings::ToLower(KeyOf(grade)));
}

Sprite BannerPictureOf(Grade grade, const std::string& language) {
  return LanguagePicture(language, strings::ToLower(KeyOf(grade)));
}

}  // namespace vx
