#pragma once
// Lists lent out and taken back, for code that needs a scratch list every frame and may be
// entered again while it holds one (a trigger callback that sets off another delivery, a
// layout that lays out a nested tree). A lent list is empty; its storage returns to the pool
// with it, so once the lists have grown to what a frame needs, nothing is allocated.
//
//     bw::SpareLists<bw::Ref<bw::Component>> _lists;
//     ...
//     auto components = _lists.Lend();
//     components->push_back(...);
//     for (auto& c : *components) ...   // back to the pool when `components` goes

#include <utility>
#include <vector>

namespace bw {

template <class T>
class SpareLists {
  public:
    class Lent {
      public:
        Lent(Lent&& other) noexcept : _pool(other._pool), _list(std::move(other._list)) {
            other._pool = nullptr;
        }
        Lent& operator=(Lent&&) = delete;
        Lent(const Lent&) = delete;
        ~Lent() {
            if (!_pool) return;
            _list.clear();
            _pool->_spare.push_back(std::move(_list));
        }
        std::vector<T>& operator*() { return _list; }
        std::vector<T>* operator->() { return &_list; }

      private:
        friend class SpareLists;
        explicit Lent(SpareLists& pool) : _pool(&pool) {
            if (!pool._spare.empty()) {
                _list.swap(pool._spare.back());
                pool._spare.pop_back();
            }
        }
        SpareLists* _pool;
        std::vector<T> _list;
    };

    SpareLists() = default;
    SpareLists(const SpareLists&) = delete;
    SpareLists& operator=(const SpareLists&) = delete;

    // An empty list, the storage of one given back earlier when there is one.
    Lent Lend() { return Lent(*this); }
    // Lists waiting to be lent again.
    std::size_t Spare() const { return _spare.size(); }

  private:
    std::vector<std::vector<T>> _spare;
};

}  // namespace bw
