/*
 * Builds the sign-in panel on which the player picks from six face cards, under an invitation
 * first and claim buttons later. The builders create the parts and hand them to NewDailypanel and
 * to the DailyCard on each holder, which drive them from then on. Cards pop in one after another,
 * and their coin showers live in a separate group above the table.
 */
#include "scenes/engagement/SignInCards.h"

#include "engagement/signin/NewDailypanel.h"
#include "engine/Resources.h"
#include "scenes/engagement/GiftEffects.h"
#include "shell/widgets/BackKey.h"

namespace vx {
namespace {

constexpr int kCards = 6;
constexpr int kColumns = 3;
constexpr float kDealAfter = 0.2f;
constexpr float kDealStep = 0.07f;

DailyCard& BuildCard(Object& body, Object& showers, int index) {
  // The remainder gives the column and the whole division the row. Card 4 has column 1 and row 1,
  // so it stands at 0, -14, below card 1 at 0, 370.
  const Vec2 place{(index % kColumns - 1) * 296, 370 - index / kColumns * 384};
  const ui::Node holder = ui::Group(body, "DailyCard").Size(270, 360).At(place.x, place.y).With<Button>();
  // Card 0 starts at 0.2 seconds and card 5 at 0.55, so with a pop of 0.3 the last is in place at
  // 0.85. PopIn returns the holder it was given, so the component lands there.
  auto& card = PopIn(holder, kDealAfter + kDealStep * static_cast<float>(index)).Add<DailyCard>();
  card.cardSprites = Resources::Get().LoadFrames("signin/card");
  const ui::Node picture = ui::Picture(holder, card.cardSprites.front());
  card.card = picture;

  const ui::Node coins = ui::Group(picture, "Reward");
  card.rewardObj = coins;
  ui::Picture(coins, "prize/coins").Size(200, 200).At(0, 44);
  card.rewardText = ui::Heading(coins, "", 84, {200, 100}, LipOf(Tint::Orange)).At(0, -94);

  const ui::Node badge = ui::Picture(picture, ui::Art("slab", Tint::Green)).Named("AdMark").Size(124, 96).At(0, -118);
  ui::Icon(badge, "video", 66).At(0, ui::FaceOf(badge));
  card.adMark = badge;
  // The shower hangs outside the card, so neighbours do not cover it and the card's scale does not
  // touch it. It has to repeat the card's place, which works as long as both groups share an
  // origin.
  card.burst = CoinShower(showers, 12, 800).At(place.x, place.y + 40);
  return card;
}

ui::Node BuildInvitation(Object& body) {
  const ui::Node invitation = ui::Group(body, "Invitation").At(0, -420);
  ui::Picture(invitation, "mascot/cheer").At(-290, 10);
  ui::Label(invitation, Text("SignInPickCard"), 68, {560, 100}).At(140, 70);
  ui::Label(invitation, Text("SignInFirstCardFree"), 44, {560, 150}).Wrapped().At(140, -56);
  return invitation;
}

// These controls take the same strip as the invitation and would overlap it, so the panel must
// show one or the other.
void BuildClaims(Object& body, NewDailypanel& panel) {
  const ui::Node claims = ui::Group(body, "Buttons");
  panel.buttons = claims;
  const ui::Node sum = ui::Picture(claims, "ui/inset").Size(360, 124).At(0, -296);
  ui::Coin(sum, 104).At(-96, 0);
  panel.totalText = ui::Label(sum, "", 84, {200, 104}).At(56, 0);
  ui::Button(claims, "OnClickClaim", Text("Claim"), Tint::Orange, {410, 164})
      .At(-220, -478)
      .OnTap(panel, &NewDailypanel::OnClickClaim);
  ui::Button(claims, "OnClickAdClaim", "video", "× 2", Tint::Green, {410, 164})
      .At(220, -478)
      .OnTap(panel, &NewDailypanel::OnClickAdClaim);
}

}  // namespace

void BuildSignInCards(const ui::ShellParts& shell, const Theme& theme) {
  // It opens as a level starts, so a popup of that level has to wait under it. The back key cannot skip the gift.
  const ui::Node veil = ui::Veil(shell.cover, "NewDailypanel", kBlack.WithAlpha(0.75f)).With<BackKey>();
  auto& panel = veil.Add<NewDailypanel>();
  // Only the body pops in; the veil around it keeps its size and covers the screen from the start.
  const ui::Node body = PopIn(ui::Popup(veil, theme, Text("SignInTitle"), {990, 1280}).At(0, 10));
  panel.invitation = BuildInvitation(body);
  BuildClaims(body, panel);
  const ui::Node table = ui::Group(body, "Cards");
  const ui::Node showers = Twinkle(body, {900, 1000});
  for (int i = 0; i < kCards; ++i) panel.cards.emplace_back(BuildCard(table, showers, i));
}

}  // namespace vx
