// The home scene's prompt to install a newer version or a successor app. The notice decides whether it is forced.
#pragma once

#include "services/remote/update/UpdateJson.h"
#include "shell/popups/Popup.h"

namespace vx {

class UpdatePanel : public Popup<UpdatePanel, PopupId::Update> {
 public:
  /// The fetched notice, until the prompt has closed.
  static inline RunLocal<std::string> updatejson;
  static inline RunLocal<bool> isNeedRemind;

  Ref<Object> UpdateBtn;          ///< of the forced prompt
  Ref<Object> UpdateAndLaterBtn;  ///< of the optional one

  /// Shows the prompt if it is due, and else goes on to the home scene's next offer.
  void InitUpdate();
  /// Whether a reminder is due. The first entry for this country and version decides.
  bool isUpdate(const Update& notice);

  void Open();
  void Close();
  void OnClickUpdate();

 private:
  void OnCreated() override;
  void OnClosedByBackKey() override { c_callback(); }
  void o_callback();  // it has opened
  void c_callback();  // and closed
  bool IsForced() const;

  UpdateJson updateJson;
  int remindTimes = 0;
};

}  // namespace vx
