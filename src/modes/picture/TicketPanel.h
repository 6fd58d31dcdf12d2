// Offers a way into the picture mode for coins or for a video, and counts the levels to the next ticket.
#pragma once

#include "engine/ui/Button.h"
#include "shell/popups/Popup.h"
#include "shell/widgets/ButtonColor.h"
#include "shell/widgets/HintObject.h"

namespace vx {

class TicketPanel : public Popup<TicketPanel, PopupId::Ticket> {
 public:
  static constexpr int kPrice = 30;

  // The variants with and without the video, each with its own copy of the explanation.
  Ref<Object> panel_AD;
  Ref<Object> panel_NoAD;
  Ref<Label> expText;
  Ref<Label> expText2;
  Ref<Button> adbtn;  ///< with a ButtonColor
  /// Says that the mode has no level left, in place of letting in.
  Ref<HintObject> hintObject;

  void OpenPanel();
  void ClosePanel();
  void OnClickCoin();
  void OnClickAD();
  /// The video has paid out.
  void AddTicket();
  /// To the main sequence, where tickets are earned.
  void Go();

 private:
  void OnCreated() override;
  void OnShown() override;

  /// Whether the mode has a level to let the player into; otherwise the notice says so.
  bool LetsIn();
};

}  // namespace vx
