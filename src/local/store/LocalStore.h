// Stands in for the app store. The settings under "local.store" say how it behaves:
//   status       "Available", or why it fails to start: "PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"
//   ready_after  seconds until it has started,
//   paid_after   and from "Buy" until the game hears of the payment; a negative time means never
//   withdrawn    the ids of products that are not for sale
//   declines     whether every payment is declined
// A payment is noted in the data folder until the game has completed it, and is delivered again in a later run.
#pragma once

#include "engine/Ref.h"
#include "platform/StoreService.h"

namespace vx {

class Object;

class LocalStore : public StoreService {
 public:
  explicit LocalStore(std::string ledgerPath);

  void Initialize(const std::vector<Product>& products, StoreListener& listener) override;
  std::optional<Product> FindProduct(const std::string& id) const override;
  void InitiatePurchase(const Product& product) override;
  void ConfirmPendingPurchase(const Product& product) override;

 private:
  void Start();
  void Charge(Product product);
  void Deliver(const Product& product);
  void Fail(const Product& product, PurchaseFailureReason reason);
  bool SaveLedger() const;

  std::string ledgerPath_;
  std::vector<Product> unfinished_;  // paid for and not yet completed
  std::vector<Product> products_;
  StoreListener* listener_ = nullptr;
  Ref<Object> sheet_;
};

}  // namespace vx
