// The app store's service for in-app purchases.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vx {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class PurchaseProcessingResult { Complete, Pending };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  UserCancelled,
  PaymentDeclined,
  ProductUnavailable,
  ExistingPurchasePending,
  Unknown
};

struct Product {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = false;  ///< filled in by the store
  std::string transactionId;         ///< of a delivered purchase; the same when it is delivered again
};

/// Hears the store's answers. They come on the game thread, since the store needs the result of `ProcessPurchase`,
/// and never from inside the call that asked.
class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// For the game thread only.
class StoreService {
 public:
  virtual ~StoreService() = default;

  /// Registers the products. The listener must last as long as frames run.
  virtual void Initialize(const std::vector<Product>& products, StoreListener& listener) = 0;
  virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
  /// The listener later hears `ProcessPurchase` or `OnPurchaseFailed`.
  virtual void InitiatePurchase(const Product& product) = 0;
  /// Completes a purchase that the listener left pending. Until then the store delivers it again in every run.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

constexpr const char* NameOf(InitializationFailureReason reason) {
  constexpr const char* kNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
  return kNames[static_cast<int>(reason)];
}

constexpr const char* NameOf(PurchaseFailureReason reason) {
  constexpr const char* kNames[] = {"UserCancelled", "PaymentDeclined", "ProductUnavailable", "ExistingPurchasePending",
                                    "Unknown"};
  return kNames[static_cast<int>(reason)];
}

}  // namespace vx
