/*
 * Enciphers text with AES-128 in CBC mode and stores it as Base64 followed by a fixed tail.
 * Encrypt runs Aes, Scramble and ToBase64 and appends the tail; Decrypt undoes these steps in
 * reverse order. Both directions share one constant key and vector, so a change to the key, a step
 * or the tail's length leaves existing files unreadable until they are enciphered again.
 */
#include "core/levels/TextJiami.h"

#include <openssl/evp.h>

#include <array>

#include "engine/Owned.h"
#include "platform/Strings.h"

namespace vx {
namespace {

// The u prefix makes the joined literal UTF-16. Eight units of two bytes fill the 16 bytes that an
// AES-128 key and a CBC vector each need.
constexpr std::u16string_view kTextKey = u"" VEXTORA_CONTENT_KEY;
static_assert(kTextKey.size() == 8, "VEXTORA_CONTENT_KEY must have 8 characters");
constexpr std::size_t kBlockSize = 16;
/// Follows the Base64 text. Only its length matters.
constexpr std::string_view kTail = "Qm9va2VuZ";

/// The text key in UTF-16, little-endian: both the AES key and the initialisation vector.
constexpr auto kKey = [] {
  std::array<unsigned char, kBlockSize> bytes{};
  // Even positions take the low byte, odd ones the high byte: the letter A, 0x41, becomes 41 00.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(kTextKey[i / 2] >> (i % 2 * 8));
  return bytes;
}();

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* In(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int SizeOf(std::string_view text) { return static_cast<int>(text.size()); }

std::optional<std::string> Aes(std::string_view input, Direction direction) {
  const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  // Enciphering pads by 1 to 16 bytes, so 16 bytes become 32. The final call adds the last block
  // and, when deciphering, fails on wrong padding.
  std::string output(input.size() + kBlockSize, '\0');
  int size = 0;
  int rest = 0;
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, kKey.data(), kKey.data(), direction) ||
      !EVP_CipherUpdate(context.get(), Out(output), &size, In(input), SizeOf(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + size, &rest)) {
    return std::nullopt;
  }
  output.resize(size + rest);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for each three bytes begun, and one for the NUL that EVP_EncodeBlock writes
  // but does not count: 16 bytes need 25, cut to 24.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
  return text;
}

/// Empty when the text is not Base64.
std::string FromBase64(std::string_view text) {
  const Owned<EVP_ENCODE_CTX, EVP_ENCODE_CTX_free> context(EVP_ENCODE_CTX_new());
  EVP_DecodeInit(context.get());
  std::string bytes(text.size(), '\0');
  int size = 0;
  int rest = 0;
  if (EVP_DecodeUpdate(context.get(), Out(bytes), &size, In(text), SizeOf(text)) < 0 ||
      EVP_DecodeFinal(context.get(), Out(bytes) + size, &rest) < 0) {
    return "";
  }
  bytes.resize(size + rest);
  return bytes;
}

// Drops as many UTF-8 characters, not bytes, as the tail is long. Continuation bytes go without
// being counted, so a three-byte character takes three passes but counts once. A shorter text ends
// up empty.
std::string_view WithoutTail(std::string_view stored) {
  for (std::size_t left = kTail.size(); left > 0 && !stored.empty(); stored.remove_suffix(1)) {
    const bool beginsCharacter = (stored.back() & 0xC0) != 0x80;
    if (beginsCharacter) --left;
  }
  return stored;
}

/// Undoes itself.
void Scramble(std::string& bytes) { std::swap(bytes.front(), bytes[bytes.size() - 2]); }

}  // namespace

std::string TextJiami::Encrypt(std::string_view plain) {
  std::string bytes = Aes(plain, kEncipher).value();
  Scramble(bytes);
  return ToBase64(bytes).append(kTail);
}

std::optional<std::string> TextJiami::Decrypt(std::string_view stored) {
  std::string bytes = FromBase64(WithoutTail(stored));
  // Also catches text that was not Base64, and gives Scramble the two bytes it needs at least.
  if (bytes.size() < kBlockSize) return std::nullopt;
  Scramble(bytes);
  std::optional<std::string> plain = Aes(bytes, kDecipher);
  // Wrong bytes can end in valid padding by chance, so the text must be UTF-8 as well.
  return plain && strings::IsValidUtf8(*plain) ? plain : std::nullopt;
}

}  // namespace vx
