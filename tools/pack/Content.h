// The folder of plain-text content: hands out its lines and collects what is wrong with them.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx {

class Typesetter;

/// What the packer makes: each file's bytes by its path in the assets folder.
using PackedFiles = std::map<std::string, std::string>;

/// Thrown by whatever reads a line, to say why it cannot be packed. `Content` adds the place.
struct Refusal : std::runtime_error {
  template <class... Args>
  explicit Refusal(fmt::format_string<Args...> reason, Args&&... args)
      : std::runtime_error(fmt::format(reason, std::forward<Args>(args)...)) {}
};

struct ContentLine {
  std::string place;  ///< "file:line"
  std::string text;   ///< trimmed, in normal form C

  /// The pieces between the bars. Refuses an empty one.
  std::vector<std::string> Fields() const;
};

/// The pieces of `text` between blanks.
std::vector<std::string> Words(const std::string& text);

class Content {
 public:
  Content(std::string folder, std::vector<std::string> languages, const Typesetter& typesetter)
      : folder_(std::move(folder)), languages_(std::move(languages)), typesetter_(typesetter) {}

  const std::vector<std::string>& languages() const { return languages_; }
  bool HasLanguage(const std::string& language) const;

  std::string PathOf(const std::string& file) const { return folder_ + "/" + file; }
  bool Has(const std::string& file) const;
  /// Calls `read` for every line but empty ones and comments. A refusal is noted and reading goes on, so that one run
  /// shows every mistake.
  void ForEachLine(const std::string& file, const std::function<void(const ContentLine&)>& read);

  /// Throws `Refusal` at the first character of `text` that the fonts cannot draw.
  void CheckGlyphs(const std::string& text);

  void Refuse(const std::string& place, const std::string& reason);
  /// One "place: reason" each.
  const std::vector<std::string>& refusals() const { return refusals_; }

 private:
  std::string folder_;
  std::vector<std::string> languages_;
  const Typesetter& typesetter_;
  std::set<std::string> drawable_;  // measuring is slow, so each character is measured once
  std::vector<std::string> refusals_;
};

}  // namespace vx
