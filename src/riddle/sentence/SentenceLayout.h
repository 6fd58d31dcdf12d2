// Flows word boxes into centred rows: the key pool, the answer row with its caret, or the solved sentence.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "riddle/sentence/SentenceItem.h"

namespace vx {

class SentenceLayout : public Component {
 public:
  float xMax = 0;       ///< the widest a row may be
  float dx = 0;         ///< the gap between boxes
  float dy = 0;         ///< from one row to the next
  float direction = 1;  ///< -1 where words run from right to left
  Template sentenceItem;
  Ref<Object> line;  ///< the caret; only the answer row has one
  Event<SentenceItem&> onItemClick;

  /// Made on demand and reused; the first `count` are in use.
  std::vector<Ref<SentenceItem>> items;
  int count = 0;

  // Worked out by InitGrid.
  std::vector<float> xsizeList;
  std::vector<int> rowList;        ///< the boxes in each row
  std::vector<float> fullXLength;  ///< the width of each row
  std::vector<Vec2> gridPositions;
  std::vector<Vec2> old_gridPos;

  /// One box for each word; that of an empty word is hidden and takes no room.
  void SetSentenceItems(const std::vector<std::string>& words);
  /// Shows the boxes in use with their faces.
  void InitKeyItems();
  /// Hides every box.
  void InitValueItem();
  void SetTypeKey() { SetType(SentenceItem::keyType); }
  void SetTypeValue() { SetType(SentenceItem::valueType); }
  /// Destroys every box.
  void HideAll();

  void InitGrid(bool updatePos);
  /// Shrinks and centres the rows so that they fit `room` around its parent's origin.
  void FitInto(Vec2 room);
  /// Works the places out again without moving the boxes...
  void UpdateGrid();
  /// ...and lets them glide there.
  void UpdatePosition_MoveTo();
  /// Puts the caret where the word of slot `targetIdx` will go.
  void UpdateLine(int targetIdx);

 private:
  void SetType(const std::string& type);
  void FillRows();
  void PlaceRows();
};

}  // namespace vx
