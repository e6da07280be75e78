#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Orvanta
{

// The engine's growable array. Indices and sizes are int, as everywhere in the engine API.
template <class T>
class Vector
{
public:
	using iterator = typename std::vector<T>::iterator;
	using const_iterator = typename std::vector<T>::const_iterator;

	Vector() = default;
	Vector(std::initializer_list<T> items) : data_(items) {}

	int size() const { return static_cast<int>(data_.size()); }
	bool empty() const { return data_.empty(); }
	void reserve(int capacity) { data_.reserve(static_cast<size_t>(std::max(capacity, 0))); }
	void clear() { data_.clear(); }
	void resize(int size) { data_.resize(static_cast<size_t>(std::max(size, 0))); }

	void append(const T &value) { data_.push_back(value); }
	void append(T &&value) { data_.push_back(std::move(value)); }
	void append(const Vector &other) { data_.insert(data_.end(), other.data_.begin(), other.data_.end()); }
	void insert(int index, const T &value) { data_.insert(data_.begin() + index, value); }
	void remove(int index) { data_.erase(data_.begin() + index); }
	void removeLast() { data_.pop_back(); }

	// std::vector's own reference types: plain references, except for bool, whose elements are bits.
	using reference = typename std::vector<T>::reference;
	using const_reference = typename std::vector<T>::const_reference;

	reference operator[](int index) { return data_[static_cast<size_t>(index)]; }
	const_reference operator[](int index) const { return data_[static_cast<size_t>(index)]; }
	reference first() { return data_.front(); }
	const_reference first() const { return data_.front(); }
	reference last() { return data_.back(); }
	const_reference last() const { return data_.back(); }

	int findIndex(const T &value) const
	{
		auto it = std::find(data_.begin(), data_.end(), value);
		return it == data_.end() ? -1 : static_cast<int>(it - data_.begin());
	}
	bool contains(const T &value) const { return findIndex(value) != -1; }

	iterator begin() { return data_.begin(); }
	iterator end() { return data_.end(); }
	const_iterator begin() const { return data_.begin(); }
	const_iterator end() const { return data_.end(); }

	T *get() { return data_.data(); }
	const T *get() const { return data_.data(); }

	bool operator==(const Vector &other) const { return data_ == other.data_; }
	bool operator!=(const Vector &other) const { return data_ != other.data_; }

private:
	std::vector<T> data_;
};

} // namespace Orvanta
