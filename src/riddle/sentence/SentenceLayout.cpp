/*
 * Breaks word boxes into rows and gives each box a place. SetSentenceItems supplies the widths,
 * FillRows groups them, and PlaceRows turns the groups into positions; InitGrid runs the last two
 * in that order. FitInto, UpdatePosition_MoveTo and UpdateLine read those results, so the grid
 * must be current before they are called.
 */
#include "riddle/sentence/SentenceLayout.h"

#include <algorithm>

namespace vx {
namespace {

constexpr float kGlideTime = 0.25f;
/// Up to this many rows are centred; further ones hang below them.
constexpr int kCentredRows = 3;

}  // namespace

void SentenceLayout::SetSentenceItems(const std::vector<std::string>& words) {
  count = static_cast<int>(words.size());
  while (items.size() < words.size()) items.emplace_back(object().Spawn<SentenceItem>(sentenceItem));
  for (int i = 0; i < std::ssize(items); ++i) {
    if (i < count) {
      items[i]->SetValue(words[i]);
      items[i]->value_index = i;
    }
    // Boxes beyond the new count are kept but hidden, ready for a longer sentence.
    items[i]->object().SetActive(i < count && !words[i].empty());
  }
}

void SentenceLayout::InitKeyItems() {
  for (int i = 0; i < std::ssize(items); ++i) {
    items[i]->object().SetActive(i < count);
    if (i < count) items[i]->colorImg->object().SetActive(true);
  }
}

void SentenceLayout::InitValueItem() {
  for (const auto& item : items) item->object().SetActive(false);
}

void SentenceLayout::SetType(const std::string& type) {
  for (const auto& item : items) {
    item->type = type;
    item->backImg->object().SetActive(type == SentenceItem::keyType);
  }
}

void SentenceLayout::HideAll() {
  for (const auto& item : items) item->object().Destroy();
  items.clear();
  count = 0;
}

void SentenceLayout::InitGrid(bool updatePos) {
  FillRows();
  PlaceRows();
  if (!updatePos) return;
  for (int i = 0; i < count; ++i) items[i]->object().position = gridPositions[i];
}

void SentenceLayout::FillRows() {
  xsizeList.clear();
  rowList.clear();
  fullXLength.clear();
  for (int i = 0; i < count; ++i) {
    const float width = xsizeList.emplace_back(items[i]->sizeX);
    // The gap counts only between boxes. With xMax 500 and dx 10, widths 200 and 200 make 410, and
    // a further 100 would make 520, so it starts a new row. A word wider than xMax still gets a
    // row of its own.
    if (!rowList.empty() && fullXLength.back() + dx + width <= xMax) {
      ++rowList.back();
      fullXLength.back() += dx + width;
    } else {
      rowList.push_back(1);
      fullXLength.push_back(width);
    }
  }
}

void SentenceLayout::PlaceRows() {
  gridPositions.clear();
  const int rows = static_cast<int>(rowList.size());
  // With dy 100, two rows lie at 50 and -50; five start at 100 like three do, and end at -300.
  float y = static_cast<float>(std::min(rows, kCentredRows) - 1) * dy / 2;
  for (int row = 0; row < rows; ++row, y -= dy) {
    float start = -fullXLength[row] / 2;
    for (int box = 0; box < rowList[row]; ++box) {
      // The number of places made so far is also the index of the next box.
      const float width = xsizeList[gridPositions.size()];
      gridPositions.emplace_back(direction * (start + width / 2), y);
      if (width > 0) start += width + dx;
    }
  }
}

void SentenceLayout::FitInto(Vec2 room) {
  // An empty layout has no longest row and no first position.
  if (count == 0) return;
  const float height = static_cast<float>(rowList.size()) * dy;
  // The limit of 1 means that rows are shrunk but never enlarged.
  const float scale = std::min({1.0f, room.x / std::ranges::max(fullXLength), room.y / height});
  object().SetScale(scale);
  object().position.y = -(gridPositions.front().y + gridPositions.back().y) / 2 * scale;
}

void SentenceLayout::UpdateGrid() {
  // Keeps the former places, since InitGrid overwrites them.
  old_gridPos = gridPositions;
  InitGrid(false);
}

void SentenceLayout::UpdatePosition_MoveTo() {
  for (int i = 0; i < count; ++i) MoveTo(items[i], gridPositions[i], kGlideTime);
}

void SentenceLayout::UpdateLine(int targetIdx) {
  if (!line) return;
  const auto isFilled = [](float width) { return width > 0; };
  // The caret shows only while some slot is empty; a layout without slots hides it too.
  line->SetActive(!std::ranges::all_of(xsizeList, isFilled));
  if (!line->IsActive()) return;

  const auto beside = [this](std::ptrdiff_t box, float side) {
    // Half the box plus half the gap puts the caret in the middle of the gap, mirrored when
    // direction is -1.
    return gridPositions[box] + Vec2{direction * side * (xsizeList[box] + dx) / 2, 0};
  };
  const auto firstWord = std::ranges::find_if(xsizeList, isFilled);
  if (targetIdx > 0) {
    line->position = beside(targetIdx - 1, 1);
  } else {
    // For the first slot the caret stands before the first word present, or at the origin when
    // there is none.
    line->position = firstWord == xsizeList.end() ? Vec2{} : beside(firstWord - xsizeList.begin(), -1);
  }
}

}  // namespace vx
