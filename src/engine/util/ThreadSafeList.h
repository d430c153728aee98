#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <mutex>
#include <utility>

namespace Kelvane {

/// A linked list whose changes and `Contains` hold a lock, and which recycles its nodes.
/// The other readers do not lock: no thread may change the list while they, or the nodes that they
/// return, are in use. Values are matched with `==`, which for pointers is identity.
template <typename T>
class ThreadSafeList {
 public:
  /// A position in the list; `end()` stands for none.
  using Node = typename std::list<T>::const_iterator;

  /// Starts with `capacity` spare nodes.
  explicit ThreadSafeList(int capacity = 128) : nodePool(std::max(capacity, 0)) {}

  void AddFirst(T value) {
    const std::lock_guard lock(mutex);
    Link(begin(), std::move(value));
  }

  void AddLast(T value) {
    const std::lock_guard lock(mutex);
    Link(end(), std::move(value));
  }

  /// Removes the first node that holds `value`, if any.
  void Remove(const T& value) {
    const std::lock_guard lock(mutex);
    Unlink(FindByValue(value));
  }

  void RemoveFirst() {
    const std::lock_guard lock(mutex);
    Unlink(GetFirst());
  }

  void RemoveLast() {
    const std::lock_guard lock(mutex);
    Unlink(GetLast());
  }

  void Clear() {
    const std::lock_guard lock(mutex);
    while (!nodes.empty()) Unlink(begin());
  }

  bool Contains(const T& value) const {
    const std::lock_guard lock(mutex);
    return FindByValue(value) != end();
  }

  Node FindByValue(const T& value) const { return std::ranges::find(nodes, value); }
  Node GetFirst() const { return begin(); }
  Node GetLast() const { return nodes.empty() ? end() : std::prev(end()); }
  int GetCurrentCount() const { return static_cast<int>(nodes.size()); }

  Node begin() const { return nodes.begin(); }
  Node end() const { return nodes.end(); }

 protected:
  /// Needs the lock.
  void Link(Node before, T value) {
    if (nodePool.empty()) nodePool.emplace_front();
    nodePool.front() = std::move(value);
    nodes.splice(before, nodePool, nodePool.begin());
  }

  mutable std::mutex mutex;

 private:
  void Unlink(Node node) {
    if (node == end()) return;
    nodePool.splice(nodePool.begin(), nodes, node);
    nodePool.front() = T();  // A spare node must not keep an object alive.
  }

  std::list<T> nodes;
  std::list<T> nodePool;
};

/// A `ThreadSafeList` that `AddSorted` keeps in descending order.
template <typename T, typename Less = std::less<T>>
class OrderedThreadSafeListBak : public ThreadSafeList<T> {
 public:
  using ThreadSafeList<T>::ThreadSafeList;

  /// A value goes in front of those equal to it.
  void AddSorted(T value) {
    const std::lock_guard lock(this->mutex);
    const auto before = std::find_if(this->begin(), this->end(),
                                     [&](const T& element) { return !Less{}(value, element); });
    this->Link(before, std::move(value));
  }
};

}  // namespace Kelvane
