// The lists of the debug overlay. Their entries are `DebugMethodButton`s.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/lists/ScrollController.h"

namespace vellmoor {

class DebugMethodButton;
struct EncountRow;

/// A list that is built afresh each time its page is shown. An entry's number is its index unless `Fill` changes it.
class DebugScroll : public ScrollController {
 public:
  void OnEnable() override { CreateList(-1); }
  void OnFirstFrame() override;
  void OnDisable() override { RemoveList(); }

 protected:
  virtual int CountEntries() = 0;
  virtual void Fill(int index, DebugMethodButton& button) = 0;

 private:
  void SetNodeCreateLength(int id) final;
  void SetNodeUnique(int index, Node& entry) final;
};

/// Event flags from 1 up.
class DebugScrollFlag : public DebugScroll {
  int CountEntries() override;
  void Fill(int index, DebugMethodButton& button) override;
};

class DebugScrollMap : public DebugScroll {
  int CountEntries() override;
  void Fill(int index, DebugMethodButton& button) override;
};

/// Every enemy group of the present map.
class DebugScrollEncount : public DebugScroll {
 public:
  /// Null when the field has no such row.
  const EncountRow* RowOf(int index) const;

  /// Of each entry: the zone key, and the row's position under that key.
  std::vector<int> KeyList, TableList;

 private:
  int CountEntries() override;
  void Fill(int index, DebugMethodButton& button) override;
};

class DebugScrollEffect : public DebugScroll {
  int CountEntries() override;
  void Fill(int index, DebugMethodButton& button) override;
};

class DebugScrollFont : public DebugScroll {
 public:
  static constexpr const char* FONT_PATH = "Fonts";

 private:
  int CountEntries() override;
  void Fill(int index, DebugMethodButton& button) override;

  /// Names within `FONT_PATH`, found on first use.
  std::optional<std::vector<std::string>> FontList;
};

/// A slot is lit when it holds a whole game.
class DebugScrollSave : public DebugScroll {
 protected:
  int CountEntries() override;
  void Fill(int index, DebugMethodButton& button) override;
};

/// The same slots, of which only the lit ones can be pressed.
class DebugScrollLoad : public DebugScrollSave {
  void Fill(int index, DebugMethodButton& button) override;
};

class DebugScrollItem : public DebugScroll {
 public:
  /// The item's name and the count held.
  void SetButtonText(int index, Node& entry) const;
  void RefreshCounts() const;

 private:
  int CountEntries() override;
  void Fill(int index, DebugMethodButton& button) override;
};

/// The events of "ev_debug".
class DebugScrollEvent : public DebugScroll {
 public:
  std::vector<std::string> EventNameList;

 private:
  int CountEntries() override;
  void Fill(int index, DebugMethodButton& button) override;
};

/// The moor has no weather to choose.
class DebugScrollWeather : public DebugScroll {
  int CountEntries() override { return 0; }
  void Fill(int /*index*/, DebugMethodButton& /*button*/) override {}
};

}  // namespace vellmoor
