#include "shell/coins/OwedChest.h"

#include "core/state/MPlayerPrefs.h"

namespace vx {
namespace {

/// 1 while a chest is owed; absent otherwise.
constexpr const char* kChestOwedKey = "ChestOwed";

}  // namespace

bool OwedChest::IsOwed() { return MPlayerPrefs::GetBool(kChestOwedKey); }

void OwedChest::Owe() { MPlayerPrefs::SetBool(kChestOwedKey, true); }

void OwedChest::Paid() { MPlayerPrefs::DeleteKey(kChestOwedKey); }

}  // namespace vx
