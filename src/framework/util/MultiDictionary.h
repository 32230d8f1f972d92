// A map from a key to a list of values.
#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <vector>

namespace vellmoor {

/// Lists keep their order of insertion and may hold duplicates. A missing key reads as an empty list.
template <class TKey, class TValue>
class MultiDictionary {
 public:
  using List = std::vector<TValue>;

  const List& Item(const TKey& key) const {
    static const List none;
    const auto entry = MultiDic.find(key);
    return entry == MultiDic.end() ? none : entry->second;
  }
  void SetItem(const TKey& key, List values) { MultiDic[key] = std::move(values); }
  /// The key's list for changing in place; an absent key is added.
  List& operator[](const TKey& key) { return MultiDic[key]; }

  auto Keys() const { return std::views::keys(MultiDic); }
  auto Values() const { return std::views::values(MultiDic); }
  int Count() const { return static_cast<int>(MultiDic.size()); }
  int GetValuesCount(const TKey& key) const { return static_cast<int>(Item(key).size()); }

  void EntryDictionary(const TKey& key) { MultiDic.try_emplace(key); }
  void Add(const TKey& key, TValue value) { MultiDic[key].push_back(std::move(value)); }
  template <class Range = List>
  void AddRange(const TKey& key, const Range& values) {
    List& list = MultiDic[key];
    for (const auto& value : values) list.push_back(value);
  }

  /// Removes the first equal value. The key stays, even when its list becomes empty.
  bool Remove(const TKey& key, const TValue& value) {
    if (!Contains(key, value)) return false;
    List& list = MultiDic[key];
    list.erase(std::find(list.begin(), list.end(), value));
    return true;
  }
  bool RemoveKey(const TKey& key) { return MultiDic.erase(key) > 0; }
  void Clear() { MultiDic.clear(); }

  bool Contains(const TKey& key, const TValue& value) const {
    const List& list = Item(key);
    return std::find(list.begin(), list.end(), value) != list.end();
  }
  bool ContainsKey(const TKey& key) const { return MultiDic.contains(key); }

  auto begin() const { return MultiDic.begin(); }
  auto end() const { return MultiDic.end(); }

 private:
  std::map<TKey, List> MultiDic;
};

}  // namespace vellmoor
