#include "endure/Journal.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

namespace vx {
namespace {

constexpr std::size_t kCapacity = std::size_t{64} << 20;
constexpr std::size_t kLongestEntry = 400;

/// Only one process writes at a time, so it is enough to keep its threads apart.
std::mutex writing;

}  // namespace

/// Each entry is its kind, its text and a zero byte.
struct Journal::Shared {
  std::atomic<std::size_t> size;
  char bytes[kCapacity];
};

Journal::Journal() {
  void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  shared_ = static_cast<Shared*>(memory);
}

Journal::~Journal() { munmap(shared_, sizeof(Shared)); }

void Journal::Write(Entry kind, std::string_view text) {
  std::string entry = static_cast<char>(kind) + std::string(text.substr(0, kLongestEntry));
  std::ranges::replace(entry, '\0', '?');
  const std::lock_guard lock(writing);
  if (shared_->size + entry.size() >= kCapacity) return;
  std::copy_n(entry.c_str(), entry.size() + 1, shared_->bytes + shared_->size);
  shared_->size += entry.size() + 1;
}

std::vector<std::string> Journal::Read(Entry kind) const {
  std::vector<std::string> texts;
  for (std::size_t at = 0; at < shared_->size;) {
    const std::string_view entry = shared_->bytes + at;
    if (entry.front() == static_cast<char>(kind)) texts.emplace_back(entry.substr(1));
    at += entry.size() + 1;
  }
  return texts;
}

}  // namespace vx
