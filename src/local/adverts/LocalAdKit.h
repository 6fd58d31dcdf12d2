// Answers for the Android advert kit's Java classes. The settings under "local.adverts" say how it behaves:
//   formats             which of "banner", "interstitial", "rewarded" and "app_open" have adverts to load
//   waits_for_config    whether the game is asked to wait for the configuration update
//   config_after        seconds until that update,
//   ready_after         until the mediation layer is ready,
//   load_after          and until an advert has loaded; a negative time means never
//   fails               whether the kit's start and its questions about rewarded adverts throw on the UI thread
//   pays_after_closing  whether the reward notice follows the dismissal, as with some networks
#pragma once

namespace vx {

class JavaBridge;

void InstallLocalAdKit(JavaBridge& java);

}  // namespace vx
