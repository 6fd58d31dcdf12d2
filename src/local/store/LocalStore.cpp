/*
 * Plays the app store's side of a purchase, with outcomes and waits taken from the settings.
 * InitiatePurchase opens a sheet, whose answer leads to Charge or Fail; Charge writes the payment
 * to the ledger and later Deliver hands it to the listener. An entry stays in `unfinished_` and in
 * the file until the purchase is confirmed. Initialize must come first, because it sets the
 * listener that all answers go to.
 */
#include "local/store/LocalStore.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/Stage.h"
#include "local/store/PurchaseSheet.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Strings.h"
#include "platform/TaskThread.h"
#include "services/store/Catalogue.h"

namespace vx {
namespace {

const Settings& Config() { return Platform::Get().settings(); }

bool Holds(const std::vector<std::string>& ids, const std::string& id) { return std::ranges::count(ids, id) > 0; }

/// Not drawn from the game's own chance, which a seed would repeat in the next run.
std::string NewTransactionId() { return std::to_string(std::chrono::system_clock::now().time_since_epoch().count()); }

/// Runs `answer` on the game thread after the time that the setting gives.
void AnswerAfter(const char* setting, std::function<void()> answer) {
  // A negative time drops the answer altogether. Otherwise the wait runs on the service thread,
  // and only the answer itself is posted to the game.
  const double seconds = Config().GetNumber(setting);
  if (seconds < 0) return;
  Platform::Get().serviceThread().PostAfter(seconds,
                                            [answer = std::move(answer)] { Platform::Get().PostToGame(answer); });
}

}  // namespace

// A line of the ledger is a product's id, a blank and the transaction's id.
LocalStore::LocalStore(std::string ledgerPath) : ledgerPath_(std::move(ledgerPath)) {
  // A ledger that can't be read counts as empty, and blank lines are skipped. The line "a 17"
  // gives product a with transaction 17.
  for (const std::string& line : strings::Split(files::Read(ledgerPath_).value_or(""), '\n')) {
    const std::vector<std::string> ids = strings::Split(line, ' ');
    if (!line.empty()) unfinished_.push_back({.id = ids[0], .storeSpecificId = ids[0], .transactionId = ids.back()});
  }
}

void LocalStore::Initialize(const std::vector<Product>& products, StoreListener& listener) {
  // Only the address is kept, so the listener must outlive the store's use of it.
  listener_ = &listener;
  products_ = products;
  const std::vector<std::string> withdrawn = Config().GetStrings("local.store.withdrawn");
  for (Product& product : products_) product.availableToPurchase = !Holds(withdrawn, product.id);
  AnswerAfter("local.store.ready_after", [this] { Start(); });
}

void LocalStore::Start() {
  using enum InitializationFailureReason;
  // Any status that names none of these three reasons lets the store start, not just "Available".
  for (const auto reason : {PurchasingUnavailable, NoProductsAvailable, AppNotKnown}) {
    if (Config().GetString("local.store.status") != NameOf(reason)) continue;
    return listener_->OnInitializeFailed(reason, "as its settings ask");
  }
  listener_->OnInitialized();
  // Walks a copy, because Deliver may erase the entry from `unfinished_` during the loop.
  for (const Product& product : std::vector(unfinished_)) Deliver(product);
}

std::optional<Product> LocalStore::FindProduct(const std::string& id) const {
  const auto found = std::ranges::find(products_, id, &Product::id);
  return found == products_.end() ? std::nullopt : std::optional(*found);
}

void LocalStore::InitiatePurchase(const Product& product) {
  // One sheet at a time, and a product whose payment is unfinished can't be bought again. So the
  // ledger gains no second entry for an id.
  if (sheet_ || std::ranges::count(unfinished_, product.id, &Product::id) > 0) {
    return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
  }
  // The product is captured by value, since the answer comes after this call has returned.
  sheet_ = Stage::Get().root().Spawn(PurchaseSheet::For(ProductNumberOf(product.id), [this, product](bool bought) {
    bought ? Charge(product) : Fail(product, PurchaseFailureReason::UserCancelled);
  }));
}

void LocalStore::Charge(Product product) {
  if (Config().GetBool("local.store.declines")) return Fail(product, PurchaseFailureReason::PaymentDeclined);
  product.transactionId = NewTransactionId();
  unfinished_.push_back(product);
  // The payment must be on disk before it is delivered, or it would be lost if the run ended in
  // between. If saving fails, the entry just added is taken back and the purchase fails.
  if (!SaveLedger()) {
    unfinished_.pop_back();
    return Fail(product, PurchaseFailureReason::Unknown);
  }
  // If the wait is set to never, the entry remains in the ledger and is delivered after the next
  // start.
  AnswerAfter("local.store.paid_after", [this, product] { Deliver(product); });
}

void LocalStore::Deliver(const Product& product) {
  // Any result other than Complete leaves the entry waiting for the game to call
  // ConfirmPendingPurchase.
  if (listener_->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
  std::erase_if(unfinished_, [&](const Product& each) { return each.id == product.id; });
  SaveLedger();
}

void LocalStore::Fail(const Product& product, PurchaseFailureReason reason) {
  // Posted with its own copy of the product, as the caller's may be gone by then.
  Platform::Get().PostToGame([this, product, reason] { listener_->OnPurchaseFailed(product, reason); });
}

// Rewrites the whole file each time, and removes it when nothing is unfinished. Ids must hold no
// blank or line break, which the constructor splits at.
bool LocalStore::SaveLedger() const {
  std::string lines;
  for (const Product& product : unfinished_) lines += product.id + ' ' + product.transactionId + '\n';
  return lines.empty() ? files::Remove(ledgerPath_) : files::Write(ledgerPath_, lines);
}

}  // namespace vx
