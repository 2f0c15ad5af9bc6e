#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/ArgumentError.h"
#include "framework/reactive/IReactiveListProperty.h"
#include "framework/reactive/ReactiveValueTraits.h"

namespace Brask::Reactive {

// An observable list: every change raises Changed once, after it is applied,
// except Clear on an empty list and a Remove that removed nothing. The
// list-taking constructor adopts the caller's vector: changes made through it
// show through the property without raising anything.
template <typename T>
class ReactiveListProperty : public IReactiveListProperty<T> {
public:
    using Traits = ReactiveValueTraits<T>;
    using const_iterator = typename std::vector<T>::const_iterator;

    ReactiveListProperty() : _values(std::make_shared<std::vector<T>>()) {}
    explicit ReactiveListProperty(std::shared_ptr<std::vector<T>> list) : _values(std::move(list)) {
        if (_values == nullptr) throw ArgumentNullError("list");
    }

    int Count() const override { return static_cast<int>(_values->size()); }

    const T& operator[](int index) const override {
        CheckIndex(index, Count());
        return (*_values)[static_cast<size_t>(index)];
    }

    // Raises even when the new item equals the old one.
    void Set(int index, T item) {
        CheckIndex(index, Count());
        (*_values)[static_cast<size_t>(index)] = std::move(item);
        this->Changed.Raise();
    }

    bool IsReadOnly() const { return false; }

    void Add(T item) {
        _values->push_back(std::move(item));
        this->Changed.Raise();
    }

    void Insert(int index, T item) {
        CheckIndex(index, Count() + 1);
        _values->insert(_values->begin() + index, std::move(item));
        this->Changed.Raise();
    }

    void RemoveAt(int index) {
        CheckIndex(index, Count());
        _values->erase(_values->begin() + index);
        this->Changed.Raise();
    }

    // Removes the first equal item; raises only when one went.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        _values->erase(_values->begin() + index);
        this->Changed.Raise();
        return true;
    }

    void Clear() {
        const bool hadItems = !_values->empty();
        _values->clear();
        if (hadItems) this->Changed.Raise();
    }

    // One notification for the whole replacement. The list is copied, not
    // adopted; passing the property's own vector empties it.
    void UpdateContent(const std::vector<T>& list) {
        _values->clear();
        for (size_t i = 0; i < list.size(); ++i) _values->push_back(list[i]);
        this->Changed.Raise();
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    int IndexOf(const T& item) const {
        for (size_t i = 0; i < _values->size(); ++i)
            if (Traits::Equals((*_values)[i], item)) return static_cast<int>(i);
        return -1;
    }

    template <typename Predicate>
    T Find(Predicate&& match) const {
        for (const T& item : *_values)
            if (match(item)) return item;
        return Traits::Default();
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0) throw ArgumentError("Index is negative.", "arrayIndex");
        const size_t start = static_cast<size_t>(arrayIndex);
        if (start > array.size() || array.size() - start < _values->size())
            throw ArgumentError("Destination array is not long enough.", "array");
        for (size_t i = 0; i < _values->size(); ++i) array[start + i] = (*_values)[i];
    }

    const_iterator begin() const { return _values->cbegin(); }
    const_iterator end() const { return _values->cend(); }

private:
    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit)
            throw std::out_of_range("Index " + std::to_string(index) + " is out of range.");
    }

    std::shared_ptr<std::vector<T>> _values;
};

}  // namespace Brask::Reactive
