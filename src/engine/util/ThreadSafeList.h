#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Kelvane {

/// One link of a `ThreadSafeList`. Owned by its list's node pool, never freed while the list lives.
template <typename T>
struct ThreadSafeListNode {
  ThreadSafeListNode* Previous = nullptr;
  ThreadSafeListNode* Next = nullptr;
  T Value{};
};

/// Free nodes, last in first out. The pool owns every node that it ever made.
template <typename T>
class ThreadSafeListNodePool {
 public:
  explicit ThreadSafeListNodePool(int size = 128) {
    for (int i = 0; i < size; ++i) pool.push_back(MakeNode());
  }

  /// A free node, or a new one when none is left.
  ThreadSafeListNode<T>* GetNode() {
    if (pool.empty()) return MakeNode();
    ThreadSafeListNode<T>* node = pool.back();
    pool.pop_back();
    return node;
  }

  /// Takes back a node that this pool made. Its links and value are left as they are.
  void ReleaseObject(ThreadSafeListNode<T>* node) { pool.push_back(node); }

  int GetFreeCount() const { return static_cast<int>(pool.size()); }

 private:
  ThreadSafeListNode<T>* MakeNode() {
    return made.emplace_back(std::make_unique<ThreadSafeListNode<T>>()).get();
  }

  std::vector<ThreadSafeListNode<T>*> pool;
  std::vector<std::unique_ptr<ThreadSafeListNode<T>>> made;
};

template <typename T>
class ThreadSafeList;

/// Walks a list's values from the front: `MoveNext()` first, then `Current()`.
/// Does not lock: nobody may change the list during the walk.
template <typename T>
class ThreadSafeListEnumerator {
 public:
  explicit ThreadSafeListEnumerator(const ThreadSafeList<T>& list) : list(&list) {}

  /// Steps to the next value; false once past the last one.
  bool MoveNext() {
    current = started ? (current ? current->Next : nullptr) : list->GetFirst();
    started = true;
    return current != nullptr;
  }

  /// Throws std::out_of_range before the first or after the last value.
  const T& Current() const {
    if (!current) throw std::out_of_range("ThreadSafeListEnumerator: no current value");
    return current->Value;
  }

  /// Starts the walk over.
  void Reset() {
    current = nullptr;
    started = false;
  }

 private:
  const ThreadSafeList<T>* list;
  const ThreadSafeListNode<T>* current = nullptr;
  bool started = false;
};

/// A doubly linked list whose changes and `Contains` hold a lock, and which recycles its nodes.
/// The other readers do not lock: no thread may change the list while they, or the nodes that they
/// return, are in use. Values are matched with `==`, which for pointers is identity.
template <typename T>
class ThreadSafeList {
 public:
  using Node = ThreadSafeListNode<T>;

  /// Walks the values for a range `for`.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    Iterator() = default;
    explicit Iterator(const Node* node) : node(node) {}
    const T& operator*() const { return node->Value; }
    const T* operator->() const { return &node->Value; }
    Iterator& operator++() {
      node = node->Next;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      node = node->Next;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const Node* node = nullptr;
  };

  /// Starts with `capacity` spare nodes.
  explicit ThreadSafeList(int capacity = 128) : nodePool(capacity) {}
  ThreadSafeList(const ThreadSafeList&) = delete;
  ThreadSafeList& operator=(const ThreadSafeList&) = delete;

  void AddFirst(T value) {
    const std::lock_guard lock(lockObject);
    LinkBefore(first, std::move(value));
  }

  void AddLast(T value) {
    const std::lock_guard lock(lockObject);
    LinkBefore(nullptr, std::move(value));
  }

  /// Removes the first node that holds `value`, if any.
  void Remove(const T& value) {
    const std::lock_guard lock(lockObject);
    Unlink(FindNode(value));
  }

  void RemoveFirst() {
    const std::lock_guard lock(lockObject);
    Unlink(first);
  }

  void RemoveLast() {
    const std::lock_guard lock(lockObject);
    Unlink(last);
  }

  void Clear() {
    const std::lock_guard lock(lockObject);
    while (first) Unlink(first);
  }

  bool Contains(const T& value) const {
    const std::lock_guard lock(lockObject);
    return FindNode(value) != nullptr;
  }

  /// The first node from the front that holds `value`, or null.
  const Node* FindByValue(const T& value) const { return FindNode(value); }
  const Node* GetFirst() const { return first; }
  const Node* GetLast() const { return last; }
  int GetCurrentCount() const { return currentCount; }

  ThreadSafeListEnumerator<T> GetEnumerator() const { return ThreadSafeListEnumerator<T>(*this); }
  Iterator begin() const { return Iterator(first); }
  Iterator end() const { return Iterator(); }

 protected:
  /// Links a new node holding `value` in front of `before`, or at the back for null.
  /// Needs the lock.
  void LinkBefore(Node* before, T value) {
    Node* node = nodePool.GetNode();
    node->Value = std::move(value);
    node->Next = before;
    node->Previous = before ? before->Previous : last;
    (node->Previous ? node->Previous->Next : first) = node;
    (before ? before->Previous : last) = node;
    ++currentCount;
  }

  /// The first node from the front whose value does not satisfy `goesBefore`, or null.
  template <typename Predicate>
  Node* FindFirstNot(Predicate goesBefore) const {
    Node* node = first;
    while (node && goesBefore(node->Value)) node = node->Next;
    return node;
  }

  mutable std::mutex lockObject;

 private:
  Node* FindNode(const T& value) const {
    return FindFirstNot([&](const T& held) { return !(held == value); });
  }

  void Unlink(Node* node) {
    if (!node) return;
    (node->Previous ? node->Previous->Next : first) = node->Next;
    (node->Next ? node->Next->Previous : last) = node->Previous;
    node->Previous = node->Next = nullptr;
    node->Value = T();  // A spare node must not keep an object alive.
    nodePool.ReleaseObject(node);
    --currentCount;
  }

  Node* first = nullptr;
  Node* last = nullptr;
  int currentCount = 0;
  ThreadSafeListNodePool<T> nodePool;
};

/// A `ThreadSafeList` that `AddSorted` keeps in descending order.
template <typename T, typename Less = std::less<T>>
class OrderedThreadSafeListBak : public ThreadSafeList<T> {
 public:
  using ThreadSafeList<T>::ThreadSafeList;

  /// A value goes in front of those equal to it.
  void AddSorted(T value) {
    const std::lock_guard lock(this->lockObject);
    const Less less{};
    auto* before = this->FindFirstNot([&](const T& element) { return less(value, element); });
    this->LinkBefore(before, std::move(value));
  }
};

}  // namespace Kelvane
