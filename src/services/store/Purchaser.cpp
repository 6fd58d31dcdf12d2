/*
 * Connects the store's callbacks to the game's grants. When the component starts, the catalogue is
 * registered, and purchases are refused until the store answers with OnInitialized. A purchase
 * leaves through BuyProductID and comes back later through ProcessPurchase, which grants it and
 * commits the preferences before it reports Complete. The grant goes through the shop panel if
 * there is one, and otherwise straight to the balance or the advert manager. The last transaction
 * id, kept for each product, stops a repeated delivery from being granted twice.
 */
#include "services/store/Purchaser.h"

#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "services/ads/AdManager.h"
#include "services/store/Catalogue.h"
#include "services/store/ShoppingPanel.h"

namespace vx {
namespace {

constexpr float kSaveRetryTime = 2;
constexpr const char* kLastTransactionKey = "LastTransaction_";  // before the product's id

StoreService& Store() { return *Platform::Get().services.store; }

void GrantAdvertRemoval() {
  FlurryMsg::OnBuy(ComsumableProductList[kRemoveAdverts].analyticsItem);
  // The panel's AdsFree logs and removes the banner itself, with a click sound on top, so the
  // lines below must not run as well.
  if (ShoppingPanel::single) return ShoppingPanel::single->AdsFree();
  Log::Info("Ads Free");
  AdManager::_instance->RemoveBannerForever();
}

void GrantCoins(int number) {
  if (ShoppingPanel::single) return ShoppingPanel::single->ReCharge(number);
  // Without a panel no coins fly. RingUp still sounds and reports the sale, and its result goes
  // straight to the balance.
  GameCommon::AddCoin(ShoppingPanel::RingUp(number));
}

/// A run that ends after the grant is saved, but before the store hears of it, gets the purchase again. The store sells
/// a product only after its last purchase is complete, so it is enough to remember one transaction for each.
void GrantOnce(const Product& product, int number) {
  const std::string key = kLastTransactionKey + product.id;
  // A repeated delivery of the same transaction ends here ungranted, and ProcessPurchase still
  // commits and answers the store.
  if (MPlayerPrefs::HasKey(key) && MPlayerPrefs::GetString(key) == product.transactionId) return;
  MPlayerPrefs::SetString(key, product.transactionId);
  FlurryMsg::OnBuyProduct(product.id);
  if (number == kRemoveAdverts) {
    GrantAdvertRemoval();
  } else {
    GrantCoins(number);
  }
}

}  // namespace

void Purchaser::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<Product> products;
  products.reserve(std::size(ComsumableProductList));
  for (const CatalogueEntry& entry : ComsumableProductList) products.push_back({entry.id, entry.id});
  Store().Initialize(products, *this);
}

void Purchaser::OnInitialized() {
  Log::Info("OnInitialized: PASS");
  initialized_ = true;
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason, const std::string& /*message*/) {
  // initialized_ stays false, so BuyProductID goes on refusing until a later OnInitialized.
  Log::Info("OnInitializeFailed InitializationFailureReason:{}", NameOf(reason));
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return Log::Info("Billing disabled!");
    case InitializationFailureReason::NoProductsAvailable: return Log::Info("No products available for purchase!");
    case InitializationFailureReason::AppNotKnown:
      return Log::Error("Is your App correctly uploaded on the relevant publisher console?");
  }
}

void Purchaser::BuyConsumable(int index) { BuyProductID(ComsumableProductList.at(index).id); }

void Purchaser::BuyProductID(const std::string& id) {
  if (!IsInitialized()) return Log::Info("BuyProductID FAIL. Not initialized.");
  const std::optional<Product> product = Store().FindProduct(id);
  if (!product || !product->availableToPurchase) {
    return Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  Log::Info("Purchasing product asychronously: '{}'", product->id);
  Store().InitiatePurchase(*product);
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const Product& product) {
  const int number = ProductNumberOf(product.id);
  if (number < 0) {
    Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{}'", product.id);
    // Pending would leave open a purchase that nothing here confirms later.
    return PurchaseProcessingResult::Complete;
  }
  Log::Info("ProcessPurchase: PASS. Product: '{}'", product.id);
  GrantOnce(product, number);
  if (Platform::Get().prefs().Commit()) return PurchaseProcessingResult::Complete;
  // The routine takes its own copy of the product, because it runs on after this call and the
  // reference have ended.
  StartRoutine(&Purchaser::ConfirmOnceSaved, product);
  return PurchaseProcessingResult::Pending;
}

// If the run ends first, the grant is lost with it and the store delivers the purchase again.
Routine Purchaser::ConfirmOnceSaved(Product product) {
  // Waits before the first try, since the commit in ProcessPurchase has just failed, then tries
  // again every two seconds until one succeeds.
  do {
    co_await RealSeconds(kSaveRetryTime);
  } while (!Platform::Get().prefs().Commit());
  Store().ConfirmPendingPurchase(product);
}

void Purchaser::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
            NameOf(reason));
}

}  // namespace vx
