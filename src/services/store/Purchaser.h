// The game's one link to the store: registers the products, starts purchases and grants what was bought.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/StoreService.h"

namespace vx {

class Purchaser : public Component, public StoreListener {
 public:
  static inline Ref<Purchaser> _instance;

  void InitializePurchasing();
  bool IsInitialized() const { return initialized_; }

  /// `index` is a product number of the catalogue.
  void BuyConsumable(int index);
  void BuyNonConsumable() { BuyProductID(kProductIDNonConsumable); }
  void BuySubscription() { BuyProductID(kProductIDSubscription); }
  void BuyProductID(const std::string& id);

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
  void OnInitializeFailed(InitializationFailureReason reason) { OnInitializeFailed(reason, ""); }
  /// The purchase stays pending until its grant is on disk.
  PurchaseProcessingResult ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

 private:
  // Nothing of these kinds is on sale.
  static constexpr const char* kProductIDNonConsumable = "";
  static constexpr const char* kProductIDSubscription = "";

  void OnCreated() override { BecomeRunLong(_instance); }
  void OnStarted() override { InitializePurchasing(); }
  Routine ConfirmOnceSaved(Product product);

  bool initialized_ = false;
};

}  // namespace vx
