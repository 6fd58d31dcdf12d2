// The analytics events of the daily challenge.
#pragma once

#include <string>

namespace vx {

class DailyReports {
 public:
  static void Report_OnClickInterface();
  static void Report_OnClickStart();
  static void Report_OnClickRetry();
  static void Report_OnClickRetryPast();
  static void Report_MonthlyStarComplish(int stars);
  static void Report_MonthlyBoxReceive(int coins);
  static void Report_StarCount(int point);

  // The quiz has its ids as text, the word game as numbers.
  static void Report_QuestionDone(const std::string& id);
  static void Report_QuestionTimeUp(const std::string& id);
  static void Report_QuestionQuit(const std::string& id);
  static void Report_QuestionDone(int id) { Report_QuestionDone(std::to_string(id)); }
  static void Report_QuestionTimeUp(int id) { Report_QuestionTimeUp(std::to_string(id)); }
  static void Report_QuestionQuit(int id) { Report_QuestionQuit(std::to_string(id)); }

  /// A main level was passed. Installs older than the daily challenge send nothing.
  static void Report_OnLevelPass(int level);

  /// "on" once the home scene has had a daily challenge for this player, else "off".
  static std::string type();
  static void NoteHasChallenge();
};

}  // namespace vx
