// Answers for Android behind the Java bridge: the activity, its system services and the classes the game looks up.
#pragma once

namespace vx {

class JavaBridge;
class Settings;

/// The mobile network's country is the setting "country"; "local.network_connected" says whether there is a network.
void InstallLocalAndroid(JavaBridge& java, const Settings& settings);

}  // namespace vx
