/*
 * Fetches the update notice and leaves its raw text in UpdatePanel::updatejson for the panel to
 * parse.
 */
#include "services/remote/update/GetUpdateJson.h"

#include "platform/Log.h"
#include "services/remote/ContentServer.h"
#include "services/remote/update/UpdatePanel.h"

namespace vx {
namespace {

constexpr float kTimeout = 1;

}  // namespace

Routine GetUpdateJson::GetJsonCo() {
  const std::string jsonadress = ContentServer::Address("vextora.json");
  ContentServer::Answer answer;
  co_await ContentServer::Fetch(jsonadress, kTimeout, &answer);
  // Stored without regard to success: the panel skips an empty text and rejects an unreadable one.
  UpdatePanel::updatejson = answer.body;
  Log::Info("{}", answer.success ? ContentServer::Loggable(answer.body) : "error");
}

}  // namespace vx
